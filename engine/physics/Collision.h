#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other side of a contact, seen
// from the component being called. Built by PhysicsWorld after each step.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0, 0, 0};
  // Points from the other collider towards this one (the way this side is pushed).
  Vec3 normal{0, 1, 0};
  float separation = 0;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other body's object (its collider's when it has no body)
  Rigidbody* rigidbody = nullptr;    // the other body, or null for a static collider
  // The other side's velocity minus this side's, as they met (before the step's response).
  Vec3 relativeVelocity{0, 0, 0};
  std::vector<ContactPoint> contacts;  // empty in OnCollisionExit
};

}  // namespace eng
