// Frame-time percentiles by nearest rank over the kept frames: what the
// window's display and --benchmark-frames print.
#include "engine/platform/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimes, PercentilesByNearestRankOverTheKeptFrames) {
  eng::FrameTimes t(100);
  EXPECT_EQ(t.Percentile(50), 0);  // nothing yet
  for (int i = 100; i >= 1; --i) t.Record(i);  // 1..100 ms, in any order
  struct {
    double p, ms;
  } cases[] = {{0, 1}, {1, 1}, {50, 50}, {90, 90}, {99, 99}, {99.5, 100}, {100, 100}};
  for (auto c : cases) EXPECT_EQ(t.Percentile(c.p), c.ms) << "p" << c.p;

  // Past its size the ring keeps the latest: 50 frames of 1000 ms replace the
  // oldest 50, which were the slow ones recorded first.
  for (int i = 0; i < 50; ++i) t.Record(1000);
  EXPECT_EQ(t.count(), 100u);
  EXPECT_EQ(t.recorded(), 150);
  EXPECT_EQ(t.Percentile(50), 50);
  EXPECT_EQ(t.Percentile(51), 1000);
  EXPECT_NE(t.Summary().find("p50 50.00 ms"), std::string::npos) << t.Summary();
}

}  // namespace
