/*
 * Free functions that open the engine's physics world to game code. Each looks the module up at
 * the call, so no pointer to it is kept, and passes its arguments straight on; the overloads
 * taking a Ray only split it into origin and direction.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng::Physics {
namespace {
PhysicsWorld& World() { return Engine::Get().GetModule<PhysicsWorld>(); }
}  // namespace

bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit, bool hitTriggers) {
  return World().Raycast(origin, direction, maxDistance, &hit, hitTriggers);
}
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers) {
  // The null hit asks only whether something was struck; the world then skips copying the result
  // out.
  return World().Raycast(origin, direction, maxDistance, nullptr, hitTriggers);
}
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
  return World().Raycast(ray.origin, ray.direction, maxDistance, &hit, hitTriggers);
}
bool Raycast(const Ray& ray, float maxDistance, bool hitTriggers) {
  return World().Raycast(ray.origin, ray.direction, maxDistance, nullptr, hitTriggers);
}
std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers) {
  return World().RaycastAll(origin, direction, maxDistance, hitTriggers);
}
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, bool hitTriggers) {
  return World().RaycastAll(ray.origin, ray.direction, maxDistance, hitTriggers);
}
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, bool hitTriggers) {
  return World().OverlapSphere(center, radius, hitTriggers);
}
void IgnoreCollision(Collider* a, Collider* b, bool ignore) { World().IgnoreCollision(a, b, ignore); }
bool GetIgnoreCollision(Collider* a, Collider* b) { return World().GetIgnoreCollision(a, b); }
Vec3 gravity() { return World().gravity; }
// Felt from the next step on, when the world reads it for each awake body with `useGravity` set; a
// sleeping body is not woken.
void SetGravity(const Vec3& g) { World().gravity = g; }

}  // namespace eng::Physics
