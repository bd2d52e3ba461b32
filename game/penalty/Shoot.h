#pragma once
// Shoot: the penalty ball. Turns the player's swipe into a kick (an upward
// swipe, long enough, whose point under the finger has left the ball on the
// screen), lets the finger bend the ball while it is still far from the goal,
// holds the ball's forward speed while the shot is live, and puts the ball on
// the spot at every turn. It announces the shot and the new turn to the rest
// of the shoot-out through its static notifications.
//
// Needs on its object: a Rigidbody and a collider tagged "Ball". The shooting
// frame (`_ballParent`) is an object at the goal centre turned at every turn
// so its forward axis points from the ball to the goal; speeds are composed
// in it (x sideways, y up, z toward the goal). In the shoot-out the ball
// carries the computer-shooter variant, ShootAI.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class Camera;
class GameObject;
class Rigidbody;
class TrailRenderer;
}  // namespace eng

namespace game {

class PaneltyGamePlay;

class Shoot : public eng::Component {
 public:
  PaneltyGamePlay* paneltyGamePlay = nullptr;  // scene-set
  float _ballControlLimit = 0;                 // scene-set: bending lasts while ball z < -this
  eng::GameObject* _ballTarget = nullptr;      // scene-set: the keeper's target marker
  eng::Vec2 beginPos{0, 0};
  bool _isShoot = false;
  float minDistance = 100;
  eng::Rigidbody* _ball = nullptr;             // scene-set
  float factorUp = 0.012f, factorDown = 0.003f, factorLeftRight = 0.025f;
  float factorLeftRightMultiply = 0.8f;
  float _zVelocity = 24;
  eng::Camera* _mainCam = nullptr;
  float factorUpConstant = 16.32f, factorDownConstant = 5.76f, factorLeftRightConstant = 15.04f;
  eng::GameObject* _ballShadow = nullptr;      // scene-set
  float _speedMin = 18, _speedMax = 30;
  float _distanceMinZ = 16.5f, _distanceMaxZ = 35;
  bool _isShooting = true;
  bool _canControlBall = false;                // scene-set before the first turn
  eng::GameObject* _cachedTrans = nullptr;
  bool _enableTouch = true;                    // scene-set
  float screenWidth = 0, screenHeight = 0;
  eng::Vec2 _prePos{0, 0}, _curPos{0, 0};
  eng::GameObject* _ballParent = nullptr;      // scene-set: the shooting frame
  eng::RaycastHit _hit;
  bool _isInTutorial = false;                  // scene-set
  eng::Vec3 ballVelocity{0, 0, 0};
  float _ballPostitionZ = -22, _ballPostitionX = 0;
  eng::TrailRenderer* _effect = nullptr;       // scene-set

  static inline eng::Ref<Shoot> share;
  static inline eng::Notification<> EventShoot;
  static inline eng::Notification<float> EventChangeSpeedZ;
  static inline eng::Notification<float> EventChangeBallZ;
  static inline eng::Notification<float> EventChangeBallX;
  static inline eng::Notification<float> EventChangeBallLimit;
  static inline eng::Notification<const eng::Collision&> EventOnCollisionEnter;
  static inline eng::Notification<> EventDidPrepareNewTurn;

  float BallPositionX() const { return _ballPostitionX; }
  void SetBallPositionX(float x) { _ballPostitionX = x; }
  float BallPositionZ() const { return _ballPostitionZ; }
  void SetBallPositionZ(float z) { _ballPostitionZ = z; }

  // The turn reset: the ball on the spot (x, z), ready for a new kick.
  virtual void reset(float x, float z);
  // Clears the computer-shot flag (the computer shooter has one).
  virtual void reset() {}
  void goalEvent(bool isGoal, Area area);
  void calculateFactors();
  void enableTouch() { _enableTouch = true; }
  void disableTouch();
  // One pointer move while the finger is down: may kick, or bend a kicked ball.
  void mouseMove(eng::Vec2 pos);

  // The screen point (pixels, origin bottom-left) whose swipe sends the ball
  // toward goal-line x `x`, found by casting the swipe's own ray.
  eng::Vec2 AimPoint(float x) const;
  // How far up the screen a swipe must go to lift the ball to height `y` at the goal line.
  float SwipeHeightFor(float y) const;
  // A kick at (x, y) on the goal line through the swipe's own rules (the keys and a controller).
  void KickToward(float x, float y);

  // Velocities between world axes and the shooting frame.
  eng::Vec3 ToFrame(const eng::Vec3& world) const;
  eng::Vec3 FromFrame(const eng::Vec3& local) const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const eng::Collision& c) override;

  const char* StateName() const override { return "Shoot"; }
  void WriteState(nlohmann::json& out) const override;

  // Automation figures: kicks by swipe, and the last swipe that kicked.
  int swipeKicks = 0;
  eng::Vec2 lastSwipe{0, 0};

 protected:
  // The swipe input of one frame (runs only while the player is the shooter).
  void SwipeInput();
  Subscriptions subs_;

 private:
  bool disableAtEnd_ = false;
};

}  // namespace game
