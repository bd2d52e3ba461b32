/*
 * Ties colliders to the physics world: enabling one registers it there, disabling takes it out,
 * and its box is taken from that world or built afresh. Mesh triangles are checked here before
 * being stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Geometry.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
  // The walk starts at the collider's own object, so an enabled body there wins over a parent's;
  // disabled bodies are passed over.
  for (const Transform* t = transform; t; t = t->parent())
    for (auto* rb : t->gameObject->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  // Zones ask for their box every frame; the physics world usually has it already.
  Bounds b;
  if (PhysicsWorld* w = Engine::Get().FindModule<PhysicsWorld>(); w && w->SyncedBounds(this, b)) return b;
  auto s = physics_detail::MakeWorldShape(*this);
  return {s.lo, s.hi};
}

void Collider::OnEnable() { Engine::Get().GetModule<PhysicsWorld>().Add(this); }

void Collider::OnDisable() {
  if (auto* w = Engine::Get().FindModule<PhysicsWorld>()) w->Remove(this);
}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  // A trailing partial triangle is dropped unchecked: 8 indices keep the first 6.
  size_t whole = indices.size() - indices.size() % 3;
  for (size_t i = 0; i < whole; ++i)
    if (indices[i] >= vertices.size()) {
      log::Warn("MeshCollider on '{}': index {} out of range ({} vertices); mesh left empty",
                gameObject ? gameObject->name : "?", indices[i], vertices.size());
      vertices.clear();
      whole = 0;
      break;
    }
  indices.resize(whole);
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  // Raised for a rejected mesh too, since that empties the stored triangles.
  ++revision_;
}

}  // namespace eng
