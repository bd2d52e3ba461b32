#pragma once
// The physics world's inner workings, shared by its source files:
//   PhysicsWorld.cpp          the module's public face, the step
//   PhysicsWorldBodies.cpp    registration, sync (scene -> Bullet), forces, writeback
//   PhysicsWorldPairs.cpp     pair rules, trigger and contact detection, callback delivery
//   PhysicsWorldQueries.cpp   ray casts, overlaps, ignored pairs
// Engine-internal: game code never includes this.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Geometry.h"

namespace eng {
namespace physics_detail {
// ---------------------------------------------------------------------------
// Conversions and tuning
// ---------------------------------------------------------------------------

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }
inline glm::mat3 FromBt(const btMatrix3x3& m) {
  glm::mat3 r;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) r[col][row] = m[row][col];
  return r;
}

// Solids closer than this count as touching (a resting ball sits within it).
inline constexpr float kContactOffset = 0.01f;
// A kinematic body whose transform jumps further than this in one step was
// placed, not moved: it doesn't shove what it lands on.
inline constexpr float kTeleportDistance = 1.0f;
inline constexpr float kDefaultMargin = 0.04f;
inline constexpr float kMinSize = 1e-4f;
inline constexpr float kMinMass = 1e-4f;
// A moving ball goes to sleep only once it is this slow (Bullet's own default is 0.8 m/s).
inline constexpr float kSleepLinear = 0.1f;
inline constexpr float kSleepAngular = 0.1f;
inline constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kMask = btBroadphaseProxy::AllFilter;

// Surfaces meet with the average of their bounciness and friction.
inline btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
inline btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Changes whenever the transform or any parent changes or is re-parented.
struct ChainSig {
  uint64_t poses = 0;
  uint64_t parents = 0;
  bool operator==(const ChainSig&) const = default;
};
inline ChainSig Signature(const Transform* t) {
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

inline Params ReadParams(const Collider& c, const Vec3& scale) {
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

// Whether the collider's fields are still those its Bullet side was built
// from (the same answer as ReadParams(c, p.scale) == p, without the copy).
inline bool SameFields(const Collider& c, const Params& p) {
  if (c.isTrigger != p.trigger || c.center != p.center || !(c.material == p.material)) return false;
  switch (p.kind) {
    case ColliderShape::Box: return static_cast<const BoxCollider&>(c).size == p.size;
    case ColliderShape::Sphere: return static_cast<const SphereCollider&>(c).radius == p.radius;
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(c);
      return cap.radius == p.radius && cap.height == p.height && cap.direction == p.direction;
    }
    case ColliderShape::Mesh: return static_cast<const MeshCollider&>(c).revision() == p.meshRevision;
  }
  return false;
}

inline Vec3 AbsV(const Vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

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

// Whether a built collider is as its last sync left it: the same transforms
// (its chain signature `sig` now) and the same fields (a NaN scale never is).
inline bool Unchanged(const ColliderRec& r, const ChainSig& sig) {
  return r.built && sig == r.sig && r.params.scale == r.params.scale && r.c->shape() == r.params.kind &&
         SameFields(*r.c, r.params);
}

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
inline Key MakeKey(const ColliderRec* a, const ColliderRec* b) {
  return a->id < b->id ? Key{a->id, b->id} : Key{b->id, a->id};
}

// Pairs are kept in flat lists sorted by key; a step merges the new list
// with the last one, so kept pairs cost nothing and nothing is allocated once
// the lists have grown to the stage's size.
struct TriggerPair {
  Key key;
  ColliderRec* a;  // lower id
  ColliderRec* b;
};

struct ContactPair {
  Key key;
  ColliderRec* a;  // lower id
  ColliderRec* b;
  // This step's contact points, seen from a: a range of the step's point list.
  uint32_t first = 0, count = 0;
};

// A contact point as read from a manifold, before the points are grouped by pair.
struct RawContact {
  Key key;
  uint32_t seq;  // order of reading: keeps each pair's points in manifold order
  ColliderRec* a;  // lower id
  ColliderRec* b;
  ContactPoint cp;
};

struct Event {
  enum Type { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit } type;
  Collider* a;
  Collider* b;
  Rigidbody* bodyA;
  Rigidbody* bodyB;
  Vec3 velA{0}, velB{0};
  uint32_t first = 0, count = 0;  // contact points (seen from a) in the step's point list
};

}  // namespace physics_detail

// ---------------------------------------------------------------------------
// Impl
// ---------------------------------------------------------------------------

struct PhysicsWorld::Impl {
  using Rec = physics_detail::Rec;
  using ColliderRec = physics_detail::ColliderRec;
  using BodyRec = physics_detail::BodyRec;
  using Params = physics_detail::Params;
  using Key = physics_detail::Key;
  using TriggerPair = physics_detail::TriggerPair;
  using ContactPair = physics_detail::ContactPair;
  using Event = physics_detail::Event;
  using RawContact = physics_detail::RawContact;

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
  std::vector<TriggerPair> triggerPairs;  // overlapping now, by key
  std::vector<ContactPair> contactPairs;  // touching now, by key
  // The step's working lists, kept between steps: cleared and refilled, so a
  // step allocates nothing once they have grown to the stage's size.
  // Bumped whenever a record changes what its Bullet objects, body or role
  // are: lists worked out from them are worked out again.
  uint64_t recordsEpoch = 1;
  // The broad phase's pairs as last read, the trigger candidates they gave, and
  // the built triggers, all kept while the pairs and the records stay the same.
  std::vector<std::pair<const btBroadphaseProxy*, const btBroadphaseProxy*>> keptPairs_;
  std::vector<TriggerPair> broadCandidates_;
  uint64_t broadEpoch_ = 0, triggersEpoch_ = 0;
  std::vector<TriggerPair> candidates_;  // trigger candidates, sorted by key
  std::vector<TriggerPair> rawCandidates_, lastRawCandidates_;  // as found, this step and the last
  std::vector<ColliderRec*> triggers_;
  std::vector<TriggerPair> nowTriggers_;
  std::vector<ContactPair> nowContacts_;
  std::vector<RawContact> rawContacts_;
  std::vector<ContactPoint> points_;  // the step's contact points, grouped by pair
  std::vector<Event> events_;
  Collision seenFromA_, seenFromB_;  // what a contact event's two sides are told
  uint64_t nextId = 1;
  bool topologyDirty = false;
  // True while syncing for a query: Bullet refreshes the bounds of active objects
  // itself during a step, but a query between steps needs them now.
  bool syncingForQuery = false;

  CalculateCombinedCallback savedFriction = gCalculateCombinedFrictionCallback;
  CalculateCombinedCallback savedRestitution = gCalculateCombinedRestitutionCallback;

  explicit Impl(PhysicsWorld& o);
  ~Impl();

  static Rec* RecOf(const btCollisionObject* o) { return o ? static_cast<Rec*>(o->getUserPointer()) : nullptr; }
  static Rec* RecOf(const btBroadphaseProxy* p) {
    return RecOf(static_cast<const btCollisionObject*>(p->m_clientObject));
  }

  // The step (PhysicsWorld.cpp).
  void Step(float step);
  void Moved(btCollisionObject* o);
  void ComponentDestroyed(Component* c);

  // Registration (PhysicsWorldBodies.cpp).
  void Add(Collider* c);
  void Add(Rigidbody* rb);
  void Remove(Collider* c);
  void Remove(Rigidbody* rb);
  void DropPairs(uint64_t id);
  void DropPair(const Key& key);
  void RemoveObject(ColliderRec& r);
  void Detach(ColliderRec& r);
  void Attach(ColliderRec& r, BodyRec* b);
  BodyRec* FindBody(const Collider* c) const;

  // Sync: the scene into Bullet (PhysicsWorldBodies.cpp).
  void Sync(bool forQuery);
  void DropDestroyed();
  void AdoptPending();
  void ApplyMoves();
  void SyncBodySettings(BodyRec& b);
  void SyncCollider(ColliderRec& r, const physics_detail::ChainSig& sig);
  void RelativePose(const ColliderRec& r, const BodyRec& b, Vec3& pos, Quat& rot) const;
  void Build(ColliderRec& r, const Params& p);
  void DropStaleRole(ColliderRec& r);
  std::unique_ptr<btCollisionShape> MakeShape(ColliderRec& r);
  void MakeObject(ColliderRec& r);

  // Bodies and forces (PhysicsWorldBodies.cpp).
  void SyncBody(BodyRec& b);
  void BuildBody(BodyRec& b);
  void SetMassProps(BodyRec& b);
  void SetCcd(BodyRec& b);
  void Integrate(float step);
  void Writeback();

  // Pair rules and detection (PhysicsWorldPairs.cpp).
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
  bool Ignored(const ColliderRec* x, const ColliderRec* y) const;
  bool IgnoredAny(const std::vector<ColliderRec*>& xs, const ColliderRec* y) const;
  bool TriggerPairAllowed(const ColliderRec* x, const ColliderRec* y) const;
  bool PairWanted(const Rec* r0, const Rec* r1) const;
  static bool DynamicPart(const ColliderRec* r);
  static std::span<ColliderRec* const> CollidersOf(Rec* r, ColliderRec*& one);
  bool Overlapping(const ColliderRec* x, const ColliderRec* y);
  const btCollisionObject* ObjectOf(const ColliderRec* r) const;
  bool BulletOverlap(const ColliderRec* x, const ColliderRec* y);
  void Detect(std::vector<Event>& events);
  void CollectTriggerCandidates();
  void FindTouchingTriggers();
  void FindTouchingSolids();
  void ReportTriggerChanges(std::vector<Event>& events);
  void ReportContactChanges(std::vector<Event>& events);
  bool Swept(const ColliderRec* s, const ColliderRec* t) const;
  static ColliderRec* PartOf(Rec* r, int index);
  static Rigidbody* BodyOf(const ColliderRec* r);
  static Vec3 VelocityOf(const ColliderRec* r);

  // Callback delivery (PhysicsWorldPairs.cpp).
  bool Live(const Collider* c) const;
  void Deliver(std::vector<Event>& events);

  // Queries (PhysicsWorldQueries.cpp).
  struct RayHit {
    ColliderRec* rec;
    float fraction;
    Vec3 normal;
  };
  struct RayCollector;
  bool Accepts(const btCollisionObject* o, bool hitTriggers) const;
  void CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers, bool all,
               std::vector<RaycastHit>& out);
  std::vector<RayHit> rayHits_;
  std::vector<RaycastHit> rayOut_;
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, bool hitTriggers);
  void IgnoreCollision(Collider* a, Collider* b, bool ignore);
};

}  // namespace eng
