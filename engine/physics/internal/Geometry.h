#pragma once
// Exact overlap tests for trigger pairs, in world space. Bullet's narrow phase
// computes penetration depths we don't need for triggers (and runs after the
// bodies have moved only at the next step), so the physics world decides
// trigger overlap with these boolean tests on the shapes' current poses, and
// tests a continuous body's swept path the same way (a swept sphere is a capsule).
// Engine-internal: game code never includes this.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace eng::physics_detail {

struct WorldShape {
  ColliderShape kind = ColliderShape::Box;
  Vec3 center{0, 0, 0};           // world centre of the shape
  glm::mat3 axes{1.0f};           // columns: the shape's local x, y, z in world space
  Vec3 half{0, 0, 0};             // box half extents (scaled)
  Vec3 p0{0, 0, 0}, p1{0, 0, 0};  // capsule core segment (a sphere has p0 == p1 == centre)
  float radius = 0;
  Vec3 lo{0, 0, 0}, hi{0, 0, 0};  // axis-aligned bounds
  bool aligned = false;           // axes are the world's own (an unrotated box)
  // Radius of the largest sphere about the centre that fits inside (swept tests).
  float inscribed() const;
};

// The collider's world shape from its fields and its transform as they are now.
WorldShape MakeWorldShape(const Collider& c);
// The same, given the transform's world scale made positive (AbsV(lossyScale())) when the caller has it.
WorldShape MakeWorldShape(const Collider& c, const Vec3& scale);

inline bool BoundsOverlap(const WorldShape& a, const WorldShape& b) {
  return a.lo.x <= b.hi.x && a.hi.x >= b.lo.x && a.lo.y <= b.hi.y && a.hi.y >= b.lo.y &&
         a.lo.z <= b.hi.z && a.hi.z >= b.lo.z;
}

// A sphere of `radius` moving from `from` to `to` against a box, sphere or capsule.
bool SweptSphereOverlap(const Vec3& from, const Vec3& to, float radius, const WorldShape& s);

float SegmentSegmentDistanceSq(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1);
float SegmentBoxDistanceSq(const Vec3& p0, const Vec3& p1, const WorldShape& box);
bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b);

// Squared distance from a point in a box's own frame (centre at the origin) to the box.
inline float PointBoxDistanceSqLocal(const Vec3& p, const Vec3& h) {
  float d = 0;
  for (int i = 0; i < 3; ++i) {
    float e = std::abs(p[i]) - h[i];
    if (e > 0) d += e * e;
  }
  return d;
}

// SegmentBoxDistanceSq(p0, p1, box) <= limitSq, deciding most pairs without the search.
bool SegmentBoxWithinSearch(const Vec3& p0, const Vec3& p1, const WorldShape& box, float limitSq);
inline bool SegmentBoxWithin(const Vec3& p0, const Vec3& p1, const WorldShape& box, float limitSq) {
  // The usual case, answered here: a player's near end inside an unrotated zone, or within reach of it.
  if (box.aligned) {
    Vec3 a = p0 - box.center, b = p1 - box.center;
    float fa = PointBoxDistanceSqLocal(a + (b - a) * 0.0f, box.half);
    if (fa == 0) return 0 <= limitSq;
    if (fa <= limitSq) return true;
  }
  return SegmentBoxWithinSearch(p0, p1, box, limitSq);
}

// Box, sphere and capsule in any combination (meshes are handled by the caller).
inline bool Overlap(const WorldShape& a, const WorldShape& b) {
  if (!BoundsOverlap(a, b)) return false;
  bool aBox = a.kind == ColliderShape::Box, bBox = b.kind == ColliderShape::Box;
  if (aBox && bBox) return BoxBoxOverlap(a, b);
  if (aBox) return SegmentBoxWithin(b.p0, b.p1, a, b.radius * b.radius);
  if (bBox) return SegmentBoxWithin(a.p0, a.p1, b, a.radius * a.radius);
  float r = a.radius + b.radius;
  return SegmentSegmentDistanceSq(a.p0, a.p1, b.p0, b.p1) <= r * r;
}

}  // namespace eng::physics_detail
