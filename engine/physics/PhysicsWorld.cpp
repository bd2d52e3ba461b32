/*
 * Runs the fixed physics step over a Bullet world and answers scene queries, with the public
 * methods handing nearly all the work to Impl. A step syncs the scene in before velocities are
 * integrated, and writes bodies back before events are detected and delivered, so callbacks find
 * the transforms already moved. While it lives, Impl also replaces two of Bullet's global
 * callbacks.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/PhysicsWorldImpl.h"

// The module's public face and the step; the rest of the world's workings are
// in internal/PhysicsWorldImpl.h and the PhysicsWorld*.cpp files beside it.

namespace eng {

using namespace physics_detail;

// The friction and restitution callbacks are globals shared by every Bullet world in the process,
// which is why the destructor puts the saved ones back.
PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
  filter.impl = this;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(&NearCallback);
  world.setGravity(btVector3(0, 0, 0));  // gravity is integrated by us, per body
  world.setForceUpdateAllAabbs(false);
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

PhysicsWorld::Impl::~Impl() {
  // Bullet's world holds plain pointers to these objects, so they are taken out before the records
  // owning them go.
  for (auto& b : bodies)
    if (b->inWorld) world.removeRigidBody(b->body.get());
  for (auto& c : colliders)
    if (c->inWorld) world.removeRigidBody(c->object.get());
  gCalculateCombinedFrictionCallback = savedFriction;
  gCalculateCombinedRestitutionCallback = savedRestitution;
}

// Keeps the broad phase's box round a moved object up to date.
void PhysicsWorld::Impl::Moved(btCollisionObject* o) {
  // With forced box updates off, Bullet's step refreshes active objects only, so inactive ones are
  // done here. A query has no step following it, so then every moved object is.
  if (syncingForQuery || !o->isActive()) world.updateSingleAabb(o);
}

void PhysicsWorld::Impl::ComponentDestroyed(Component* c) {
  if (auto* col = dynamic_cast<Collider*>(c)) {
    Remove(col);
    // Pairs are keyed by address; a stale one could silence a new collider allocated at the same
    // place.
    std::erase_if(ignored, [&](auto& p) { return p.first == col || p.second == col; });
  } else if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
    Remove(rb);
  }
}

void PhysicsWorld::Impl::Step(float step) {
  Sync(false);
  Integrate(step);
  // Zero substeps makes Bullet advance by the whole given time at once instead of saving up time
  // for fixed ticks.
  world.stepSimulation(step, 0, step);
  Writeback();
  // The event list is kept between steps; callbacks never run a step themselves.
  events_.clear();
  // Detection finishes before the first callback runs, so callbacks can't disturb the pairs while
  // they are being worked out.
  Detect(events_);
  Deliver(events_);
}

// ---------------------------------------------------------------------------
// PhysicsWorld
// ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
// Defined here because deleting Impl needs its full type, which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

bool PhysicsWorld::SyncedBounds(const Collider* c, Bounds& out) const {
  auto it = impl_->colliderOf.find(c);
  if (it == impl_->colliderOf.end()) return false;
  const ColliderRec& r = *it->second;
  if (!Unchanged(r, Signature(c->transform))) return false;
  out = {r.geo.lo, r.geo.hi};
  return true;
}

void PhysicsWorld::FixedStep(float step) {
  if (step > 0) impl_->Step(step);
}

void PhysicsWorld::ComponentDestroyed(Component* c) { impl_->ComponentDestroyed(c); }

void PhysicsWorld::SyncTransforms() { impl_->Sync(true); }

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
                           bool hitTriggers) {
  auto& hits = impl_->rayOut_;
  impl_->CastRay(origin, direction, maxDistance, hitTriggers, false, hits);
  if (hits.empty()) return false;
  // Copied out because the list belongs to Impl and is reused by later casts.
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 bool hitTriggers) {
  std::vector<RaycastHit> hits;
  impl_->CastRay(origin, direction, maxDistance, hitTriggers, true, hits);
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, bool hitTriggers) {
  return impl_->OverlapSphere(center, radius, hitTriggers);
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) { impl_->IgnoreCollision(a, b, ignore); }

bool PhysicsWorld::GetIgnoreCollision(Collider* a, Collider* b) const {
  // The lower address goes first, so (a, b) and (b, a) look up the same key.
  if (b < a) std::swap(a, b);
  return impl_->ignored.count({a, b}) > 0;
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
  Stats s;
  s.bodies = int(impl_->bodies.size());
  s.colliders = int(impl_->colliders.size());
  s.triggerPairs = int(impl_->triggerPairs.size());
  s.contactPairs = int(impl_->contactPairs.size());
  return s;
}

void PhysicsWorld::Add(Collider* c) { impl_->Add(c); }
void PhysicsWorld::Remove(Collider* c) { impl_->Remove(c); }
void PhysicsWorld::Add(Rigidbody* rb) { impl_->Add(rb); }
void PhysicsWorld::Remove(Rigidbody* rb) { impl_->Remove(rb); }

}  // namespace eng
