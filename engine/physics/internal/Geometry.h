#pragma once
// Exact overlap tests for trigger pairs, in world space. Bullet's narrow phase
// computes penetration depths we don't need for triggers (and runs after the
// bodies have moved only at the next step), so the physics world decides
// trigger overlap with these boolean tests on the shapes' current poses, and
// tests a continuous body's swept path the same way (a swept sphere is a capsule).
// Engine-internal: game code never includes this.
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

// Box, sphere and capsule in any combination (meshes are handled by the caller).
bool Overlap(const WorldShape& a, const WorldShape& b);
// A sphere of `radius` moving from `from` to `to` against a box, sphere or capsule.
bool SweptSphereOverlap(const Vec3& from, const Vec3& to, float radius, const WorldShape& s);

float SegmentSegmentDistanceSq(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1);
float SegmentBoxDistanceSq(const Vec3& p0, const Vec3& p1, const WorldShape& box);
// SegmentBoxDistanceSq(p0, p1, box) <= limitSq, deciding most pairs without the search.
bool SegmentBoxWithin(const Vec3& p0, const Vec3& p1, const WorldShape& box, float limitSq);
bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace eng::physics_detail
