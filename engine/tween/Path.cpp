/*
 * Turns a point list into a Catmull-Rom curve that can be walked by distance. The constructor
 * merges repeats, then samples the curve through Evaluate into a running table of lengths, so
 * points_ has to be complete before the sampling starts. PointAt and TangentAt go through
 * ParameterAt, which searches that table to turn a fraction of the length into the parameter
 * Evaluate takes.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace eng {

Path::Path(std::vector<Vec3> points, Curve curve) : alpha_(curve == Curve::Centripetal ? 0.5f : 0.0f) {
  for (const Vec3& p : points) {
    if (points_.empty() || Distance(points_.back(), p) > 1e-5f) points_.push_back(p);
    // A merged point refers to the one it merged into, so callers keep their own numbering: A, A,
    // B gives 0, 0, 1.
    keptIndex_.push_back(points_.size() - 1);
  }
  if (points_.empty()) return;
  size_t segments = points_.size() - 1;
  // Three points give 2 * 32 + 1 = 65 entries; a single point gives one entry of 0.
  lengths_.assign(segments * kSamples + 1, 0.0f);
  Vec3 prev = points_[0];
  for (size_t i = 1; i < lengths_.size(); ++i) {
    Vec3 p = Evaluate(float(i) / kSamples);
    lengths_[i] = lengths_[i - 1] + Distance(prev, p);
    prev = p;
  }
}

Vec3 Path::Evaluate(float u) const {
  if (points_.empty()) return Vec3(0);
  size_t n = points_.size();
  if (n == 1) return points_[0];
  // The last point belongs to the segment before it: with 4 points, u = 3 gives segment 2 and
  // local 1.
  size_t seg = size_t(std::clamp(std::floor(u), 0.0f, float(n - 2)));
  float local = std::clamp(u - float(seg), 0.0f, 1.0f);
  // The ends get a mirrored neighbour, so the curve starts and ends heading
  // straight at its second and second-to-last points.
  const Vec3 p1 = points_[seg], p2 = points_[seg + 1];
  const Vec3 p0 = seg > 0 ? points_[seg - 1] : 2.0f * p1 - p2;
  const Vec3 p3 = seg + 2 < n ? points_[seg + 2] : 2.0f * p2 - p1;
  // Barry and Goldman's form with knots spaced by distance^alpha.
  auto knot = [this](const Vec3& a, const Vec3& b) { return std::max(std::pow(Distance(a, b), alpha_), 1e-6f); };
  // The knots must differ, since their gaps are divisors below. With alpha 0 every gap is 1.
  float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
  float t = t1 + (t2 - t1) * local;
  Vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
  Vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
  Vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
  Vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
  Vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
  return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

float Path::ParameterAt(float fraction) const {
  if (lengths_.size() < 2 || Length() <= 0) return 0;
  float target = Clamp01(fraction) * Length();
  // Finds the last sample at or before the target. For lengths 0, 4, 8 and target 5, j is 1 and
  // local is 0.25, giving 1.25 / 32.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
  size_t j = it == lengths_.begin() ? 0 : size_t(it - lengths_.begin()) - 1;
  if (j >= lengths_.size() - 1) return float(lengths_.size() - 1) / kSamples;
  float span = lengths_[j + 1] - lengths_[j];
  float local = span > 0 ? (target - lengths_[j]) / span : 0;
  return (float(j) + local) / kSamples;
}

Vec3 Path::PointAt(float fraction) const { return Evaluate(ParameterAt(fraction)); }

Vec3 Path::TangentAt(float fraction) const {
  if (points_.size() < 2) return vec3::forward;
  float u = ParameterAt(fraction);
  float top = float(points_.size() - 1);
  constexpr float du = 1e-3f;
  // A central difference that becomes one-sided at either end, where the clamp holds one sample on
  // the end point.
  Vec3 d = Evaluate(std::min(u + du, top)) - Evaluate(std::max(u - du, 0.0f));
  Vec3 n = Normalized(d);
  return n == Vec3(0) ? vec3::forward : n;
}

float Path::FractionAtPoint(size_t index) const {
  if (index >= keptIndex_.size() || Length() <= 0) return 0;
  // Each segment has kSamples steps, so point i lies exactly on entry i * kSamples.
  return lengths_[keptIndex_[index] * kSamples] / Length();
}

}  // namespace eng
