// The window's frame schedule: a steady beat at the target rate, no burst to
// catch up after a stall, a slower beat in the background, and a real wait
// that neither runs fast nor burns the processor.
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace eng {
namespace {

TEST(FramePacerTest, FastFramesWaitForTheBeat) {
  FramePacer pacer(60);
  const double p = 1.0 / 60;
  EXPECT_EQ(pacer.Next(10.0), 0);  // the first frame starts at once
  // A frame that took 4 ms waits out the rest of the period, every time.
  double t = 10.0;
  for (int i = 0; i < 5; ++i) {
    t += 0.004;
    double wait = pacer.Next(t);
    EXPECT_NEAR(wait, p - 0.004, 1e-9) << i;
    t += wait;
  }
  pacer.SetTarget(144);  // the setting for more
  EXPECT_EQ(pacer.Next(t), 0);
  EXPECT_NEAR(pacer.Next(t + 0.001), 1.0 / 144 - 0.001, 1e-9);
}

TEST(FramePacerTest, LateFramesKeepTheAverageButAStallDoesNotRush) {
  FramePacer pacer(60);
  const double p = 1.0 / 60;
  pacer.Next(0);
  // A little late (20 ms): no wait, and the next deadline stays on the beat.
  EXPECT_EQ(pacer.Next(0.020), 0);
  EXPECT_NEAR(pacer.Next(0.021), 2 * p - 0.021, 1e-9);
  // A stall of half a second: start afresh, no run of zero waits after it.
  double t = 0.6;
  EXPECT_EQ(pacer.Next(t), 0);
  EXPECT_NEAR(pacer.Next(t + 0.002), p - 0.002, 1e-9);
}

TEST(FramePacerTest, TheBackgroundRunsSlower) {
  FramePacer pacer(60);
  pacer.background = true;
  pacer.Next(0);
  EXPECT_NEAR(pacer.Next(0.001), 0.1 - 0.001, 1e-9);
}

TEST(FramePacerTest, WaitingHoldsTheRateWithoutBurningAProcessor) {
  FramePacer pacer(100);
  auto wall = std::chrono::steady_clock::now();
  std::clock_t cpu = std::clock();
  for (int i = 0; i < 31; ++i) pacer.Wait();  // 30 periods after the first
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
  double busy = double(std::clock() - cpu) / CLOCKS_PER_SEC;
  EXPECT_GE(seconds, 0.295);
  EXPECT_LT(seconds, 0.6);
  EXPECT_LT(busy, seconds * 0.5);  // mostly asleep
}

}  // namespace
}  // namespace eng
