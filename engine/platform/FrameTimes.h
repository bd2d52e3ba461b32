#pragma once
// The window's recent frame times: how long each frame's own work took (the
// wait for the next frame left out), kept for the last few seconds, with
// their percentiles. The window loop records them; the frame-time display
// and `--benchmark-frames` read them.
#include <string>
#include <vector>

namespace eng {

class FrameTimes {
 public:
  explicit FrameTimes(size_t keep = 600) : keep_(keep) {}

  void Record(double milliseconds);
  size_t count() const { return times_.size(); }
  long long recorded() const { return recorded_; }
  // The p-th percentile (0..100) of the kept times, nearest rank; 0 when none.
  double Percentile(double p) const;
  // "p50 4.52 ms  p90 5.04 ms  p99 5.62 ms  max 117.00 ms (600 frames)"
  std::string Summary() const;
  void Clear();

  // The window's own record.
  static FrameTimes& Window();

 private:
  size_t keep_;
  size_t next_ = 0;  // where the next time goes once the ring is full
  long long recorded_ = 0;
  std::vector<double> times_;
};

}  // namespace eng
