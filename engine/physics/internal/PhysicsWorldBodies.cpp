// Registration, syncing the scene into Bullet, building shapes and bodies,
// integrating forces and writing dynamic bodies back to their transforms.
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include "engine/core/Log.h"

namespace eng {

using namespace physics_detail;

// -------------------------------------------------------------------------
// Registration
// -------------------------------------------------------------------------

void PhysicsWorld::Impl::Add(Collider* c) {
  // A component counts as known if it has a record or is still waiting for one, so adding it twice
  // before or after a sync makes one record. Nothing reaches Bullet here; AdoptPending and the
  // rest of Sync do that.
  if (colliderOf.count(c) || std::find(pendingColliders.begin(), pendingColliders.end(), c) != pendingColliders.end())
    return;
  pendingColliders.push_back(c);
}

void PhysicsWorld::Impl::Add(Rigidbody* rb) {
  if (bodyOf.count(rb) || std::find(pendingBodies.begin(), pendingBodies.end(), rb) != pendingBodies.end()) return;
  pendingBodies.push_back(rb);
}

void PhysicsWorld::Impl::Remove(Collider* c) {
  ++recordsEpoch;
  // A collider removed before its first sync has no record yet, so taking it off the waiting list
  // is all there is to do.
  std::erase(pendingColliders, c);
  auto it = colliderOf.find(c);
  if (it == colliderOf.end()) return;
  ColliderRec* r = it->second;
  // The order matters. Detach takes the body out of the world while this collider's shape still
  // exists, since the body's collision shape may be that shape or a compound pointing at it. The
  // record goes last because it owns the shape and the id used by DropPairs.
  Detach(*r);
  RemoveObject(*r);
  DropPairs(r->id);
  colliderOf.erase(it);
  std::erase_if(colliders, [&](auto& p) { return p.get() == r; });
}

void PhysicsWorld::Impl::Remove(Rigidbody* rb) {
  ++recordsEpoch;
  std::erase(pendingBodies, rb);
  auto it = bodyOf.find(rb);
  if (it == bodyOf.end()) return;
  BodyRec* b = it->second;
  if (b->inWorld) world.removeRigidBody(b->body.get());
  b->inWorld = false;
  // Its colliders stay, as scenery (or another body's parts) from the next sync.
  for (auto* s : b->solids) {
    // Clearing built makes SyncCollider run Build for it, which picks its role again. Both lists
    // must be cleared of the body, since their records outlive it and would point at a freed
    // BodyRec.
    s->body = nullptr;
    s->built = false;
  }
  for (auto* s : b->riders) {
    s->body = nullptr;
    s->built = false;
  }
  bodyOf.erase(it);
  // Searched by record rather than by game object, so removing a second body on the same object
  // leaves the first one's entry alone.
  for (auto i = bodyOnObject.begin(); i != bodyOnObject.end(); ++i)
    if (i->second == b) {
      bodyOnObject.erase(i);
      break;
    }
  std::erase_if(bodies, [&](auto& p) { return p.get() == b; });
  // Colliders below this object may now belong to a body higher up the parent chain, so the next
  // sync resolves the owner of each collider again.
  topologyDirty = true;
}

void PhysicsWorld::Impl::DropPairs(uint64_t id) {
  auto has = [&](auto& p) { return p.key.first == id || p.key.second == id; };
  std::erase_if(triggerPairs, has);
  std::erase_if(contactPairs, has);
}

void PhysicsWorld::Impl::DropPair(const Key& key) {
  auto drop = [&](auto& list) {
    // The binary search relies on both pair lists being sorted by key and removes at most one
    // entry from each. A key that is in neither list changes nothing.
    auto it = std::lower_bound(list.begin(), list.end(), key, [](auto& p, const Key& k) { return p.key < k; });
    if (it != list.end() && it->key == key) list.erase(it);
  };
  drop(triggerPairs);
  drop(contactPairs);
}

void PhysicsWorld::Impl::RemoveObject(ColliderRec& r) {
  ++recordsEpoch;
  // The world keeps a plain pointer to the object, so it must be taken out before reset() destroys
  // it.
  if (r.inWorld) world.removeRigidBody(r.object.get());
  r.inWorld = false;
  r.object.reset();
}

// Takes the collider off its body (a body that loses a solid part is rebuilt at the next sync).
void PhysicsWorld::Impl::Detach(ColliderRec& r) {
  ++recordsEpoch;
  BodyRec* b = r.body;
  r.body = nullptr;
  r.child = -1;
  if (!b) return;
  // Both lists are tried, because the collider's trigger flag may have changed since it was
  // attached. A rider has its own Bullet object, so losing one leaves the body's shape as it is
  // and we stop at the next line.
  std::erase(b->riders, &r);
  if (std::erase(b->solids, &r) == 0) return;
  std::erase(b->parts, &r);
  // The body leaves the world at once, as its shape still refers to this collider's. SyncBody sees
  // dirty and puts it back with a new shape.
  if (b->inWorld) world.removeRigidBody(b->body.get());
  b->inWorld = false;
  b->dirty = true;
}

void PhysicsWorld::Impl::Attach(ColliderRec& r, BodyRec* b) {
  ++recordsEpoch;
  r.body = b;
  // With no body the collider stands alone as scenery, and Build gives it an object of its own.
  if (!b) return;
  auto& list = r.params.trigger ? b->riders : b->solids;
  // Kept in id order whatever the order of attaching: 5 joining 3 and 9 gives 3, 5, 9. BuildBody
  // takes the parts in this order and the material from the first, so a rebuilt collider doesn't
  // change either.
  list.insert(std::upper_bound(list.begin(), list.end(), &r,
                               [](ColliderRec* x, ColliderRec* y) { return x->id < y->id; }),
              &r);
  if (!r.params.trigger) {
    if (b->inWorld) world.removeRigidBody(b->body.get());
    b->inWorld = false;
    b->dirty = true;
  }
}

BodyRec* PhysicsWorld::Impl::FindBody(const Collider* c) const {
  // The walk starts at the collider's own object and goes up, so the nearest body wins: a body on
  // a child takes that child's colliders away from a body on the parent.
  for (const Transform* t = c->transform; t; t = t->parent()) {
    auto it = bodyOnObject.find(t->gameObject);
    if (it != bodyOnObject.end()) return it->second;
  }
  return nullptr;
}

// -------------------------------------------------------------------------
// Sync: the scene into Bullet
// -------------------------------------------------------------------------

void PhysicsWorld::Impl::Sync(bool forQuery) {
  syncingForQuery = forQuery;
  // Dropping comes first so that no later step touches a destroyed component, and moves come
  // before colliders so their poses already include them.
  DropDestroyed();
  AdoptPending();
  ApplyMoves();

  // Settings go before the colliders so that a body switching between kinematic and dynamic is
  // already dirty when its parts are looked at. Bodies are built after the colliders, once their
  // solids and shapes are known.
  for (auto& b : bodies) SyncBodySettings(*b);
  for (auto& rp : colliders) {
    ColliderRec& r = *rp;
    ChainSig sig = Signature(r.c->transform);
    // Most colliders neither moved nor changed since the last sync: nothing to do.
    if (!topologyDirty && Unchanged(r, sig)) continue;
    SyncCollider(r, sig);
  }
  topologyDirty = false;
  for (auto& b : bodies) SyncBody(*b);
}

// Destroyed components whose removal waits for the end of the frame leave now.
void PhysicsWorld::Impl::DropDestroyed() {
  // Remove erases the record at i and the next one slides into its place, so the index advances
  // only when nothing was removed.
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
}

// Colliders and bodies enabled since the last sync get their records, in order of arrival.
void PhysicsWorld::Impl::AdoptPending() {
  for (Rigidbody* rb : pendingBodies) {
    // A component can be destroyed while it waits. It is skipped here and leaves with the clear
    // below.
    if (rb->destroyed()) continue;
    auto b = std::make_unique<BodyRec>();
    b->rb = rb;
    b->id = nextId++;
    bodyOf[rb] = b.get();
    // emplace keeps an existing entry, so with two bodies on one object the first adopted is the
    // one FindBody returns.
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
}

// Moves asked of bodies land on their transforms first, so colliders see them.
void PhysicsWorld::Impl::ApplyMoves() {
  // The request flags stay set here. SyncBody reads them to push the pose to Bullet, then clears
  // them.
  for (auto& b : bodies) {
    Rigidbody& rb = *b->rb;
    if (rb.hasMovePosition_) rb.transform->SetPosition(rb.movePosition_);
    if (rb.hasMoveRotation_) rb.transform->SetRotation(rb.moveRotation_);
  }
}

void PhysicsWorld::Impl::SyncBodySettings(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  // An unbuilt body gets its settings from BuildBody later in the same sync, and so does a dirty
  // one below.
  if (!b.built) return;
  if (rb.isKinematic != b.kinematic) {
    // A full rebuild is needed because the role also decides the parts: mesh colliders are left
    // out of a dynamic body but allowed in a kinematic one.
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

void PhysicsWorld::Impl::SyncCollider(ColliderRec& r, const ChainSig& sig) {
  Collider& c = *r.c;
  bool moved = !(sig == r.sig);
  // The owner can change only if bodies or colliders came or went, the record lost its build, or
  // the object was given another parent. Plain movement skips the walk up the parents.
  if (topologyDirty || !r.built || sig.parents != r.sig.parents) {
    BodyRec* b = FindBody(&c);
    if (b != r.body) {
      Detach(r);
      RemoveObject(r);
      r.built = false;
      r.body = b;  // attached properly once its role is known below
    }
  }
  r.sig = sig;
  if (!r.built) {
    // Build reads the current pose itself, so there is nothing left to move afterwards.
    Build(r, ReadParams(c, AbsV(c.transform->lossyScale())));
    return;
  }
  // An unmoved chain has the scale it had at the last build, so the stored one serves.
  Vec3 scale = moved ? AbsV(c.transform->lossyScale()) : r.params.scale;
  if (scale != r.params.scale || c.shape() != r.params.kind || !SameFields(c, r.params)) {
    Build(r, ReadParams(c, scale));
    return;
  }
  if (!moved) return;
  r.geo = physics_detail::MakeWorldShape(c, scale);
  if (r.standalone()) {
    if (!r.object) return;
    if (!r.body && !r.movable) {
      // Scenery moved by its transform: from now on Bullet treats it as a
      // kinematic object, so it pushes balls and meets static triggers.
      r.movable = true;
      // The static or kinematic flag is chosen in MakeObject, so the object is made again. It
      // starts with both of its transforms at the new pose, so this first move gives it no speed;
      // later ones do.
      RemoveObject(r);
      MakeObject(r);
      return;
    }
    // Bullet works out a kinematic object's velocity from the gap between its interpolation
    // transform and its world transform. Small moves leave that gap in place so the object pushes
    // things; a jump beyond kTeleportDistance closes it, or it would hit them at enormous speed.
    btTransform t = Pose(c.transform->TransformPoint(c.center), c.transform->rotation());
    r.object->setWorldTransform(t);
    if ((t.getOrigin() - r.object->getInterpolationWorldTransform().getOrigin()).length() > kTeleportDistance)
      r.object->setInterpolationWorldTransform(t);
    Moved(r.object.get());
    return;
  }
  // A part on a child object: keep its place in the body's compound.
  BodyRec* b = r.body;
  // A dirty body gets fresh child poses in BuildBody, a body using its shape directly has no
  // compound, a part on the body's own object moves with it, and a child of -1 was left out of the
  // shape.
  if (b->dirty || !b->compound || c.gameObject == b->rb->gameObject || r.child < 0) return;
  Vec3 pos;
  Quat rot;
  RelativePose(r, *b, pos, rot);
  // Tolerances above float noise: a body far from the centre spot recomputes this slightly differently.
  if (Distance(pos, r.relPos) > 1e-4f || std::abs(glm::dot(rot, r.relRot)) < 1 - 1e-6f) {
    // The comparison is with the pose last given to Bullet, so slow drift adds up until it passes
    // the tolerance and is then applied. The absolute value in the test is there because q and -q
    // are the same rotation; its limit is a turn of about 0.16 degrees.
    r.relPos = pos;
    r.relRot = rot;
    b->compound->updateChildTransform(r.child, Pose(pos, rot), true);
    if (b->inWorld) Moved(b->body.get());
  }
}

// The result is in world units turned into the body's frame, with no scale divided out, since the
// shapes already have theirs built in. Example: a body at (10, 0, 0) turned 90 degrees about y,
// with a part centred at (10, 0, -2), gives (2, 0, 0).
void PhysicsWorld::Impl::RelativePose(const ColliderRec& r, const BodyRec& b, Vec3& pos, Quat& rot) const {
  const Transform& bt = *b.rb->transform;
  const Transform& ct = *r.c->transform;
  Quat inv = glm::inverse(bt.rotation());
  pos = inv * (ct.TransformPoint(r.c->center) - bt.position());
  rot = inv * ct.rotation();
}

// (Re)builds a collider's shape for its current fields and its role.
// `r.body` holds the body it belongs to (resolved by the caller).
void PhysicsWorld::Impl::Build(ColliderRec& r, const Params& p) {
  ++recordsEpoch;
  // Detach clears r.body, so the owner is kept here for Attach.
  BodyRec* target = r.body;
  Detach(r);
  RemoveObject(r);
  // The new fields must be in place before MakeShape, which sizes the shape from them, and before
  // Attach, which uses the trigger flag to choose between riders and solids.
  r.params = p;
  r.built = true;
  r.geo = physics_detail::MakeWorldShape(*r.c);
  // Starting both poses equal keeps the next sweep from running from where the old shape was.
  r.prevGeo = r.geo;
  r.shape = MakeShape(r);
  Attach(r, target);
  if (r.standalone()) MakeObject(r);
  DropStaleRole(r);
}

// A collider that turned into (or out of) a trigger keeps no pairs of its old kind.
void PhysicsWorld::Impl::DropStaleRole(ColliderRec& r) {
  if (r.trigger())
    std::erase_if(contactPairs, [&](auto& p) { return p.key.first == r.id || p.key.second == r.id; });
  else
    std::erase_if(triggerPairs, [&](auto& p) {
      // A trigger pair needs just one trigger, so a pair with a collider that is still a trigger
      // survives this one turning solid.
      return (p.key.first == r.id || p.key.second == r.id) && !p.a->trigger() && !p.b->trigger();
    });
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::MakeShape(ColliderRec& r) {
  const Params& p = r.params;
  const Vec3& s = p.scale;
  switch (p.kind) {
    case ColliderShape::Box: {
      // Negative sizes or scales are folded to positive and flat ones are raised to kMinSize: size
      // (2, -4, 0) at scale 0.5 gives half extents (0.5, 1, kMinSize).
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
      // Bullet's capsule height leaves out the round caps, so the core segment's length is what it
      // wants. A segment of 1 with radius 0.5 makes a capsule 2 tall.
      float cylinder = Distance(g.p0, g.p1);
      // Out-of-range directions go to the nearest axis: -1 becomes x and 5 becomes z. The default
      // case is y.
      switch (std::clamp(p.direction, 0, 2)) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
      }
    }
    case ColliderShape::Mesh: {
      auto& mesh = static_cast<const MeshCollider&>(*r.c);
      // Bullet reads the vertices and indices through pointers without copying them, so the arrays
      // live in the record and must not change while the shape is in use. The scale is baked into
      // the vertices.
      r.meshArray.reset();
      r.meshVerts.clear();
      r.meshIndices.assign(mesh.indices().begin(), mesh.indices().end());
      for (const Vec3& v : mesh.vertices()) {
        Vec3 w = v * s;
        r.meshVerts.insert(r.meshVerts.end(), {w.x, w.y, w.z});
      }
      // Without one whole triangle there is no shape. MakeObject and BuildBody both skip a
      // collider whose shape is null. Spare indices are dropped by the division below: 7 make 2
      // triangles.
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
void PhysicsWorld::Impl::MakeObject(ColliderRec& r) {
  ++recordsEpoch;
  if (!r.shape) return;
  // Mass 0 and no motion state: the object is never moved by forces, and its pose is set from the
  // transform by this code.
  btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, r.shape.get(), btVector3(0, 0, 0));
  r.object = std::make_unique<btRigidBody>(ci);
  btRigidBody& o = *r.object;
  bool moving = r.body || r.movable;
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (r.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Cast to Rec first, as BuildBody does for bodies, so that the untyped pointer can be read back
  // as a Rec whichever kind of record it is.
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

void PhysicsWorld::Impl::SyncBody(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  // The rebuild also records the current signature, so a body just built returns below unless a
  // move was asked for.
  if (b.dirty || !b.built) BuildBody(b);
  bool move = rb.hasMovePosition_ || rb.hasMoveRotation_;
  rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
  ChainSig sig = Signature(rb.transform);
  if (sig == b.sig && !move) return;
  // Remembered so that the next sync doesn't take this same pose for another move.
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
    // The world-space inertia depends on the rotation, which has just been replaced.
    body.updateInertiaTensor();
    body.activate(true);
    rb.sleeping_ = false;
  }
  if (b.inWorld) Moved(&body);
}

void PhysicsWorld::Impl::BuildBody(BodyRec& b) {
  ++recordsEpoch;
  Rigidbody& rb = *b.rb;
  // Out of the world before its shape is swapped, as Bullet would otherwise hold contacts and
  // bounds for the old one.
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
    // The index is the part's place in the compound, because children are added below in the same
    // order. SyncCollider uses it to move a single child.
    s->child = int(b.parts.size());
    b.parts.push_back(s);
  }
  btCollisionShape* shape = nullptr;
  b.compound.reset();
  // One part centred on the body's own object needs no offset, so its shape is used as it is. That
  // keeps it convex, which SetCcd needs: a ball with centre (0, 0, 0) can be swept, one with
  // centre (0, 0.5, 0) goes into a compound and can't.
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
    // The mass and inertia of 1 are just starting values; SetMassProps below sets the real ones.
    btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, shape, btVector3(1, 1, 1));
    ci.m_linearDamping = ci.m_angularDamping = 0;  // drag is ours (see Integrate)
    b.body = std::make_unique<btRigidBody>(ci);
    b.body->setUserPointer(static_cast<Rec*>(&b));
    // Without this flag, adding the body to the world would give it the world's gravity on top of
    // what Integrate applies.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  } else {
    b.body->setCollisionShape(shape);
  }
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  // The placeholder sphere must not bump into anything; it is there because a Bullet body needs a
  // shape.
  if (b.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.setCollisionFlags(flags);
  body.setGravity(btVector3(0, 0, 0));
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  // A Bullet body has a single friction and bounciness, so the part with the lowest id decides for
  // all of them.
  const PhysicMaterial mat = b.parts.empty() ? PhysicMaterial{} : b.parts[0]->params.material;
  body.setFriction(mat.friction);
  body.setRestitution(mat.bounciness);
  btTransform t = Pose(rb.transform->position(), rb.transform->rotation());
  body.setWorldTransform(t);
  if (!b.built) body.setInterpolationWorldTransform(t);
  b.sig = Signature(rb.transform);
  // Must follow the shape and the pose: the inertia is computed from the shape and turned by the
  // rotation.
  SetMassProps(b);
  b.freeze = rb.freezeRotation;
  body.setAngularFactor(b.freeze ? 0 : 1);
  SetCcd(b);
  if (b.kinematic) {
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Forced, because setActivationState is ignored on a body that is in DISABLE_DEACTIVATION, as
    // one that was kinematic until now is.
    body.forceActivationState(rb.sleeping_ ? ISLAND_SLEEPING : ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  // The component's velocities are put back, so a rebuild in mid-flight doesn't stop the body.
  body.setLinearVelocity(b.kinematic ? btVector3(0, 0, 0) : ToBt(rb.velocity_));
  body.setAngularVelocity(b.kinematic ? btVector3(0, 0, 0) : ToBt(rb.angularVelocity_));
  world.addRigidBody(&body, kGroup, kMask);
  b.inWorld = true;
  b.built = true;
  b.dirty = false;
}

void PhysicsWorld::Impl::SetMassProps(BodyRec& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  if (b.kinematic) {
    // Zero mass means infinite to Bullet, so contacts can't push a kinematic body.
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
  // The component keeps its own copy of the world inverse inertia, renewed here and after each
  // step in which the body moved or stayed dynamic.
  rb.invInertiaWorld_ = FromBt(body.getInvInertiaTensorWorld());
  rb.hasInertia_ = !b.kinematic;
}

void PhysicsWorld::Impl::SetCcd(BodyRec& b) {
  b.ccd = b.rb->collisionDetection;
  btRigidBody& body = *b.body;
  bool on = b.ccd == CollisionDetectionMode::Continuous && body.getCollisionShape()->isConvex() &&
            !b.parts.empty();
  if (b.ccd == CollisionDetectionMode::Continuous && !on && !b.parts.empty())
    log::Warn("Rigidbody '{}': continuous collision needs a single centred collider; solids use discrete",
              b.rb->gameObject->name);
  // Taken from the first part, which is the sole one when sweeping is on. An inscribed radius of
  // 0.2 gives a threshold of 0.1 and a swept sphere of 0.18; zeros turn sweeping off.
  float r = b.parts.empty() ? 0 : b.parts[0]->geo.inscribed();
  // Sweeps start once it moves more than half its radius in a step.
  body.setCcdMotionThreshold(on ? 0.5f * r : 0);
  body.setCcdSweptSphereRadius(on ? 0.9f * r : 0);
}

// Forces, gravity and drag, written by hand so the numbers are exactly the
// documented ones: v += (F/m + a + g) * step, then v *= 1 / (1 + drag * step).
void PhysicsWorld::Impl::Integrate(float step) {
  const Vec3 g = owner.gravity;
  for (auto& bp : bodies) {
    BodyRec& b = *bp;
    Rigidbody& rb = *b.rb;
    if (!b.built) continue;
    if (b.kinematic) {
      // Forces given to a kinematic body are discarded, or they would all act at once when it
      // turns dynamic.
      rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.pendingAngularImpulse_ = Vec3(0);
      rb.sleepRequest_ = rb.wakeRequest_ = false;
      continue;
    }
    // Where its parts were before the step: only a dynamic body's path is swept
    // (a body turned dynamic is so before this point of its first dynamic step).
    for (auto* s : b.parts) s->prevGeo = s->geo;
    btRigidBody& body = *b.body;
    // Sleep is handled before wake, so a body asked for both in one step ends up awake.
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
    // Force is divided by mass and acceleration is not: with mass 2 and a step of 0.02, a force of
    // 10 adds 0.1 and an acceleration of 10 adds 0.2. Negative drag counts as none, so it can't
    // speed the body up.
    Vec3 v = rb.velocity_ + (rb.force_ / b.mass + rb.acceleration_ + (rb.useGravity ? g : Vec3(0))) * step;
    v *= 1.0f / (1.0f + std::max(rb.drag, 0.0f) * step);
    // The pending impulse is a change already complete, so unlike torque it isn't multiplied by
    // the step.
    Vec3 w = rb.angularVelocity_ + invI * rb.pendingAngularImpulse_ +
             (invI * rb.torque_ + rb.angularAcceleration_) * step;
    w *= 1.0f / (1.0f + std::max(rb.angularDrag, 0.0f) * step);
    // Limited after drag, so the limit applies to the speed Bullet receives. A negative limit
    // counts as 0 and stops the spin.
    w = ClampMagnitude(w, std::max(rb.maxAngularVelocity, 0.0f));
    if (b.freeze) w = Vec3(0);
    rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.pendingAngularImpulse_ = Vec3(0);
    rb.velocity_ = v;
    rb.angularVelocity_ = w;
    // The velocity going into the step, before Bullet's contacts change it.
    b.preVelocity = v;
    body.setLinearVelocity(ToBt(v));
    body.setAngularVelocity(ToBt(w));
  }
}

void PhysicsWorld::Impl::Writeback() {
  for (auto& bp : bodies) {
    BodyRec& b = *bp;
    Rigidbody& rb = *b.rb;
    if (!b.built) continue;
    btRigidBody& body = *b.body;
    if (b.kinematic) {
      // Bullet derived this from the poses it was given. A kinematic body's transform is the
      // source of its motion, so nothing is written back to it.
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
    // A body that didn't move leaves its transform untouched, so its signature and its colliders'
    // stay valid too.
    if (p == tr.position() && q == tr.rotation()) continue;
    tr.SetPosition(p);
    tr.SetRotation(q);
    // Without the new signature, the next SyncBody would take Bullet's own motion for a move by
    // the game, reset the interpolation pose and wake the body.
    b.sig = Signature(&tr);
    // Bullet last boxed it before it moved; queries after the step need it here.
    world.updateSingleAabb(&body);
    // Its colliders went with it (their scale is the one this step's sync found).
    for (auto* s : b.solids) {
      // The same for the colliders: with a matching signature the next sync can skip them.
      s->sig = Signature(s->c->transform);
      s->geo = physics_detail::MakeWorldShape(*s->c, s->params.scale);
    }
    for (auto* s : b.riders) {
      s->sig = Signature(s->c->transform);
      s->geo = physics_detail::MakeWorldShape(*s->c, s->params.scale);
      if (s->object) {
        // A rider's object isn't part of the body's shape, so it has to be carried along by hand,
        // and its bounds are renewed for queries made before the next sync.
        s->object->setWorldTransform(Pose(s->c->transform->TransformPoint(s->c->center), s->c->transform->rotation()));
        world.updateSingleAabb(s->object.get());
      }
    }
  }
}

}  // namespace eng
