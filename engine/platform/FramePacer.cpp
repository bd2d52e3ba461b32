#include "engine/platform/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {

namespace {
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

void FramePacer::SetTarget(int framesPerSecond) {
  target_ = std::clamp(framesPerSecond, 1, 1000);
  deadline_ = -1;
}

double FramePacer::Next(double now) {
  const double p = period();
  if (deadline_ < 0) {
    deadline_ = now + p;
    return 0;
  }
  double wait = deadline_ - now;
  if (wait < -p) {
    // More than a frame late (a stall, a slow frame): start afresh from now.
    deadline_ = now + p;
    return 0;
  }
  // On time or a little late: keep the beat, so the average rate holds.
  deadline_ += p;
  return std::max(0.0, wait);
}

void FramePacer::Wait() {
  const double start = Now();
  const double wait = Next(start);
  if (wait <= 0) return;
  const double until = start + wait;
  // Sleep in whole milliseconds to a millisecond before, then yield to the end.
  double sleep = wait - 0.0015;
  if (sleep > 0) SDL_Delay(Uint32(sleep * 1000));
  while (Now() < until) std::this_thread::yield();
}

}  // namespace eng
