#pragma once
// The physics module: owns the Bullet world and mirrors the scene's bodies and
// colliders into it. Each fixed step it
//   1. brings Bullet up to date: new, changed, disabled colliders and bodies,
//      kinematic bodies and static colliders whose transforms moved;
//   2. integrates forces, gravity and drag into the dynamic bodies' velocities;
//   3. steps Bullet by exactly `step` (one substep);
//   4. writes dynamic bodies back to their transforms;
//   5. works out which trigger pairs overlap (exact shape tests, plus the path a
//      continuous body swept) and which solid pairs touch (Bullet's contact
//      manifolds), then calls OnTriggerEnter/Exit and OnCollisionEnter/Stay/Exit
//      on the components of both objects, pair by pair in the order the
//      colliders were enabled.
// Pairs that end because a collider was disabled or destroyed end silently.
// Components reach it through Engine::Get().GetModule<PhysicsWorld>(); game code
// normally uses the Physics:: queries instead.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Physics.h"

namespace eng {

class Collider;
class Rigidbody;

class PhysicsWorld : public Module {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  ModuleSlot Slot() const override { return ModuleSlot::Physics; }

  Vec3 gravity{0, -9.81f, 0};

  void FixedStep(float step) override;
  void ComponentDestroyed(Component* c) override;

  // Queries (see Physics.h).
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit, bool hitTriggers);
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                     bool hitTriggers);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, bool hitTriggers);
  void IgnoreCollision(Collider* a, Collider* b, bool ignore);
  bool GetIgnoreCollision(Collider* a, Collider* b) const;

  // Brings the Bullet world up to date with the scene without stepping.
  void SyncTransforms();

  // The collider's world box as the last sync worked it out, when neither its
  // transforms nor its fields have changed since; false when it must be worked out afresh.
  bool SyncedBounds(const Collider* c, Bounds& out) const;

  struct Stats {
    int bodies = 0;
    int colliders = 0;
    int triggerPairs = 0;  // overlapping now
    int contactPairs = 0;  // touching now
  };
  Stats stats() const;

  // Component side: colliders and bodies announce themselves when enabled.
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* rb);
  void Remove(Rigidbody* rb);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
