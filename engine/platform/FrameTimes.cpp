/*
 * Keeps the latest frame times in a ring and ranks a sorted copy on request, so the ring's own
 * order survives. The list grows to keep_ entries, then next_ marks the oldest, which is
 * overwritten.
 */
#include "engine/platform/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

void FrameTimes::Record(double milliseconds) {
  ++recorded_;
  if (keep_ == 0) return;
  if (times_.size() < keep_) {
    times_.push_back(milliseconds);
    return;
  }
  times_[next_] = milliseconds;
  next_ = (next_ + 1) % keep_;
}

double FrameTimes::Percentile(double p) const {
  if (times_.empty()) return 0;
  std::vector<double> sorted = times_;
  std::sort(sorted.begin(), sorted.end());
  // With 5 times, p 50 gives ceil(2.5) = 3, so index 2; p 0 is raised to rank 1.
  double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(sorted.size()));
  size_t i = size_t(std::max(1.0, rank)) - 1;
  return sorted[std::min(i, sorted.size() - 1)];
}

std::string FrameTimes::Summary() const {
  char line[160];
  std::snprintf(line, sizeof line, "p50 %.2f ms  p90 %.2f ms  p99 %.2f ms  max %.2f ms (%zu frames)", Percentile(50),
                Percentile(90), Percentile(99), Percentile(100), times_.size());
  return line;
}

void FrameTimes::Clear() {
  times_.clear();
  next_ = 0;
  recorded_ = 0;
}

FrameTimes& FrameTimes::Window() {
  static FrameTimes t;
  return t;
}

}  // namespace eng
