// Scene queries: ray casts, sphere overlaps, and pairs told to ignore each other.
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace eng {

using namespace physics_detail;

// -------------------------------------------------------------------------
// Queries
// -------------------------------------------------------------------------

bool PhysicsWorld::Impl::Accepts(const btCollisionObject* o, bool hitTriggers) const {
  // Only objects that carry a record can be reported. A body counts as soon as it has at least one
  // part, and hitTriggers is not consulted for it; the flag only decides for a collider that has
  // its own record.
  Rec* r = RecOf(o);
  if (!r) return false;
  if (r->isBody) return !static_cast<BodyRec*>(r)->parts.empty();
  return hitTriggers || !static_cast<ColliderRec*>(r)->trigger();
}

// Bullet asks needsCollision before testing an object and calls addSingleResult for each hit it
// finds. Hits go into the caller's list in the order Bullet meets them, so CastRay must still sort
// them and drop repeats.
struct PhysicsWorld::Impl::RayCollector : btCollisionWorld::RayResultCallback {
  const Impl* impl;
  bool hitTriggers;
  bool all;
  std::vector<RayHit>& hits;
  RayCollector(const Impl* i, bool triggers, bool every, std::vector<RayHit>& list)
      : impl(i), hitTriggers(triggers), all(every), hits(list) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return impl->Accepts(static_cast<const btCollisionObject*>(p->m_clientObject), hitTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Rec* rec = RecOf(r.m_collisionObject);
    // Without shape info there is no part or triangle index, and PartOf is given -1.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* c = rec ? PartOf(rec, index) : nullptr;
    // Returning the current fraction leaves the ray's reach as it was, so an unresolved hit cannot
    // hide a collider behind it.
    if (!c) return m_closestHitFraction;
    // The normal may arrive in the object's own space; the basis turns it into world space without
    // adding the object's position.
    Vec3 n = normalInWorldSpace ? FromBt(r.m_hitNormalLocal)
                                : FromBt(r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    hits.push_back({c, float(r.m_hitFraction), Normalized(n)});
    m_collisionObject = r.m_collisionObject;
    // When all hits are wanted the ray is never shortened, so colliders behind this one are still
    // reported. Otherwise a hit at fraction 0.4 cuts the ray there and farther ones can be
    // skipped.
    if (all) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

// Fills `out` (cleared first) with the hits, one per collider, nearest first;
// the working lists are kept, so a cast allocates nothing once they have grown.
void PhysicsWorld::Impl::CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers,
                                 bool all, std::vector<RaycastHit>& out) {
  out.clear();
  Vec3 dir = Normalized(direction);
  // Written as !(maxDistance > 0) so that NaN is refused along with zero and negatives. `out` is
  // already cleared, so a refused cast reads as no hits.
  if (!IsFinite(origin) || dir == Vec3(0) || !(maxDistance > 0)) return;
  Sync(true);
  // The cap keeps the end point finite when the caller passes infinity as the distance.
  float length = std::min(maxDistance, 1e5f);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  rayHits_.clear();
  RayCollector cb(this, hitTriggers, all, rayHits_);
  cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world.rayTest(from, to, cb);
  std::sort(rayHits_.begin(), rayHits_.end(), [](const RayHit& a, const RayHit& b) {
    // Equal fractions fall back to the record id, which makes the order of ties repeatable.
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.rec->id < b.rec->id;
  });
  for (size_t i = 0; i < rayHits_.size(); ++i) {
    const RayHit& h = rayHits_[i];
    // A collider hit more than once (a mesh's triangles) reports its nearest hit only.
    bool seen = false;
    for (size_t j = 0; j < i && !seen; ++j) seen = rayHits_[j].rec == h.rec;
    if (seen) continue;
    RaycastHit hit;
    // Fractions run along the capped length: 0.25 of a 200 unit cast is a distance of 50.
    hit.distance = h.fraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = h.normal;
    hit.collider = h.rec->c;
    hit.rigidbody = BodyOf(h.rec);
    hit.gameObject = h.rec->c->gameObject;
    hit.transform = hit.rigidbody ? hit.rigidbody->transform : h.rec->c->transform;
    out.push_back(hit);
    // The list is sorted, so the first entry is the nearest and a single-hit cast is done.
    if (!all) break;
  }
}

std::vector<Collider*> PhysicsWorld::Impl::OverlapSphere(const Vec3& center, float radius, bool hitTriggers) {
  std::vector<Collider*> out;
  // A NaN radius fails this test too. Zero is allowed and is raised to kMinSize below.
  if (!IsFinite(center) || !(radius >= 0)) return out;
  Sync(true);
  btSphereShape sphere(std::max(radius, kMinSize));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Pose(center, Identity()));
  struct Collector : btCollisionWorld::ContactResultCallback {
    const Impl* impl;
    const btCollisionObject* probe;
    bool hitTriggers;
    std::vector<ColliderRec*> found;
    bool needsCollision(btBroadphaseProxy* p) const override {
      return impl->Accepts(static_cast<const btCollisionObject*>(p->m_clientObject), hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      // Bullet can also report points that are close but still apart, with a positive distance;
      // only touching or overlapping ones count.
      if (cp.getDistance() > 0) return 0;
      // The probe can be on either side of the contact, so the other object and its part index
      // must be taken from the same, opposite side.
      bool firstIsProbe = w0->getCollisionObject() == probe;
      const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
      Rec* r = RecOf(other);
      if (ColliderRec* c = r ? PartOf(r, firstIsProbe ? i1 : i0) : nullptr) found.push_back(c);
      return 0;
    }
  } cb;
  cb.impl = this;
  cb.probe = &probe;
  cb.hitTriggers = hitTriggers;
  world.contactTest(&probe, cb);
  // One collider can give several contact points. Sorting by id puts its repeats side by side, as
  // std::unique needs, and gives the result a repeatable order.
  std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->id < b->id; });
  cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
  for (auto* r : cb.found) out.push_back(r->c);
  return out;
}

void PhysicsWorld::Impl::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b || a == b) return;
  // Pairs are stored with the lower address first, so (a, b) and (b, a) share one entry in
  // `ignored`.
  if (b < a) std::swap(a, b);
  bool was = ignored.count({a, b}) > 0;
  if (was == ignore) return;
  if (ignore)
    ignored.insert({a, b});
  else
    ignored.erase({a, b});
  auto ia = colliderOf.find(a), ib = colliderOf.find(b);
  // The choice is already stored at this point, so it is kept even if either collider has no
  // record; only the update of the current pair is skipped.
  if (ia == colliderOf.end() || ib == colliderOf.end()) return;
  ColliderRec* x = ia->second;
  ColliderRec* y = ib->second;
  DropPair(MakeKey(x, y));
  // The broad phase decides pairs when they first meet: refresh theirs.
  for (const btCollisionObject* o : {ObjectOf(x), ObjectOf(y)})
    if (o) world.refreshBroadphaseProxy(const_cast<btCollisionObject*>(o));
}

}  // namespace eng
