/*
 * Keeps a marker at the ball's expected crossing point between the shoot event and the finish
 * event, which raise and lower _isShoot. FixedUpdate feeds the ball's current position and
 * velocity to Predict, which changes no state.
 */
#include "game/penalty/BallTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/Shoot.h"

namespace game {

using eng::Vec3;

void BallTarget::Awake() { share = this; }

void BallTarget::Start() {
  if (_ball) _ballRigidBody = _ball->GetComponent<eng::Rigidbody>();
  subs_.Add(Shoot::EventShoot, [this] { event_shoot(); });
  subs_.Add(GoalDetermine::EventFinishShoot, [this](bool g, Area a) { shootFinish(g, a); });
}

Vec3 BallTarget::Predict(Vec3 pos, Vec3 vel) const {
  // A ball almost at rest has no usable direction to normalize, so the origin is returned.
  if (eng::SqrMagnitude(vel) <= 0.001f) return {0, 0, 0};
  const Vec3 planePoint = _endPoint ? _endPoint->transform.position() : Vec3(0);
  const Vec3 n = _endPoint ? _endPoint->transform.up() : eng::vec3::back;
  const Vec3 dir = eng::Normalized(vel);
  const float denom = glm::dot(n, dir);
  if (std::abs(denom) < 1e-6f) return {pos.x, pos.y, planePoint.z};  // flying parallel to the line
  // The normal's sign cancels out. From (0, 1, -11) with velocity (8, 1, 11) and the plane at z =
  // 0, the hit is (8, 2, 0), which the clamp turns into (5, 2, 0).
  const float t = glm::dot(planePoint - pos, n) / denom;  // points behind the ball count too
  Vec3 hit = pos + dir * t;
  hit.x = std::clamp(hit.x, -5.0f, 5.0f);
  hit.y = std::clamp(hit.y, 0.0f, 3.0f);
  return hit;
}

void BallTarget::FixedUpdate() {
  if (!_isShoot || !_ball || !_ballRigidBody) return;
  const Vec3 pos = _ball->transform.position();
  if (_ballTarget) _ballTarget->transform.SetPosition(Predict(pos, _ballRigidBody->velocity()));
  _previousPos = pos;
  if (_ballTargetPrevious) _ballTargetPrevious->transform.SetPosition(pos);
}

}  // namespace game
