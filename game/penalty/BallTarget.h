#pragma once
// BallTarget: predicts where the flying ball will cross the keeper's line.
// Every physics step of a live shot it extends the ball's path straight along
// its velocity to the keeper plane (through `_endPoint`, its up axis the
// normal) and moves its marker there; the keeper reads the marker.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

class BallTarget : public eng::Component {
 public:
  static inline eng::Ref<BallTarget> share;
  eng::GameObject* _ball = nullptr;                // scene-set
  eng::Rigidbody* _ballRigidBody = nullptr;
  eng::GameObject* _ballTarget = nullptr;          // scene-set: the predicted crossing point
  eng::GameObject* _ballTargetPrevious = nullptr;  // scene-set: follows the ball
  eng::GameObject* _endPoint = nullptr;            // scene-set: the keeper plane
  eng::Vec3 _previousPos{0, 0, 0};
  bool _isShoot = false;

  void event_shoot() { _isShoot = true; }
  void shootFinish(bool, Area) { _isShoot = false; }
  // The crossing point for a ball at `pos` moving with `vel` (what the marker shows).
  eng::Vec3 Predict(eng::Vec3 pos, eng::Vec3 vel) const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  Subscriptions subs_;
};

}  // namespace game
