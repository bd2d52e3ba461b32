#pragma once
// Collision shapes. A collider on an object with a Rigidbody (or under one in
// the hierarchy) is part of that body; without one it is static scenery, which
// may still be moved by its transform. A trigger collider never pushes: it
// reports OnTriggerEnter/Exit to the components of both objects instead.
// The object's tag identifies it to the other side (other->CompareTag("Ball")).
// Shape fields may be changed at any time; the physics world picks the change
// up at the next step. A disabled collider or an inactive object takes no part.
//
// Sizes are in the object's local space, scaled by the transform's lossyScale.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace eng {

class Rigidbody;

// Surface response. Two touching surfaces use the average of their values.
struct PhysicMaterial {
  float bounciness = 0;  // 0 = no bounce, 1 = keeps all its speed
  float friction = 0.6f;
  bool operator==(const PhysicMaterial&) const = default;
};

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0, 0, 0};  // shape centre in the object's local space
  PhysicMaterial material;

  ColliderShape shape() const { return shape_; }
  // The enabled body this collider belongs to (on its object or the nearest parent), or null.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape as it stands now.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(ColliderShape s) : shape_(s) {}

 private:
  ColliderShape shape_;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}
  Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}
  float radius = 0.5f;
};

// Upright along `direction` (0 = x, 1 = y, 2 = z); `height` is the whole length, caps included.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  float radius = 0.5f;
  float height = 2;
  int direction = 1;
};

// A static triangle mesh (goal nets). It can't be part of a moving (dynamic) body;
// on a dynamic body it is left out with a logged warning.
class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(ColliderShape::Mesh) {}
  void SetTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  unsigned revision() const { return revision_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
  unsigned revision_ = 0;
};

}  // namespace eng
