#pragma once
// A simulated body. Dynamic bodies are moved by the physics step (gravity,
// forces, contacts) and written back to their transform; kinematic bodies
// follow their transform (or MovePosition) and push dynamic ones. The body's
// shape is every non-trigger collider on its object and on child objects that
// have no body of their own.
//
// Forces (ForceMode):
//   Force          velocity changes by F * step / mass at the next physics step
//   Acceleration   velocity changes by a * step at the next step
//   Impulse        velocity changes by F / mass at once
//   VelocityChange velocity changes by F at once
// A force added once (say in Update) acts at one step only. Drag damps the
// velocity each step by 1 / (1 + drag * step), after forces and gravity.
// Kinematic bodies ignore forces. Any force or velocity change wakes a sleeping body.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
// Continuous bodies (the ball) never tunnel through solids and never skip a
// trigger, however fast they go: the step checks the path they swept.
enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;            // linear damping, 1/s
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  // turning it on stops the body (velocity and spin become zero)
  bool freezeRotation = false;
  CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
  float maxAngularVelocity = 7;  // rad/s

  // Metres per second. For a kinematic body, how fast its transform moved in the last step.
  Vec3 velocity() const { return isKinematic ? kinematicVelocity_ : velocity_; }
  void SetVelocity(const Vec3& v);
  // Radians per second about the axis.
  Vec3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vec3& w);

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const { return sleeping_; }

  // Kinematic: moves there during the next step (pushing what is in the way).
  // Dynamic: teleports there at the next step.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  Vec3 position() const;
  Quat rotation() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Wake() { wakeRequest_ = true; sleeping_ = false; }

  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 kinematicVelocity_{0, 0, 0};
  // Sums waiting for the next step.
  Vec3 force_{0, 0, 0};
  Vec3 acceleration_{0, 0, 0};
  Vec3 torque_{0, 0, 0};
  Vec3 angularAcceleration_{0, 0, 0};
  Vec3 pendingAngularImpulse_{0, 0, 0};  // torque impulses given before the body had a shape
  // World inverse inertia, kept by the physics world after each step.
  glm::mat3 invInertiaWorld_{0.0f};
  bool hasInertia_ = false;
  bool sleeping_ = false;
  bool sleepRequest_ = false;
  bool wakeRequest_ = false;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vec3 movePosition_{0, 0, 0};
  Quat moveRotation_{1, 0, 0, 0};
};

}  // namespace eng
