#pragma once
// GoalKeeper: the shoot-out keeper's brain, in both roles. While a shot is
// live it turns the predicted crossing point into the animator's "direction",
// "distance" and "height", starts the dive once the ball is within the dive
// window of the crossing point (a late start begins further into the dive),
// reaches the hands for the crossing point during the dive, and before every
// kick stands on the bisector of the angle the ball sees the posts under.
//
// Needs: its animator (on the figure's model), the hidden reference copy's
// animator, the predictor's marker, the reach curves. Hitboxes on the
// figure's bones (KeeperHitbox) report the ball touching the keeper.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class Animator;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

class GoalKeeper : public eng::Component {
 public:
  static inline eng::Ref<GoalKeeper> share;
  static inline eng::Notification<> EventBallHitGK;

  eng::GameObject* _ball = nullptr;
  eng::GameObject* _ballTarget = nullptr;
  eng::Animator* _animator = nullptr;      // scene-set: the keeper's animator
  eng::Animator* _animatorSave = nullptr;  // the reference copy's
  float _weight = 1;
  Curve unityFreeHitWeight;  // scene-set: hand reach over the dive's progress
  Curve distanceWeight;      // scene-set: hand reach over the ball's remaining depth
  float hitWeight = 0;
  float _direction = 0.5f, _distance = 0, _height = 0;
  float _minDistance = 0.4f, _maxDistance = 2.4f;
  float _minHeight = 0.3f, _maxHeight = 1.8f;
  float _predictFactor = 2;
  float _delayFactor = 1;
  float _goalKeeperZ = -0.5f;
  float _speedBall = 0;
  float _jumpDuration = 1;
  float _timeLeftForBallToReachEndPoint = 0;
  float _startTime = 0;
  bool _isJumped = true;
  bool isShot = false;
  float trueLength = 0;
  bool isEvaluateTarget = true, updateParams = true, _updateDirection = true, updateFrame = false;
  bool _isShootEnd = true;
  int _isTouchedTheBall = 1;
  eng::Vec3 _previousPos{0, 0, 0};

  void reset();
  void placeGK();
  void onAnimEnd_Idle() { reset(); }
  void eventShootBegin() {
    _isJumped = false;
    _isShootEnd = false;
  }
  void eventShootFinish(bool, Area) { _isShootEnd = true; }
  // The spot on the bisector of the angle the ball sees the posts under, at the keeper's depth.
  eng::Vec3 PlaceFor(eng::Vec3 ball, eng::Vec3 leftPost, eng::Vec3 rightPost) const;
  // The animation parameters for a crossing point `t` seen by a keeper at `k`.
  void EvaluateTarget(eng::Vec3 t, eng::Vec3 k);
  float HitWeight() const;
  // A hitbox of the figure met the ball.
  void OnBallContact();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { subs_.Clear(); }
  void OnAnimatorIK(int layer) override;

  const char* StateName() const override { return "GoalKeeper"; }
  void WriteState(nlohmann::json& out) const override;

  int dives = 0;
  std::string lastDive;

 private:
  bool InState(std::initializer_list<const char*> names) const;
  Subscriptions subs_;
};

}  // namespace game
