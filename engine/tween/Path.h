#pragma once
// A smooth curve through a list of points (Catmull-Rom), walked by distance:
// PointAt(0.5) is halfway along the curve's length, not halfway through the
// point list. The curve passes through every point. Centripetal curves (the
// default) never loop or cusp between unevenly spaced points; uniform ones
// are the classic curve. Used by Tween::MovePath, and by anything that needs
// to place objects along a route (camera rails, flight paths).
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Path {
 public:
  enum class Curve { Centripetal, Uniform };

  Path() = default;
  // Repeated neighbouring points are merged. One point makes a path of length 0.
  explicit Path(std::vector<Vec3> points, Curve curve = Curve::Centripetal);

  bool empty() const { return points_.empty(); }
  const std::vector<Vec3>& points() const { return points_; }
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

  // The point at `fraction` (0..1, clamped) of the length along the curve.
  Vec3 PointAt(float fraction) const;
  // The unit direction of travel there (forward for a path of length 0).
  Vec3 TangentAt(float fraction) const;
  // The fraction at which the curve passes the i-th given point.
  float FractionAtPoint(size_t index) const;

  // The curve by parameter: segment i runs from point i (u = i) to point i + 1.
  Vec3 Evaluate(float u) const;

 private:
  static constexpr int kSamples = 32;  // per segment, for the length table
  float ParameterAt(float fraction) const;

  std::vector<Vec3> points_;
  std::vector<size_t> keptIndex_;  // given point -> index in points_
  std::vector<float> lengths_;     // length from the start at every sample
  float alpha_ = 0.5f;
};

}  // namespace eng
