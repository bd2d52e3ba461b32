#include "engine/physics/internal/Geometry.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng::physics_detail {
namespace {

Vec3 AbsV(const Vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

void CapsuleBounds(WorldShape& s) {
  Vec3 r(s.radius);
  s.lo = glm::min(s.p0, s.p1) - r;
  s.hi = glm::max(s.p0, s.p1) + r;
}

}  // namespace

float WorldShape::inscribed() const {
  switch (kind) {
    case ColliderShape::Box: return std::min({half.x, half.y, half.z});
    case ColliderShape::Sphere:
    case ColliderShape::Capsule: return radius;
    case ColliderShape::Mesh: return 0;
  }
  return 0;
}

WorldShape MakeWorldShape(const Collider& c) { return MakeWorldShape(c, AbsV(c.transform->lossyScale())); }

WorldShape MakeWorldShape(const Collider& c, const Vec3& scale) {
  WorldShape s;
  s.kind = c.shape();
  const Transform& t = *c.transform;
  Quat rot = t.rotation();
  s.axes = glm::mat3_cast(rot);
  s.aligned = s.axes == glm::mat3(1.0f);
  s.center = t.TransformPoint(c.center);
  switch (s.kind) {
    case ColliderShape::Box: {
      auto& box = static_cast<const BoxCollider&>(c);
      s.half = AbsV(box.size * scale) * 0.5f;
      // The bounds of a rotated box: each half extent projected on the world axes.
      glm::mat3 a = s.axes;
      Vec3 e(0);
      for (int i = 0; i < 3; ++i) e += AbsV(a[i]) * s.half[i];
      s.lo = s.center - e;
      s.hi = s.center + e;
      break;
    }
    case ColliderShape::Sphere: {
      auto& sph = static_cast<const SphereCollider&>(c);
      s.radius = std::abs(sph.radius) * std::max({scale.x, scale.y, scale.z});
      s.p0 = s.p1 = s.center;
      CapsuleBounds(s);
      break;
    }
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      int d = std::clamp(cap.direction, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != d) across = std::max(across, scale[i]);
      s.radius = std::abs(cap.radius) * across;
      float halfLength = std::max(std::abs(cap.height) * scale[d] * 0.5f, s.radius);
      Vec3 axis = s.axes[d];
      s.p0 = s.center - axis * (halfLength - s.radius);
      s.p1 = s.center + axis * (halfLength - s.radius);
      CapsuleBounds(s);
      break;
    }
    case ColliderShape::Mesh: {
      auto& mesh = static_cast<const MeshCollider&>(c);
      if (mesh.vertices().empty()) {
        s.lo = s.hi = s.center;
        break;
      }
      s.lo = Vec3(std::numeric_limits<float>::max());
      s.hi = -s.lo;
      for (const Vec3& v : mesh.vertices()) {
        Vec3 w = t.TransformPoint(v + c.center);
        s.lo = glm::min(s.lo, w);
        s.hi = glm::max(s.hi, w);
      }
      break;
    }
  }
  return s;
}

// Closest points between two segments (after Ericson, Real-Time Collision
// Detection 5.1.9), tolerant of zero-length segments.
float SegmentSegmentDistanceSq(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1) {
  const float eps = 1e-12f;
  Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  // Both segments are points. Handling this and the single-point cases first keeps the divisions
  // by a and e away from zero.
  if (a <= eps && e <= eps) return glm::dot(r, r);
  if (a <= eps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= eps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments have no unique closest pair, so s starts at 0 and t is solved from it.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the closest point on the second segment to an end, so s must be solved
      // again for that end. For (0,0,0)-(2,0,0) against (3,1,0)-(3,3,0), s clamps from 1.5 to 1, t
      // comes out as -0.5 and becomes 0, s stays 1, and the result is 2.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  Vec3 diff = (p0 + d1 * s) - (q0 + d2 * t);
  return glm::dot(diff, diff);
}

namespace {

// A segment in a box's own frame (its centre at the origin, its sides along the axes).
struct LocalSegment {
  Vec3 a, b;
  Vec3 half;
  float At(float t) const { return PointBoxDistanceSqLocal(a + (b - a) * t, half); }
};

// An unrotated box needs no change of axes (multiplying by the identity gives the same numbers).
LocalSegment ToLocal(const Vec3& p0, const Vec3& p1, const WorldShape& box) {
  if (box.aligned) return {p0 - box.center, p1 - box.center, box.half};
  glm::mat3 toLocal = glm::transpose(box.axes);
  return {toLocal * (p0 - box.center), toLocal * (p1 - box.center), box.half};
}

// Whether the segment goes through the box: crossing its slabs, a quick exact answer.
bool Through(const LocalSegment& s) {
  float tEnter = 0, tExit = 1;
  Vec3 d = s.b - s.a;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(s.a[i]) > s.half[i]) return false;
    } else {
      float t0 = (-s.half[i] - s.a[i]) / d[i], t1 = (s.half[i] - s.a[i]) / d[i];
      if (t0 > t1) std::swap(t0, t1);
      tEnter = std::max(tEnter, t0);
      tExit = std::min(tExit, t1);
      if (tEnter > tExit) return false;
    }
  }
  return true;
}

// The squared distance from a point on the segment to the box is a convex
// function of the segment parameter, so a golden-section search finds its minimum.
float Search(const LocalSegment& s, float fa, float fb) {
  const float g = 0.6180339887f;
  float lo = 0, hi = 1;
  float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  float f1 = s.At(x1), f2 = s.At(x2);
  for (int i = 0; i < 40; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = s.At(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = s.At(x2);
    }
  }
  return std::min({fa, fb, f1, f2});
}

// True when the segment is certainly further than sqrt(limitSq) from the box,
// judged axis by axis: the squared gaps between the segment's and the box's
// extents, added up, never exceed the squared distance. The gaps are shrunk
// and the limit raised well beyond float rounding, so a pair near the limit
// is always left to the search.
bool CertainlyBeyond(const LocalSegment& s, float limitSq) {
  float sum = 0;
  for (int i = 0; i < 3; ++i) {
    float lo = std::min(s.a[i], s.b[i]), hi = std::max(s.a[i], s.b[i]);
    float gap = std::max({lo - s.half[i], -s.half[i] - hi, 0.0f});
    float slack = 1e-5f * (1 + std::max({std::abs(lo), std::abs(hi), s.half[i]}));
    gap = std::max(gap - slack, 0.0f);
    sum += gap * gap;
  }
  return sum > limitSq * (1 + 1e-4f);
}

}  // namespace

float SegmentBoxDistanceSq(const Vec3& p0, const Vec3& p1, const WorldShape& box) {
  LocalSegment s = ToLocal(p0, p1, box);
  float fa = s.At(0), fb = s.At(1);
  if (fa == 0 || fb == 0) return 0;
  if (Through(s)) return 0;
  return Search(s, fa, fb);
}

// An end within reach decides it (the distance is at most that end's), and so
// does a sphere's point core (the distance is the same all along it) or a
// segment plainly out of reach; only the rest need the search.
bool SegmentBoxWithinSearch(const Vec3& p0, const Vec3& p1, const WorldShape& box, float limitSq) {
  LocalSegment s = ToLocal(p0, p1, box);
  float fa = s.At(0);
  if (fa == 0) return 0 <= limitSq;
  if (fa <= limitSq) return true;
  if (s.a == s.b) return false;
  float fb = s.At(1);
  if (fb == 0) return 0 <= limitSq;
  if (fb <= limitSq) return true;
  if (Through(s)) return 0 <= limitSq;
  if (CertainlyBeyond(s, limitSq)) return false;
  return Search(s, fa, fb) <= limitSq;
}

// Separating-axis test for two oriented boxes (Ericson 4.4.1).
bool BoxBoxOverlap(const WorldShape& A, const WorldShape& B) {
  const float eps = 1e-6f;
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(A.axes[i], B.axes[j]);
      // When two edges are nearly parallel their cross product is almost zero, and rounding alone
      // could then look like a gap. The small padding prevents that, at the cost of accepting
      // boxes a hair apart.
      AbsR[i][j] = std::abs(R[i][j]) + eps;
    }
  Vec3 tw = B.center - A.center;
  Vec3 t(glm::dot(tw, A.axes[0]), glm::dot(tw, A.axes[1]), glm::dot(tw, A.axes[2]));
  const Vec3& a = A.half;
  const Vec3& b = B.half;
  float ra, rb;
  // Tries the three face axes of A, the three of B, then the nine edge cross products; one axis
  // with a gap is enough to separate the boxes. Unit boxes with matching axes and centres 1.2
  // apart along x fail at once, as 1.2 > 0.5 + 0.5.
  for (int i = 0; i < 3; ++i) {
    ra = a[i];
    rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
    if (std::abs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
    rb = b[j];
    if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
      rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
      if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool SweptSphereOverlap(const Vec3& from, const Vec3& to, float radius, const WorldShape& s) {
  WorldShape swept;
  swept.kind = ColliderShape::Capsule;
  swept.p0 = from;
  swept.p1 = to;
  swept.center = (from + to) * 0.5f;
  swept.radius = radius;
  // Overlap checks the bounds first, so they must be filled in before the call.
  CapsuleBounds(swept);
  return Overlap(swept, s);
}

}  // namespace eng::physics_detail
