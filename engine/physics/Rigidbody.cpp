/*
 * Collects what game code asks of a body until the physics step picks it up. Forces and
 * accelerations are summed, impulses and velocity changes alter the stored velocities at once, and
 * sleep, wake and move requests are left as flags. Nothing here touches Bullet directly.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void Rigidbody::SetVelocity(const Vec3& v) {
  if (!IsFinite(v)) {
    log::Warn("Rigidbody '{}': velocity is not finite; ignored", name());
    return;
  }
  velocity_ = v;
  Wake();
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (!IsFinite(w)) {
    log::Warn("Rigidbody '{}': angular velocity is not finite; ignored", name());
    return;
  }
  angularVelocity_ = w;
  Wake();
}

void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
  if (isKinematic) return;
  if (!IsFinite(f)) {
    log::Warn("Rigidbody '{}': force is not finite; ignored", name());
    return;
  }
  switch (mode) {
    case ForceMode::Force: force_ += f; break;
    case ForceMode::Acceleration: acceleration_ += f; break;
    // The floor on mass keeps a zero or negative mass from dividing by zero or reversing the push.
    // An impulse of 10 on a mass of 2 adds 5 m/s.
    case ForceMode::Impulse: velocity_ += f / std::max(mass, 1e-4f); break;
    case ForceMode::VelocityChange: velocity_ += f; break;
  }
  Wake();
}

void Rigidbody::AddTorque(const Vec3& t, ForceMode mode) {
  if (isKinematic || freezeRotation) return;
  if (!IsFinite(t)) {
    log::Warn("Rigidbody '{}': torque is not finite; ignored", name());
    return;
  }
  switch (mode) {
    case ForceMode::Force: torque_ += t; break;
    case ForceMode::Acceleration: angularAcceleration_ += t; break;
    case ForceMode::Impulse:
      // Without an inertia the impulse cannot be turned into spin yet, so it is kept aside instead
      // of being lost.
      if (hasInertia_)
        angularVelocity_ += invInertiaWorld_ * t;
      else
        pendingAngularImpulse_ += t;
      break;
    case ForceMode::VelocityChange: angularVelocity_ += t; break;
  }
  Wake();
}

void Rigidbody::AddForceAtPosition(const Vec3& f, const Vec3& p, ForceMode mode) {
  AddForce(f, mode);
  // The lever arm starts at the transform's position, so a force whose line passes through that
  // point adds no spin.
  AddTorque(glm::cross(p - position(), f), mode);
}

void Rigidbody::Sleep() {
  sleeping_ = true;
  sleepRequest_ = true;
  wakeRequest_ = false;
  velocity_ = angularVelocity_ = Vec3(0);
}

void Rigidbody::WakeUp() {
  Wake();
  // Wake() leaves sleepRequest_ alone, so an earlier Sleep() has to be cancelled here.
  sleepRequest_ = false;
}

void Rigidbody::MovePosition(const Vec3& p) {
  movePosition_ = p;
  hasMovePosition_ = true;
  Wake();
}

void Rigidbody::MoveRotation(const Quat& q) {
  moveRotation_ = glm::normalize(q);
  hasMoveRotation_ = true;
  Wake();
}

Vec3 Rigidbody::position() const { return transform->position(); }
Quat Rigidbody::rotation() const { return transform->rotation(); }

void Rigidbody::OnEnable() { Engine::Get().GetModule<PhysicsWorld>().Add(this); }

void Rigidbody::OnDisable() {
  if (auto* w = Engine::Get().FindModule<PhysicsWorld>()) w->Remove(this);
}

}  // namespace eng
