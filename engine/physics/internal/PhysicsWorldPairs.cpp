// Which pairs Bullet looks at, which trigger pairs overlap and which solids
// touch after a step, and the OnTrigger/OnCollision calls that report them.
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace eng {

using namespace physics_detail;

// Trigger pairs are decided by our own exact tests after the step, so Bullet
// never runs its narrow phase on them (only on pairs that push each other).
void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!a->hasContactResponse() || !b->hasContactResponse()) return;
  btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

// -------------------------------------------------------------------------
// Pair rules
// -------------------------------------------------------------------------

bool PhysicsWorld::Impl::Ignored(const ColliderRec* x, const ColliderRec* y) const {
  if (ignored.empty()) return false;
  const Collider* a = x->c;
  const Collider* b = y->c;
  if (b < a) std::swap(a, b);
  return ignored.count({a, b}) > 0;
}

bool PhysicsWorld::Impl::IgnoredAny(const std::vector<ColliderRec*>& xs, const ColliderRec* y) const {
  if (ignored.empty()) return false;
  for (auto* x : xs)
    if (Ignored(x, y)) return true;
  return false;
}

// Whether two colliders take part in trigger reports at all: not parts of the
// same body, not ignored, and not two pieces of scenery that never move.
bool PhysicsWorld::Impl::TriggerPairAllowed(const ColliderRec* x, const ColliderRec* y) const {
  if (!x->trigger() && !y->trigger()) return false;
  if (x->body && x->body == y->body) return false;
  if (!(x->body || y->body || x->movable || y->movable)) return false;
  return !Ignored(x, y);
}

bool PhysicsWorld::Impl::PairWanted(const Rec* r0, const Rec* r1) const {
  if (!r0 || !r1) return true;
  if (r0->isBody && r1->isBody) {
    auto* a = static_cast<const BodyRec*>(r0);
    auto* b = static_cast<const BodyRec*>(r1);
    if (a->parts.empty() || b->parts.empty()) return false;
    if (a->kinematic && b->kinematic) return false;
    if (!ignored.empty())
      for (auto* y : b->parts)
        if (IgnoredAny(a->parts, y)) return false;
    return true;
  }
  if (r0->isBody || r1->isBody) {
    auto* b = static_cast<const BodyRec*>(r0->isBody ? r0 : r1);
    auto* x = static_cast<const ColliderRec*>(r0->isBody ? r1 : r0);
    if (b->parts.empty() || x->body == b) return false;
    if (!x->trigger() && b->kinematic) return false;
    return !IgnoredAny(b->parts, x);
  }
  auto* x = static_cast<const ColliderRec*>(r0);
  auto* y = static_cast<const ColliderRec*>(r1);
  return TriggerPairAllowed(x, y);
}

// -------------------------------------------------------------------------
// Pair detection
// -------------------------------------------------------------------------

bool PhysicsWorld::Impl::DynamicPart(const ColliderRec* r) { return r->body && !r->trigger() && r->body->dynamic(); }

// The colliders behind a Bullet object: a body's parts, or the collider itself
// (held in `one`, so the list needs no storage of its own).
std::span<ColliderRec* const> PhysicsWorld::Impl::CollidersOf(Rec* r, ColliderRec*& one) {
  if (!r) return {};
  if (r->isBody) return static_cast<BodyRec*>(r)->parts;
  one = static_cast<ColliderRec*>(r);
  return {&one, 1};
}

// Exact overlap of two colliders as they stand now.
bool PhysicsWorld::Impl::Overlapping(const ColliderRec* x, const ColliderRec* y) {
  if (x->params.kind != ColliderShape::Mesh && y->params.kind != ColliderShape::Mesh)
    return physics_detail::Overlap(x->geo, y->geo);
  if (!physics_detail::BoundsOverlap(x->geo, y->geo)) return false;
  return BulletOverlap(x, y);
}

const btCollisionObject* PhysicsWorld::Impl::ObjectOf(const ColliderRec* r) const {
  if (r->object) return r->object.get();
  if (r->body && r->body->inWorld && r->child >= 0) return r->body->body.get();
  return nullptr;
}

// Meshes: ask Bullet (approximate for parts of compound bodies: the whole body counts).
bool PhysicsWorld::Impl::BulletOverlap(const ColliderRec* x, const ColliderRec* y) {
  const btCollisionObject* a = ObjectOf(x);
  const btCollisionObject* b = ObjectOf(y);
  if (!a || !b) return false;
  struct Any : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() <= 0) hit = true;
      return 0;
    }
  } cb;
  world.contactPairTest(const_cast<btCollisionObject*>(a), const_cast<btCollisionObject*>(b), cb);
  return cb.hit;
}

// After the step: which trigger pairs overlap and which solids touch, compared
// with the last step into enter / stay / exit events, trigger reports first.
void PhysicsWorld::Impl::Detect(std::vector<Event>& events) {
  CollectTriggerCandidates();
  FindTouchingTriggers();
  FindTouchingSolids();
  ReportTriggerChanges(events);
  ReportContactChanges(events);
}

namespace {

// A pair with its key, the lower id first.
TriggerPair Candidate(ColliderRec* x, ColliderRec* y) {
  return x->id < y->id ? TriggerPair{Key{x->id, y->id}, x, y} : TriggerPair{Key{y->id, x->id}, y, x};
}

}  // namespace

// Trigger candidates. Pairs of scenery, triggers and kinematic bodies come
// from the broad phase (their poses were synced before the step); the
// moving parts of dynamic bodies are tested against every trigger, using
// the path they swept so a fast ball can't skip a thin one.
void PhysicsWorld::Impl::CollectTriggerCandidates() {
  auto& candidates = rawCandidates_;
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  bool samePairs = broadEpoch_ == recordsEpoch && pairs.size() == int(keptPairs_.size());
  for (int i = 0; samePairs && i < pairs.size(); ++i)
    samePairs = pairs[i].m_pProxy0 == keptPairs_[size_t(i)].first && pairs[i].m_pProxy1 == keptPairs_[size_t(i)].second;
  if (!samePairs) {
    keptPairs_.clear();
    broadCandidates_.clear();
    for (int i = 0; i < pairs.size(); ++i) {
      keptPairs_.emplace_back(pairs[i].m_pProxy0, pairs[i].m_pProxy1);
      Rec* r0 = RecOf(pairs[i].m_pProxy0);
      Rec* r1 = RecOf(pairs[i].m_pProxy1);
      bool t0 = r0 && !r0->isBody && static_cast<ColliderRec*>(r0)->trigger();
      bool t1 = r1 && !r1->isBody && static_cast<ColliderRec*>(r1)->trigger();
      if (!t0 && !t1) continue;
      ColliderRec *one0 = nullptr, *one1 = nullptr;
      for (auto* x : CollidersOf(r0, one0))
        for (auto* y : CollidersOf(r1, one1))
          if (!DynamicPart(x) && !DynamicPart(y)) broadCandidates_.push_back(Candidate(x, y));
    }
    broadEpoch_ = recordsEpoch;
  }
  candidates = broadCandidates_;
  auto& triggers = triggers_;
  if (triggersEpoch_ != recordsEpoch) {
    triggers.clear();
    for (auto& r : colliders)
      if (r->trigger() && r->built) triggers.push_back(r.get());
    triggersEpoch_ = recordsEpoch;
  }
  for (auto& bp : bodies) {
    if (!bp->dynamic()) continue;
    for (auto* s : bp->parts) {
      WorldShape reach = s->geo;
      reach.lo = glm::min(s->geo.lo, s->prevGeo.lo);
      reach.hi = glm::max(s->geo.hi, s->prevGeo.hi);
      for (auto* t : triggers)
        if (t->body != bp.get() && physics_detail::BoundsOverlap(reach, t->geo)) candidates.push_back(Candidate(s, t));
    }
  }
  // The broad phase keeps its pairs in the order they met, so most steps list
  // the same candidates as the last one: then last step's sorted list stands.
  auto same = [](const TriggerPair& p, const TriggerPair& q) { return p.key == q.key && p.a == q.a && p.b == q.b; };
  if (std::equal(candidates.begin(), candidates.end(), lastRawCandidates_.begin(), lastRawCandidates_.end(), same))
    return;
  std::swap(candidates, lastRawCandidates_);
  auto& sorted = candidates_;
  sorted = lastRawCandidates_;
  std::sort(sorted.begin(), sorted.end(), [](auto& p, auto& q) { return p.key < q.key; });
  sorted.erase(std::unique(sorted.begin(), sorted.end(), [](auto& p, auto& q) { return p.key == q.key; }),
               sorted.end());
}

// The candidates are unique and sorted by their ids, so the touching
// triggers come out in key order.
void PhysicsWorld::Impl::FindTouchingTriggers() {
  auto& candidates = candidates_;
  auto& nowTriggers = nowTriggers_;
  nowTriggers.clear();
  for (const TriggerPair& c : candidates) {
    if (!TriggerPairAllowed(c.a, c.b)) continue;
    bool hit = Overlapping(c.a, c.b);
    if (!hit) hit = Swept(c.a, c.b) || Swept(c.b, c.a);
    if (hit) nowTriggers.push_back(c);
  }
}

// Touching solids, from Bullet's contact manifolds. The points are read in
// manifold order, then grouped by pair in key order (each pair's points keep
// the order they were read in).
void PhysicsWorld::Impl::FindTouchingSolids() {
  auto& raw = rawContacts_;
  raw.clear();
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    Rec* r0 = RecOf(m->getBody0());
    Rec* r1 = RecOf(m->getBody1());
    if (!r0 || !r1) continue;
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      if (pt.getDistance() >= kContactOffset) continue;
      ColliderRec* x = PartOf(r0, pt.m_index0);
      ColliderRec* y = PartOf(r1, pt.m_index1);
      if (!x || !y || x == y || x->trigger() || y->trigger() || Ignored(x, y)) continue;
      bool xFirst = x->id < y->id;
      RawContact rc{MakeKey(x, y), uint32_t(raw.size()), xFirst ? x : y, xFirst ? y : x, {}};
      // Bullet's normal sits on body 1 and points at body 0.
      Vec3 normal = FromBt(pt.m_normalWorldOnB);
      ContactPoint& cp = rc.cp;
      cp.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      cp.normal = xFirst ? normal : -normal;
      cp.separation = pt.getDistance();
      cp.thisCollider = rc.a->c;
      cp.otherCollider = rc.b->c;
      raw.push_back(rc);
    }
  }
  std::sort(raw.begin(), raw.end(),
            [](const RawContact& p, const RawContact& q) { return std::tie(p.key, p.seq) < std::tie(q.key, q.seq); });
  auto& nowContacts = nowContacts_;
  nowContacts.clear();
  points_.clear();
  for (const RawContact& rc : raw) {
    if (nowContacts.empty() || nowContacts.back().key != rc.key)
      nowContacts.push_back(ContactPair{rc.key, rc.a, rc.b, uint32_t(points_.size()), 0});
    points_.push_back(rc.cp);
    ++nowContacts.back().count;
  }
}

// Compare with the last step, pair by pair in key order; the new lists then
// become the kept ones (the old ones are kept too, to be refilled next step).
void PhysicsWorld::Impl::ReportTriggerChanges(std::vector<Event>& events) {
  auto& nowTriggers = nowTriggers_;
  auto trig = [&](Event::Type type, const TriggerPair& p) {
    events.push_back(Event{type, p.a->c, p.b->c, BodyOf(p.a), BodyOf(p.b), {}, {}, 0, 0});
  };
  auto it = triggerPairs.begin();
  for (auto jt = nowTriggers.begin(); it != triggerPairs.end() || jt != nowTriggers.end();) {
    if (jt == nowTriggers.end() || (it != triggerPairs.end() && it->key < jt->key)) {
      trig(Event::TriggerExit, *it++);
    } else if (it == triggerPairs.end() || jt->key < it->key) {
      trig(Event::TriggerEnter, *jt++);
    } else {
      ++it;
      ++jt;
    }
  }
  std::swap(triggerPairs, nowTriggers);
}

void PhysicsWorld::Impl::ReportContactChanges(std::vector<Event>& events) {
  auto& nowContacts = nowContacts_;
  auto col = [&](Event::Type type, const ContactPair& p, bool withPoints) {
    events.push_back(Event{type, p.a->c, p.b->c, BodyOf(p.a), BodyOf(p.b), VelocityOf(p.a), VelocityOf(p.b),
                           withPoints ? p.first : 0, withPoints ? p.count : 0});
  };
  for (auto it = contactPairs.begin(), jt = nowContacts.begin(); it != contactPairs.end() || jt != nowContacts.end();) {
    if (jt == nowContacts.end() || (it != contactPairs.end() && it->key < jt->key)) {
      col(Event::CollisionExit, *it++, false);
    } else if (it == contactPairs.end() || jt->key < it->key) {
      col(Event::CollisionEnter, *jt++, true);
    } else {
      col(Event::CollisionStay, *jt, true);
      ++it;
      ++jt;
    }
  }
  std::swap(contactPairs, nowContacts);
}

// Did continuous body part `s` pass through trigger `t` during the step?
bool PhysicsWorld::Impl::Swept(const ColliderRec* s, const ColliderRec* t) const {
  if (!DynamicPart(s) || s->body->ccd != CollisionDetectionMode::Continuous || !t->trigger()) return false;
  if (t->params.kind == ColliderShape::Mesh) return false;
  return physics_detail::SweptSphereOverlap(s->prevGeo.center, s->geo.center, s->geo.inscribed(), t->geo);
}

ColliderRec* PhysicsWorld::Impl::PartOf(Rec* r, int index) {
  if (!r->isBody) return static_cast<ColliderRec*>(r);
  auto* b = static_cast<BodyRec*>(r);
  if (b->parts.empty()) return nullptr;
  if (b->compound && index >= 0 && index < int(b->parts.size())) return b->parts[size_t(index)];
  return b->parts[0];
}

Rigidbody* PhysicsWorld::Impl::BodyOf(const ColliderRec* r) { return r->body ? r->body->rb : nullptr; }

Vec3 PhysicsWorld::Impl::VelocityOf(const ColliderRec* r) {
  if (r->body) return r->body->kinematic ? r->body->rb->kinematicVelocity_ : r->body->preVelocity;
  return r->object ? FromBt(r->object->getLinearVelocity()) : Vec3(0);
}

// -------------------------------------------------------------------------
// Callback delivery
// -------------------------------------------------------------------------

namespace {

template <class F>
void SendTo(GameObject* go, F&& f) {
  // Index loop: a callback may add components to this object.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* comp = go->components()[i].get();
    if (!comp->destroyed() && comp->isActiveAndEnabled()) f(comp);
  }
}

// To the collider's object, and to its body's object when that is another one.
template <class F>
void Send(Collider* c, Rigidbody* body, F&& f) {
  SendTo(c->gameObject, f);
  if (body && body->gameObject != c->gameObject && !body->destroyed()) SendTo(body->gameObject, f);
}

// Fills a kept Collision in place (its contact list keeps its storage).
void Seen(Collision& col, Collider* other, Rigidbody* otherBody, const Vec3& relVel) {
  col.collider = other;
  col.rigidbody = otherBody;
  col.gameObject = otherBody ? otherBody->gameObject : other->gameObject;
  col.relativeVelocity = relVel;
  col.contacts.clear();
}

}  // namespace

bool PhysicsWorld::Impl::Live(const Collider* c) const { return !c->destroyed() && colliderOf.count(c) > 0; }

void PhysicsWorld::Impl::Deliver(std::vector<Event>& events) {
  for (Event& e : events) {
    if (!Live(e.a) || !Live(e.b)) continue;
    switch (e.type) {
      case Event::TriggerEnter:
        Send(e.a, e.bodyA, [&](Component* c) { c->OnTriggerEnter(e.b); });
        if (Live(e.a) && Live(e.b)) Send(e.b, e.bodyB, [&](Component* c) { c->OnTriggerEnter(e.a); });
        break;
      case Event::TriggerExit:
        Send(e.a, e.bodyA, [&](Component* c) { c->OnTriggerExit(e.b); });
        if (Live(e.a) && Live(e.b)) Send(e.b, e.bodyB, [&](Component* c) { c->OnTriggerExit(e.a); });
        break;
      default: {
        Collision& fromA = seenFromA_;
        Collision& fromB = seenFromB_;
        Seen(fromA, e.b, e.bodyB, e.velB - e.velA);
        Seen(fromB, e.a, e.bodyA, e.velA - e.velB);
        auto first = points_.begin() + e.first;
        fromA.contacts.assign(first, first + e.count);
        for (ContactPoint cp : fromA.contacts) {
          cp.normal = -cp.normal;
          std::swap(cp.thisCollider, cp.otherCollider);
          fromB.contacts.push_back(cp);
        }
        auto call = [&](Component* c, const Collision& col) {
          if (e.type == Event::CollisionEnter)
            c->OnCollisionEnter(col);
          else if (e.type == Event::CollisionStay)
            c->OnCollisionStay(col);
          else
            c->OnCollisionExit(col);
        };
        Send(e.a, e.bodyA, [&](Component* c) { call(c, fromA); });
        if (Live(e.a) && Live(e.b)) Send(e.b, e.bodyB, [&](Component* c) { call(c, fromB); });
        break;
      }
    }
  }
}

}  // namespace eng
