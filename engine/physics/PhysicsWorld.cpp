#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Geometry.h"

// Index
//   Conversions and tuning
//   Records (our mirror of each collider and body)
//   Impl: registration, sync (scene -> Bullet), the step, writeback,
//         pair detection, callback delivery, queries
//   PhysicsWorld (the module's public face)

namespace eng {

using physics_detail::WorldShape;

namespace {

// ---------------------------------------------------------------------------
// Conversions and tuning
// ---------------------------------------------------------------------------

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }
glm::mat3 FromBt(const btMatrix3x3& m) {
  glm::mat3 r;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) r[col][row] = m[row][col];
  return r;
}

// Solids closer than this count as touching (a resting ball sits within it).
constexpr float kContactOffset = 0.01f;
// A kinematic body whose transform jumps further than this in one step was
// placed, not moved: it doesn't shove what it lands on.
constexpr float kTeleportDistance = 1.0f;
constexpr float kDefaultMargin = 0.04f;
constexpr float kMinSize = 1e-4f;
constexpr float kMinMass = 1e-4f;
// A moving ball goes to sleep only once it is this slow (Bullet's own default is 0.8 m/s).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMask = btBroadphaseProxy::AllFilter;

// Surfaces meet with the average of their bounciness and friction.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Changes whenever the transform or any parent changes or is re-parented.
struct ChainSig {
  uint64_t poses = 0;
  uint64_t parents = 0;
  bool operator==(const ChainSig&) const = default;
};
ChainSig Signature(const Transform* t) {
  ChainSig s;
  for (; t; t = t->parent()) {
    s.poses = s.poses * 1000003u + t->version() + 1;
    s.parents = s.parents * 1000003u + uint64_t(reinterpret_cast<uintptr_t>(t->parent()));
  }
  return s;
}

// The collider fields that shape its Bullet side.
struct Params {
  ColliderShape kind = ColliderShape::Box;
  bool trigger = false;
  Vec3 center{0};
  Vec3 size{0};
  float radius = 0, height = 0;
  int direction = 1;
  unsigned meshRevision = 0;
  Vec3 scale{1};
  PhysicMaterial material;
  bool operator==(const Params&) const = default;
};

Params ReadParams(const Collider& c, const Vec3& scale) {
  Params p;
  p.kind = c.shape();
  p.trigger = c.isTrigger;
  p.center = c.center;
  p.scale = scale;
  p.material = c.material;
  switch (p.kind) {
    case ColliderShape::Box: p.size = static_cast<const BoxCollider&>(c).size; break;
    case ColliderShape::Sphere: p.radius = static_cast<const SphereCollider&>(c).radius; break;
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      p.radius = cap.radius;
      p.height = cap.height;
      p.direction = cap.direction;
      break;
    }
    case ColliderShape::Mesh: p.meshRevision = static_cast<const MeshCollider&>(c).revision(); break;
  }
  return p;
}

Vec3 AbsV(const Vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

struct BodyRec;

// What a Bullet object's user pointer points at.
struct Rec {
  bool isBody = false;
};

struct ColliderRec : Rec {
  Collider* c = nullptr;
  uint64_t id = 0;  // order of arrival: pairs and callbacks are sorted by it
  BodyRec* body = nullptr;  // the body it belongs to (as a solid part, or a trigger riding on it)
  bool built = false;
  bool movable = false;  // static scenery that has been moved by its transform
  bool warnedMesh = false;
  int child = -1;  // index among the body's parts
  Params params;
  ChainSig sig;
  Vec3 relPos{0};  // pose in the body's frame, for parts on child objects
  Quat relRot{1, 0, 0, 0};
  WorldShape geo, prevGeo;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<float> meshVerts;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  // Triggers and colliders without a body have their own Bullet object.
  std::unique_ptr<btRigidBody> object;
  bool inWorld = false;

  bool trigger() const { return params.trigger; }
  bool standalone() const { return !body || params.trigger; }
};

struct BodyRec : Rec {
  Rigidbody* rb = nullptr;
  uint64_t id = 0;
  bool built = false;
  bool dirty = true;  // its shape needs building again
  bool kinematic = false;
  float mass = 1;
  bool freeze = false;
  CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
  ChainSig sig;
  std::vector<ColliderRec*> solids;  // attached non-trigger colliders, by id
  std::vector<ColliderRec*> parts;   // the solids in its Bullet shape (child index order)
  std::vector<ColliderRec*> riders;  // attached triggers
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;
  bool inWorld = false;
  Vec3 preVelocity{0};  // after forces, before the solver: what relativeVelocity reports
  BodyRec() { isBody = true; }
  bool dynamic() const { return built && !kinematic; }
};

using Key = std::pair<uint64_t, uint64_t>;
Key MakeKey(const ColliderRec* a, const ColliderRec* b) {
  return a->id < b->id ? Key{a->id, b->id} : Key{b->id, a->id};
}

struct TriggerPair {
  ColliderRec* a;  // lower id
  ColliderRec* b;
};

struct ContactPair {
  ColliderRec* a;  // lower id
  ColliderRec* b;
  std::vector<ContactPoint> contacts;  // seen from a
};

struct Event {
  enum Type { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit } type;
  Collider* a;
  Collider* b;
  Rigidbody* bodyA;
  Rigidbody* bodyB;
  Vec3 velA{0}, velB{0};
  std::vector<ContactPoint> contacts;  // seen from a
};

}  // namespace

// ---------------------------------------------------------------------------
// Impl
// ---------------------------------------------------------------------------

struct PhysicsWorld::Impl {
  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  struct Filter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->PairWanted(RecOf(p0), RecOf(p1));
    }
  } filter;

  std::vector<std::unique_ptr<ColliderRec>> colliders;  // by id
  std::vector<std::unique_ptr<BodyRec>> bodies;         // by id
  std::unordered_map<const Collider*, ColliderRec*> colliderOf;
  std::unordered_map<const Rigidbody*, BodyRec*> bodyOf;
  std::unordered_map<const GameObject*, BodyRec*> bodyOnObject;
  std::vector<Collider*> pendingColliders;
  std::vector<Rigidbody*> pendingBodies;
  std::set<std::pair<const Collider*, const Collider*>> ignored;
  std::map<Key, TriggerPair> triggerPairs;
  // Detect's working lists, kept between steps.
  std::vector<std::pair<ColliderRec*, ColliderRec*>> candidates_;
  std::vector<ColliderRec*> xs_, ys_, triggers_;
  std::vector<std::pair<Key, TriggerPair>> nowTriggers_;
  std::map<Key, ContactPair> contactPairs;
  uint64_t nextId = 1;
  bool topologyDirty = false;
  // True while syncing for a query: Bullet refreshes the bounds of active objects
  // itself during a step, but a query between steps needs them now.
  bool syncingForQuery = false;

  CalculateCombinedCallback savedFriction = gCalculateCombinedFrictionCallback;
  CalculateCombinedCallback savedRestitution = gCalculateCombinedRestitutionCallback;

  explicit Impl(PhysicsWorld& o) : owner(o) {
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&NearCallback);
    world.setGravity(btVector3(0, 0, 0));  // gravity is integrated by us, per body
    world.setForceUpdateAllAabbs(false);
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
  }

  ~Impl() {
    for (auto& b : bodies)
      if (b->inWorld) world.removeRigidBody(b->body.get());
    for (auto& c : colliders)
      if (c->inWorld) world.removeRigidBody(c->object.get());
    gCalculateCombinedFrictionCallback = savedFriction;
    gCalculateCombinedRestitutionCallback = savedRestitution;
  }

  static Rec* RecOf(const btCollisionObject* o) { return o ? static_cast<Rec*>(o->getUserPointer()) : nullptr; }
  static Rec* RecOf(const btBroadphaseProxy* p) {
    return RecOf(static_cast<const btCollisionObject*>(p->m_clientObject));
  }

  // Trigger pairs are decided by our own exact tests after the step, so Bullet
  // never runs its narrow phase on them (only on pairs that push each other).
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
  }

  // -------------------------------------------------------------------------
  // Pair rules
  // -------------------------------------------------------------------------

  bool Ignored(const ColliderRec* x, const ColliderRec* y) const {
    if (ignored.empty()) return false;
    const Collider* a = x->c;
    const Collider* b = y->c;
    if (b < a) std::swap(a, b);
    return ignored.count({a, b}) > 0;
  }

  bool IgnoredAny(const std::vector<ColliderRec*>& xs, const ColliderRec* y) const {
    if (ignored.empty()) return false;
    for (auto* x : xs)
      if (Ignored(x, y)) return true;
    return false;
  }

  // Whether two colliders take part in trigger reports at all: not parts of the
  // same body, not ignored, and not two pieces of scenery that never move.
  bool TriggerPairAllowed(const ColliderRec* x, const ColliderRec* y) const {
    if (!x->trigger() && !y->trigger()) return false;
    if (x->body && x->body == y->body) return false;
    if (!(x->body || y->body || x->movable || y->movable)) return false;
    return !Ignored(x, y);
  }

  bool PairWanted(const Rec* r0, const Rec* r1) const {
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
  // Registration
  // -------------------------------------------------------------------------

  void Add(Collider* c) {
    if (colliderOf.count(c) || std::find(pendingColliders.begin(), pendingColliders.end(), c) != pendingColliders.end())
      return;
    pendingColliders.push_back(c);
  }

  void Add(Rigidbody* rb) {
    if (bodyOf.count(rb) || std::find(pendingBodies.begin(), pendingBodies.end(), rb) != pendingBodies.end()) return;
    pendingBodies.push_back(rb);
  }

  void Remove(Collider* c) {
    std::erase(pendingColliders, c);
    auto it = colliderOf.find(c);
    if (it == colliderOf.end()) return;
    ColliderRec* r = it->second;
    Detach(*r);
    RemoveObject(*r);
    DropPairs(r->id);
    colliderOf.erase(it);
    std::erase_if(colliders, [&](auto& p) { return p.get() == r; });
  }

  void Remove(Rigidbody* rb) {
    std::erase(pendingBodies, rb);
    auto it = bodyOf.find(rb);
    if (it == bodyOf.end()) return;
    BodyRec* b = it->second;
    if (b->inWorld) world.removeRigidBody(b->body.get());
    b->inWorld = false;
    // Its colliders stay, as scenery (or another body's parts) from the next sync.
    for (auto* s : b->solids) {
      s->body = nullptr;
      s->built = false;
    }
    for (auto* s : b->riders) {
      s->body = nullptr;
      s->built = false;
    }
    bodyOf.erase(it);
    for (auto i = bodyOnObject.begin(); i != bodyOnObject.end(); ++i)
      if (i->second == b) {
        bodyOnObject.erase(i);
        break;
      }
    std::erase_if(bodies, [&](auto& p) { return p.get() == b; });
    topologyDirty = true;
  }

  void DropPairs(uint64_t id) {
    std::erase_if(triggerPairs, [&](auto& kv) { return kv.first.first == id || kv.first.second == id; });
    std::erase_if(contactPairs, [&](auto& kv) { return kv.first.first == id || kv.first.second == id; });
  }

  void RemoveObject(ColliderRec& r) {
    if (r.inWorld) world.removeRigidBody(r.object.get());
    r.inWorld = false;
    r.object.reset();
  }

  // Takes the collider off its body (a body that loses a solid part is rebuilt at the next sync).
  void Detach(ColliderRec& r) {
    BodyRec* b = r.body;
    r.body = nullptr;
    r.child = -1;
    if (!b) return;
    std::erase(b->riders, &r);
    if (std::erase(b->solids, &r) == 0) return;
    std::erase(b->parts, &r);
    if (b->inWorld) world.removeRigidBody(b->body.get());
    b->inWorld = false;
    b->dirty = true;
  }

  void Attach(ColliderRec& r, BodyRec* b) {
    r.body = b;
    if (!b) return;
    auto& list = r.params.trigger ? b->riders : b->solids;
    list.insert(std::upper_bound(list.begin(), list.end(), &r,
                                 [](ColliderRec* x, ColliderRec* y) { return x->id < y->id; }),
                &r);
    if (!r.params.trigger) {
      if (b->inWorld) world.removeRigidBody(b->body.get());
      b->inWorld = false;
      b->dirty = true;
    }
  }

  BodyRec* FindBody(const Collider* c) const {
    for (const Transform* t = c->transform; t; t = t->parent()) {
      auto it = bodyOnObject.find(t->gameObject);
      if (it != bodyOnObject.end()) return it->second;
    }
    return nullptr;
  }

  // -------------------------------------------------------------------------
  // Sync: the scene into Bullet
  // -------------------------------------------------------------------------

  void Sync(bool forQuery) {
    syncingForQuery = forQuery;
    // Destroyed components whose removal waits for the end of the frame leave now.
    for (size_t i = 0; i < colliders.size();)
      if (colliders[i]->c->destroyed())
        Remove(colliders[i]->c);
      else
        ++i;
    for (size_t i = 0; i < bodies.size();)
      if (bodies[i]->rb->destroyed())
        Remove(bodies[i]->rb);
      else
        ++i;

    for (Rigidbody* rb : pendingBodies) {
      if (rb->destroyed()) continue;
      auto b = std::make_unique<BodyRec>();
      b->rb = rb;
      b->id = nextId++;
      bodyOf[rb] = b.get();
      bodyOnObject.emplace(rb->gameObject, b.get());
      bodies.push_back(std::move(b));
      topologyDirty = true;
    }
    pendingBodies.clear();
    for (Collider* c : pendingColliders) {
      if (c->destroyed()) continue;
      auto r = std::make_unique<ColliderRec>();
      r->c = c;
      r->id = nextId++;
      colliderOf[c] = r.get();
      colliders.push_back(std::move(r));
      topologyDirty = true;
    }
    pendingColliders.clear();

    // Moves asked of bodies land on their transforms first, so colliders see them.
    for (auto& b : bodies) {
      Rigidbody& rb = *b->rb;
      if (rb.hasMovePosition_) rb.transform->SetPosition(rb.movePosition_);
      if (rb.hasMoveRotation_) rb.transform->SetRotation(rb.moveRotation_);
    }

    for (auto& b : bodies) SyncBodySettings(*b);
    for (auto& r : colliders) SyncCollider(*r);
    topologyDirty = false;
    for (auto& b : bodies) SyncBody(*b);
  }

  void SyncBodySettings(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    if (!b.built) return;
    if (rb.isKinematic != b.kinematic) {
      b.dirty = true;
      // Switching either way starts from rest: a caught ball doesn't keep the
      // shot's speed, a released one doesn't keep its carrier's.
      if (rb.isKinematic) rb.velocity_ = rb.angularVelocity_ = Vec3(0);
      rb.kinematicVelocity_ = Vec3(0);
    }
    if (b.dirty) return;
    if (!b.kinematic && std::max(rb.mass, kMinMass) != b.mass) SetMassProps(b);
    if (rb.freezeRotation != b.freeze) {
      b.freeze = rb.freezeRotation;
      b.body->setAngularFactor(b.freeze ? 0 : 1);
      if (b.freeze) rb.angularVelocity_ = Vec3(0);
    }
    if (rb.collisionDetection != b.ccd) SetCcd(b);
  }

  void SyncCollider(ColliderRec& r) {
    Collider& c = *r.c;
    ChainSig sig = Signature(c.transform);
    bool moved = !(sig == r.sig);
    if (topologyDirty || !r.built || sig.parents != r.sig.parents) {
      BodyRec* b = FindBody(&c);
      if (b != r.body) {
        Detach(r);
        RemoveObject(r);
        r.built = false;
        r.body = b;  // attached properly once its role is known below
      }
    }
    Vec3 scale = (moved || !r.built) ? AbsV(c.transform->lossyScale()) : r.params.scale;
    Params p = ReadParams(c, scale);
    r.sig = sig;
    if (!r.built || !(p == r.params)) {
      Build(r, p);
      return;
    }
    if (!moved) return;
    r.geo = physics_detail::MakeWorldShape(c);
    if (r.standalone()) {
      if (!r.object) return;
      if (!r.body && !r.movable) {
        // Scenery moved by its transform: from now on Bullet treats it as a
        // kinematic object, so it pushes balls and meets static triggers.
        r.movable = true;
        RemoveObject(r);
        MakeObject(r);
        return;
      }
      btTransform t = Pose(c.transform->TransformPoint(c.center), c.transform->rotation());
      r.object->setWorldTransform(t);
      if ((t.getOrigin() - r.object->getInterpolationWorldTransform().getOrigin()).length() > kTeleportDistance)
        r.object->setInterpolationWorldTransform(t);
      Moved(r.object.get());
      return;
    }
    // A part on a child object: keep its place in the body's compound.
    BodyRec* b = r.body;
    if (b->dirty || !b->compound || c.gameObject == b->rb->gameObject || r.child < 0) return;
    Vec3 pos;
    Quat rot;
    RelativePose(r, *b, pos, rot);
    // Tolerances above float noise: a body far from the centre spot recomputes this slightly differently.
    if (Distance(pos, r.relPos) > 1e-4f || std::abs(glm::dot(rot, r.relRot)) < 1 - 1e-6f) {
      r.relPos = pos;
      r.relRot = rot;
      b->compound->updateChildTransform(r.child, Pose(pos, rot), true);
      if (b->inWorld) Moved(b->body.get());
    }
  }

  void RelativePose(const ColliderRec& r, const BodyRec& b, Vec3& pos, Quat& rot) const {
    const Transform& bt = *b.rb->transform;
    const Transform& ct = *r.c->transform;
    Quat inv = glm::inverse(bt.rotation());
    pos = inv * (ct.TransformPoint(r.c->center) - bt.position());
    rot = inv * ct.rotation();
  }

  // (Re)builds a collider's shape for its current fields and its role.
  // `r.body` holds the body it belongs to (resolved by the caller).
  void Build(ColliderRec& r, const Params& p) {
    BodyRec* target = r.body;
    Detach(r);
    RemoveObject(r);
    r.params = p;
    r.built = true;
    r.geo = physics_detail::MakeWorldShape(*r.c);
    r.prevGeo = r.geo;
    r.shape = MakeShape(r);
    Attach(r, target);
    if (r.standalone()) MakeObject(r);
    DropStaleRole(r);
  }

  // A collider that turned into (or out of) a trigger keeps no pairs of its old kind.
  void DropStaleRole(ColliderRec& r) {
    if (r.trigger())
      std::erase_if(contactPairs, [&](auto& kv) { return kv.first.first == r.id || kv.first.second == r.id; });
    else
      std::erase_if(triggerPairs, [&](auto& kv) {
        return (kv.first.first == r.id || kv.first.second == r.id) && !kv.second.a->trigger() &&
               !kv.second.b->trigger();
      });
  }

  std::unique_ptr<btCollisionShape> MakeShape(ColliderRec& r) {
    const Params& p = r.params;
    const Vec3& s = p.scale;
    switch (p.kind) {
      case ColliderShape::Box: {
        Vec3 half = glm::max(AbsV(p.size * s) * 0.5f, Vec3(kMinSize));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // Bullet rounds a box's edges by its margin; thin boxes need a thinner one.
        box->setMargin(std::min(kDefaultMargin, 0.25f * std::min({half.x, half.y, half.z})));
        return box;
      }
      case ColliderShape::Sphere:
        return std::make_unique<btSphereShape>(std::max(r.geo.radius, kMinSize));
      case ColliderShape::Capsule: {
        WorldShape g = physics_detail::MakeWorldShape(*r.c);
        float radius = std::max(g.radius, kMinSize);
        float cylinder = Distance(g.p0, g.p1);
        switch (std::clamp(p.direction, 0, 2)) {
          case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
          case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
          default: return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
      }
      case ColliderShape::Mesh: {
        auto& mesh = static_cast<const MeshCollider&>(*r.c);
        r.meshArray.reset();
        r.meshVerts.clear();
        r.meshIndices.assign(mesh.indices().begin(), mesh.indices().end());
        for (const Vec3& v : mesh.vertices()) {
          Vec3 w = v * s;
          r.meshVerts.insert(r.meshVerts.end(), {w.x, w.y, w.z});
        }
        if (r.meshIndices.size() < 3) return nullptr;
        r.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            int(r.meshIndices.size() / 3), r.meshIndices.data(), int(3 * sizeof(int)),
            int(mesh.vertices().size()), r.meshVerts.data(), int(3 * sizeof(float)));
        return std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
      }
    }
    return nullptr;
  }

  // A Bullet object of its own: triggers, and colliders without a body.
  void MakeObject(ColliderRec& r) {
    if (!r.shape) return;
    btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, r.shape.get(), btVector3(0, 0, 0));
    r.object = std::make_unique<btRigidBody>(ci);
    btRigidBody& o = *r.object;
    bool moving = r.body || r.movable;
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setUserPointer(static_cast<Rec*>(&r));
    o.setFriction(r.params.material.friction);
    o.setRestitution(r.params.material.bounciness);
    btTransform t = Pose(r.c->transform->TransformPoint(r.c->center), r.c->transform->rotation());
    o.setWorldTransform(t);
    o.setInterpolationWorldTransform(t);
    if (moving) o.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&o, kGroup, kMask);
    r.inWorld = true;
  }

  // -------------------------------------------------------------------------
  // Bodies
  // -------------------------------------------------------------------------

  void SyncBody(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    if (b.dirty || !b.built) BuildBody(b);
    bool move = rb.hasMovePosition_ || rb.hasMoveRotation_;
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    ChainSig sig = Signature(rb.transform);
    if (sig == b.sig && !move) return;
    b.sig = sig;
    btRigidBody& body = *b.body;
    btTransform t = Pose(rb.transform->position(), rb.transform->rotation());
    body.setWorldTransform(t);
    if (b.kinematic) {
      if ((t.getOrigin() - body.getInterpolationWorldTransform().getOrigin()).length() > kTeleportDistance)
        body.setInterpolationWorldTransform(t);
    } else {
      // A dynamic body placed by its transform keeps its velocity but not its path.
      body.setInterpolationWorldTransform(t);
      body.updateInertiaTensor();
      body.activate(true);
      rb.sleeping_ = false;
    }
    if (b.inWorld) Moved(&body);
  }

  void BuildBody(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    if (b.inWorld) world.removeRigidBody(b.body.get());
    b.inWorld = false;
    b.kinematic = rb.isKinematic;
    b.parts.clear();
    for (auto* s : b.solids) {
      s->child = -1;
      if (!s->shape) continue;
      if (s->params.kind == ColliderShape::Mesh && !b.kinematic) {
        if (!s->warnedMesh)
          log::Warn("MeshCollider on '{}' can't be part of the moving body '{}'; it is left out",
                    s->c->gameObject->name, rb.gameObject->name);
        s->warnedMesh = true;
        continue;
      }
      s->child = int(b.parts.size());
      b.parts.push_back(s);
    }
    btCollisionShape* shape = nullptr;
    b.compound.reset();
    bool direct = b.parts.size() == 1 && b.parts[0]->c->gameObject == rb.gameObject &&
                  b.parts[0]->c->center == Vec3(0);
    if (direct) {
      shape = b.parts[0]->shape.get();
    } else if (!b.parts.empty()) {
      b.compound = std::make_unique<btCompoundShape>();
      for (auto* s : b.parts) {
        RelativePose(*s, b, s->relPos, s->relRot);
        b.compound->addChildShape(Pose(s->relPos, s->relRot), s->shape.get());
      }
      shape = b.compound.get();
    } else {
      // A body with no solid shape still falls and carries its triggers.
      if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.1f);
      shape = b.placeholder.get();
    }
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, shape, btVector3(1, 1, 1));
      ci.m_linearDamping = ci.m_angularDamping = 0;  // drag is ours (see Integrate)
      b.body = std::make_unique<btRigidBody>(ci);
      b.body->setUserPointer(static_cast<Rec*>(&b));
      b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    } else {
      b.body->setCollisionShape(shape);
    }
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    body.setGravity(btVector3(0, 0, 0));
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    const PhysicMaterial mat = b.parts.empty() ? PhysicMaterial{} : b.parts[0]->params.material;
    body.setFriction(mat.friction);
    body.setRestitution(mat.bounciness);
    btTransform t = Pose(rb.transform->position(), rb.transform->rotation());
    body.setWorldTransform(t);
    if (!b.built) body.setInterpolationWorldTransform(t);
    b.sig = Signature(rb.transform);
    SetMassProps(b);
    b.freeze = rb.freezeRotation;
    body.setAngularFactor(b.freeze ? 0 : 1);
    SetCcd(b);
    if (b.kinematic) {
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      body.forceActivationState(rb.sleeping_ ? ISLAND_SLEEPING : ACTIVE_TAG);
      body.setDeactivationTime(0);
    }
    body.setLinearVelocity(b.kinematic ? btVector3(0, 0, 0) : ToBt(rb.velocity_));
    body.setAngularVelocity(b.kinematic ? btVector3(0, 0, 0) : ToBt(rb.angularVelocity_));
    world.addRigidBody(&body, kGroup, kMask);
    b.inWorld = true;
    b.built = true;
    b.dirty = false;
  }

  void SetMassProps(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (b.kinematic) {
      body.setMassProps(0, btVector3(0, 0, 0));
    } else {
      if (!(rb.mass > 0) || !std::isfinite(rb.mass))
        log::Warn("Rigidbody '{}': mass {} is not positive; using {}", rb.gameObject->name, rb.mass, kMinMass);
      b.mass = std::max(std::isfinite(rb.mass) ? rb.mass : 1.0f, kMinMass);
      btVector3 inertia(0, 0, 0);
      body.getCollisionShape()->calculateLocalInertia(b.mass, inertia);
      body.setMassProps(b.mass, inertia);
    }
    body.updateInertiaTensor();
    rb.invInertiaWorld_ = FromBt(body.getInvInertiaTensorWorld());
    rb.hasInertia_ = !b.kinematic;
  }

  void SetCcd(BodyRec& b) {
    b.ccd = b.rb->collisionDetection;
    btRigidBody& body = *b.body;
    bool on = b.ccd == CollisionDetectionMode::Continuous && body.getCollisionShape()->isConvex() &&
              !b.parts.empty();
    if (b.ccd == CollisionDetectionMode::Continuous && !on && !b.parts.empty())
      log::Warn("Rigidbody '{}': continuous collision needs a single centred collider; solids use discrete",
                b.rb->gameObject->name);
    float r = b.parts.empty() ? 0 : b.parts[0]->geo.inscribed();
    // Sweeps start once it moves more than half its radius in a step.
    body.setCcdMotionThreshold(on ? 0.5f * r : 0);
    body.setCcdSweptSphereRadius(on ? 0.9f * r : 0);
  }

  // -------------------------------------------------------------------------
  // The step
  // -------------------------------------------------------------------------

  // Keeps the broad phase's box round a moved object up to date.
  void Moved(btCollisionObject* o) {
    if (syncingForQuery || !o->isActive()) world.updateSingleAabb(o);
  }

  void Step(float step) {
    Sync(false);
    Integrate(step);
    world.stepSimulation(step, 0, step);
    Writeback();
    std::vector<Event> events;
    Detect(events);
    Deliver(events);
  }

  // Forces, gravity and drag, written by hand so the numbers are exactly the
  // documented ones: v += (F/m + a + g) * step, then v *= 1 / (1 + drag * step).
  void Integrate(float step) {
    const Vec3 g = owner.gravity;
    for (auto& bp : bodies) {
      BodyRec& b = *bp;
      Rigidbody& rb = *b.rb;
      if (!b.built) continue;
      for (auto* s : b.parts) s->prevGeo = s->geo;
      if (b.kinematic) {
        rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.pendingAngularImpulse_ = Vec3(0);
        rb.sleepRequest_ = rb.wakeRequest_ = false;
        continue;
      }
      btRigidBody& body = *b.body;
      if (rb.sleepRequest_) {
        rb.sleepRequest_ = false;
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(ISLAND_SLEEPING);
      }
      if (rb.wakeRequest_) {
        rb.wakeRequest_ = false;
        body.activate(true);
      }
      if (!body.isActive()) {
        rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = Vec3(0);
        b.preVelocity = Vec3(0);
        continue;
      }
      glm::mat3 invI = FromBt(body.getInvInertiaTensorWorld());
      Vec3 v = rb.velocity_ + (rb.force_ / b.mass + rb.acceleration_ + (rb.useGravity ? g : Vec3(0))) * step;
      v *= 1.0f / (1.0f + std::max(rb.drag, 0.0f) * step);
      Vec3 w = rb.angularVelocity_ + invI * rb.pendingAngularImpulse_ +
               (invI * rb.torque_ + rb.angularAcceleration_) * step;
      w *= 1.0f / (1.0f + std::max(rb.angularDrag, 0.0f) * step);
      w = ClampMagnitude(w, std::max(rb.maxAngularVelocity, 0.0f));
      if (b.freeze) w = Vec3(0);
      rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.pendingAngularImpulse_ = Vec3(0);
      rb.velocity_ = v;
      rb.angularVelocity_ = w;
      b.preVelocity = v;
      body.setLinearVelocity(ToBt(v));
      body.setAngularVelocity(ToBt(w));
    }
  }

  void Writeback() {
    for (auto& bp : bodies) {
      BodyRec& b = *bp;
      Rigidbody& rb = *b.rb;
      if (!b.built) continue;
      btRigidBody& body = *b.body;
      if (b.kinematic) {
        rb.kinematicVelocity_ = FromBt(body.getLinearVelocity());
        rb.sleeping_ = false;
        continue;
      }
      rb.velocity_ = FromBt(body.getLinearVelocity());
      rb.angularVelocity_ = FromBt(body.getAngularVelocity());
      rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
      rb.invInertiaWorld_ = FromBt(body.getInvInertiaTensorWorld());
      const btTransform& t = body.getWorldTransform();
      Vec3 p = FromBt(t.getOrigin());
      Quat q = FromBt(t.getRotation());
      Transform& tr = *rb.transform;
      if (p == tr.position() && q == tr.rotation()) continue;
      tr.SetPosition(p);
      tr.SetRotation(q);
      b.sig = Signature(&tr);
      // Bullet last boxed it before it moved; queries after the step need it here.
      world.updateSingleAabb(&body);
      // Its colliders went with it.
      for (auto* s : b.solids) {
        s->sig = Signature(s->c->transform);
        s->geo = physics_detail::MakeWorldShape(*s->c);
      }
      for (auto* s : b.riders) {
        s->sig = Signature(s->c->transform);
        s->geo = physics_detail::MakeWorldShape(*s->c);
        if (s->object) {
          s->object->setWorldTransform(Pose(s->c->transform->TransformPoint(s->c->center), s->c->transform->rotation()));
          world.updateSingleAabb(s->object.get());
        }
      }
    }
  }

  // -------------------------------------------------------------------------
  // Pair detection
  // -------------------------------------------------------------------------

  static bool DynamicPart(const ColliderRec* r) { return r->body && !r->trigger() && r->body->dynamic(); }

  void AppendColliders(Rec* r, std::vector<ColliderRec*>& out) {
    out.clear();
    if (!r) return;
    if (r->isBody)
      out = static_cast<BodyRec*>(r)->parts;
    else
      out.push_back(static_cast<ColliderRec*>(r));
  }

  // Exact overlap of two colliders as they stand now.
  bool Overlapping(const ColliderRec* x, const ColliderRec* y) {
    if (x->params.kind != ColliderShape::Mesh && y->params.kind != ColliderShape::Mesh)
      return physics_detail::Overlap(x->geo, y->geo);
    if (!physics_detail::BoundsOverlap(x->geo, y->geo)) return false;
    return BulletOverlap(x, y);
  }

  const btCollisionObject* ObjectOf(const ColliderRec* r) const {
    if (r->object) return r->object.get();
    if (r->body && r->body->inWorld && r->child >= 0) return r->body->body.get();
    return nullptr;
  }

  // Meshes: ask Bullet (approximate for parts of compound bodies: the whole body counts).
  bool BulletOverlap(const ColliderRec* x, const ColliderRec* y) {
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

  void Detect(std::vector<Event>& events) {
    // Trigger candidates. Pairs of scenery, triggers and kinematic bodies come
    // from the broad phase (their poses were synced before the step); the
    // moving parts of dynamic bodies are tested against every trigger, using
    // the path they swept so a fast ball can't skip a thin one.
    // The lists are members, cleared and refilled, so a step allocates nothing
    // once they have grown to the stage's size.
    auto& candidates = candidates_;
    auto& xs = xs_;
    auto& ys = ys_;
    candidates.clear();
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      Rec* r0 = RecOf(pairs[i].m_pProxy0);
      Rec* r1 = RecOf(pairs[i].m_pProxy1);
      bool t0 = r0 && !r0->isBody && static_cast<ColliderRec*>(r0)->trigger();
      bool t1 = r1 && !r1->isBody && static_cast<ColliderRec*>(r1)->trigger();
      if (!t0 && !t1) continue;
      AppendColliders(r0, xs);
      AppendColliders(r1, ys);
      for (auto* x : xs)
        for (auto* y : ys)
          if (!DynamicPart(x) && !DynamicPart(y)) candidates.emplace_back(x, y);
    }
    auto& triggers = triggers_;
    triggers.clear();
    for (auto& r : colliders)
      if (r->trigger() && r->built) triggers.push_back(r.get());
    for (auto& bp : bodies) {
      if (!bp->dynamic()) continue;
      for (auto* s : bp->parts) {
        WorldShape reach = s->geo;
        reach.lo = glm::min(s->geo.lo, s->prevGeo.lo);
        reach.hi = glm::max(s->geo.hi, s->prevGeo.hi);
        for (auto* t : triggers)
          if (t->body != bp.get() && physics_detail::BoundsOverlap(reach, t->geo)) candidates.emplace_back(s, t);
      }
    }
    for (auto& [x, y] : candidates)
      if (y->id < x->id) std::swap(x, y);
    std::sort(candidates.begin(), candidates.end(),
              [](auto& p, auto& q) { return std::pair(p.first->id, p.second->id) < std::pair(q.first->id, q.second->id); });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // The candidates are unique and sorted by their ids, so the touching
    // triggers come out in key order.
    auto& nowTriggers = nowTriggers_;
    nowTriggers.clear();
    for (auto& [x, y] : candidates) {
      if (!TriggerPairAllowed(x, y)) continue;
      bool hit = Overlapping(x, y);
      if (!hit) hit = Swept(x, y) || Swept(y, x);
      if (hit) nowTriggers.emplace_back(MakeKey(x, y), TriggerPair{x, y});
    }

    // Touching solids, from Bullet's contact manifolds.
    std::map<Key, ContactPair> nowContacts;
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
        auto& pair = nowContacts[MakeKey(x, y)];
        pair.a = xFirst ? x : y;
        pair.b = xFirst ? y : x;
        // Bullet's normal sits on body 1 and points at body 0.
        Vec3 normal = FromBt(pt.m_normalWorldOnB);
        ContactPoint cp;
        cp.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
        cp.normal = xFirst ? normal : -normal;
        cp.separation = pt.getDistance();
        cp.thisCollider = pair.a->c;
        cp.otherCollider = pair.b->c;
        pair.contacts.push_back(cp);
      }
    }

    // Compare with the last step, pair by pair in key order.
    auto trig = [&](Event::Type type, const TriggerPair& p) {
      events.push_back(Event{type, p.a->c, p.b->c, BodyOf(p.a), BodyOf(p.b), {}, {}, {}});
    };
    // The kept pairs change in place: only a pair that starts or ends touches the map.
    auto it = triggerPairs.begin();
    for (auto jt = nowTriggers.begin(); it != triggerPairs.end() || jt != nowTriggers.end();) {
      if (jt == nowTriggers.end() || (it != triggerPairs.end() && it->first < jt->first)) {
        trig(Event::TriggerExit, it->second);
        it = triggerPairs.erase(it);
      } else if (it == triggerPairs.end() || jt->first < it->first) {
        trig(Event::TriggerEnter, jt->second);
        triggerPairs.emplace_hint(it, jt->first, jt->second);
        ++jt;
      } else {
        ++it;
        ++jt;
      }
    }
    auto col = [&](Event::Type type, ContactPair& p) {
      events.push_back(Event{type, p.a->c, p.b->c, BodyOf(p.a), BodyOf(p.b), VelocityOf(p.a), VelocityOf(p.b),
                             std::move(p.contacts)});
    };
    for (auto it = contactPairs.begin(), jt = nowContacts.begin(); it != contactPairs.end() || jt != nowContacts.end();) {
      if (jt == nowContacts.end() || (it != contactPairs.end() && it->first < jt->first)) {
        col(Event::CollisionExit, (it++)->second);
      } else if (it == contactPairs.end() || jt->first < it->first) {
        col(Event::CollisionEnter, (jt++)->second);
      } else {
        col(Event::CollisionStay, jt->second);
        ++it;
        ++jt;
      }
    }
    contactPairs.clear();
    for (auto& [k, p] : nowContacts) contactPairs.emplace(k, ContactPair{p.a, p.b, {}});
  }

  // Did continuous body part `s` pass through trigger `t` during the step?
  bool Swept(const ColliderRec* s, const ColliderRec* t) const {
    if (!DynamicPart(s) || s->body->ccd != CollisionDetectionMode::Continuous || !t->trigger()) return false;
    if (t->params.kind == ColliderShape::Mesh) return false;
    return physics_detail::SweptSphereOverlap(s->prevGeo.center, s->geo.center, s->geo.inscribed(), t->geo);
  }

  static ColliderRec* PartOf(Rec* r, int index) {
    if (!r->isBody) return static_cast<ColliderRec*>(r);
    auto* b = static_cast<BodyRec*>(r);
    if (b->parts.empty()) return nullptr;
    if (b->compound && index >= 0 && index < int(b->parts.size())) return b->parts[size_t(index)];
    return b->parts[0];
  }

  static Rigidbody* BodyOf(const ColliderRec* r) { return r->body ? r->body->rb : nullptr; }

  static Vec3 VelocityOf(const ColliderRec* r) {
    if (r->body) return r->body->kinematic ? r->body->rb->kinematicVelocity_ : r->body->preVelocity;
    return r->object ? FromBt(r->object->getLinearVelocity()) : Vec3(0);
  }

  // -------------------------------------------------------------------------
  // Callback delivery
  // -------------------------------------------------------------------------

  bool Live(const Collider* c) const { return !c->destroyed() && colliderOf.count(c) > 0; }

  template <class F>
  static void SendTo(GameObject* go, F&& f) {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* comp = go->components()[i].get();
      if (!comp->destroyed() && comp->isActiveAndEnabled()) f(comp);
    }
  }

  // To the collider's object, and to its body's object when that is another one.
  template <class F>
  static void Send(Collider* c, Rigidbody* body, F&& f) {
    SendTo(c->gameObject, f);
    if (body && body->gameObject != c->gameObject && !body->destroyed()) SendTo(body->gameObject, f);
  }

  static Collision Seen(Collider* other, Rigidbody* otherBody, const Vec3& relVel) {
    Collision col;
    col.collider = other;
    col.rigidbody = otherBody;
    col.gameObject = otherBody ? otherBody->gameObject : other->gameObject;
    col.relativeVelocity = relVel;
    return col;
  }

  void Deliver(std::vector<Event>& events) {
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
          Collision fromA = Seen(e.b, e.bodyB, e.velB - e.velA);
          Collision fromB = Seen(e.a, e.bodyA, e.velA - e.velB);
          fromA.contacts = e.contacts;
          for (ContactPoint cp : e.contacts) {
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

  // -------------------------------------------------------------------------
  // Queries
  // -------------------------------------------------------------------------

  bool Accepts(const btCollisionObject* o, bool hitTriggers) const {
    Rec* r = RecOf(o);
    if (!r) return false;
    if (r->isBody) return !static_cast<BodyRec*>(r)->parts.empty();
    return hitTriggers || !static_cast<ColliderRec*>(r)->trigger();
  }

  struct RayHit {
    ColliderRec* rec;
    float fraction;
    Vec3 normal;
  };

  struct RayCollector : btCollisionWorld::RayResultCallback {
    const Impl* impl;
    bool hitTriggers;
    bool all;
    std::vector<RayHit> hits;
    bool needsCollision(btBroadphaseProxy* p) const override {
      return impl->Accepts(static_cast<const btCollisionObject*>(p->m_clientObject), hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      Rec* rec = RecOf(r.m_collisionObject);
      int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderRec* c = rec ? PartOf(rec, index) : nullptr;
      if (!c) return m_closestHitFraction;
      Vec3 n = normalInWorldSpace ? FromBt(r.m_hitNormalLocal)
                                  : FromBt(r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
      hits.push_back({c, float(r.m_hitFraction), Normalized(n)});
      m_collisionObject = r.m_collisionObject;
      if (all) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      return r.m_hitFraction;
    }
  };

  std::vector<RaycastHit> CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers,
                              bool all) {
    std::vector<RaycastHit> out;
    Vec3 dir = Normalized(direction);
    if (!IsFinite(origin) || dir == Vec3(0) || !(maxDistance > 0)) return out;
    Sync(true);
    float length = std::min(maxDistance, 1e5f);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCollector cb;
    cb.impl = this;
    cb.hitTriggers = hitTriggers;
    cb.all = all;
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.rayTest(from, to, cb);
    // One hit per collider, nearest first.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RayHit& a, const RayHit& b) {
      return a.fraction != b.fraction ? a.fraction < b.fraction : a.rec->id < b.rec->id;
    });
    std::set<uint64_t> seen;
    for (auto& h : cb.hits) {
      if (!seen.insert(h.rec->id).second) continue;
      RaycastHit hit;
      hit.distance = h.fraction * length;
      hit.point = origin + dir * hit.distance;
      hit.normal = h.normal;
      hit.collider = h.rec->c;
      hit.rigidbody = BodyOf(h.rec);
      hit.gameObject = h.rec->c->gameObject;
      hit.transform = hit.rigidbody ? hit.rigidbody->transform : h.rec->c->transform;
      out.push_back(hit);
      if (!all) break;
    }
    return out;
  }

  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, bool hitTriggers) {
    std::vector<Collider*> out;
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
        if (cp.getDistance() > 0) return 0;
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
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    for (auto* r : cb.found) out.push_back(r->c);
    return out;
  }

  void IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (b < a) std::swap(a, b);
    bool was = ignored.count({a, b}) > 0;
    if (was == ignore) return;
    if (ignore)
      ignored.insert({a, b});
    else
      ignored.erase({a, b});
    auto ia = colliderOf.find(a), ib = colliderOf.find(b);
    if (ia == colliderOf.end() || ib == colliderOf.end()) return;
    ColliderRec* x = ia->second;
    ColliderRec* y = ib->second;
    Key key = MakeKey(x, y);
    triggerPairs.erase(key);
    contactPairs.erase(key);
    // The broad phase decides pairs when they first meet: refresh theirs.
    for (const btCollisionObject* o : {ObjectOf(x), ObjectOf(y)})
      if (o) world.refreshBroadphaseProxy(const_cast<btCollisionObject*>(o));
  }

  void ComponentDestroyed(Component* c) {
    if (auto* col = dynamic_cast<Collider*>(c)) {
      Remove(col);
      std::erase_if(ignored, [&](auto& p) { return p.first == col || p.second == col; });
    } else if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
      Remove(rb);
    }
  }
};

// ---------------------------------------------------------------------------
// PhysicsWorld
// ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float step) {
  if (step > 0) impl_->Step(step);
}

void PhysicsWorld::ComponentDestroyed(Component* c) { impl_->ComponentDestroyed(c); }

void PhysicsWorld::SyncTransforms() { impl_->Sync(true); }

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
                           bool hitTriggers) {
  auto hits = impl_->CastRay(origin, direction, maxDistance, hitTriggers, false);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 bool hitTriggers) {
  return impl_->CastRay(origin, direction, maxDistance, hitTriggers, true);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, bool hitTriggers) {
  return impl_->OverlapSphere(center, radius, hitTriggers);
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) { impl_->IgnoreCollision(a, b, ignore); }

bool PhysicsWorld::GetIgnoreCollision(Collider* a, Collider* b) const {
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
