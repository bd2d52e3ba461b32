#pragma once
// Scene queries and global physics settings, for game code. These forward to
// the engine's PhysicsWorld module and see the scene as it stands at the call
// (objects moved since the last step are brought up to date first).
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;    // the body the collider belongs to, if any
  GameObject* gameObject = nullptr;  // the collider's object
  Transform* transform = nullptr;    // the body's transform, or the collider's when it has none
};

namespace Physics {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The first non-trigger collider (or trigger too, with hitTriggers) along the ray.
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
             bool hitTriggers = false);
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
             bool hitTriggers = false);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, bool hitTriggers = false);
bool Raycast(const Ray& ray, float maxDistance = kInfinity, bool hitTriggers = false);
// Every collider along the ray, nearest first (one hit per collider).
std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                   bool hitTriggers = false);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, bool hitTriggers = false);
// Colliders overlapping the sphere, in the order they were enabled. Triggers count by default.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, bool hitTriggers = true);

// Stops (or restores) contacts and trigger reports between two colliders.
void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
bool GetIgnoreCollision(Collider* a, Collider* b);

Vec3 gravity();
void SetGravity(const Vec3& g);

}  // namespace Physics
}  // namespace eng
