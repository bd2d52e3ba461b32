/*
 * Deals with what happens when a routine throws or awaits another routine, and reads the clocks
 * for the waits. An exception is logged here instead of reaching whoever resumed the routine.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("routine stopped by an exception: {}", e.what());
  } catch (...) {
    log::Error("routine stopped by an unknown exception");
  }
}

namespace detail {
double GameClock() { return Time::time; }
double RealClock() { return Time::unscaledTime; }
long long FrameClock() { return Time::frameCount; }
}  // namespace detail

bool Routine::promise_type::ChildAwait::await_suspend(Routine::Handle parent) {
  Routine::Handle h = child.Release();
  // The shared flag outlives the child's coroutine frame, so it is copied before the engine takes
  // the handle.
  std::shared_ptr<bool> finished = h.promise().finished;
  Engine::Get().StartRoutine(nullptr, h);
  if (*finished) return false;  // the child ran to its end at once
  parent.promise().wait.kind = RoutineWait::Kind::Until;
  parent.promise().wait.condition = [finished] { return *finished; };
  return true;
}

}  // namespace eng
