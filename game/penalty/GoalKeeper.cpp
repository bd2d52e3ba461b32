/*
 * Drives the keeper through one shot and places him between shots. eventShootBegin arms the dive;
 * each physics step then compares his position with the predicted crossing point, feeds the result
 * to both animators and starts one dive when the time is right. Update watches the animation state
 * and decides which parameters may still change, and the hand reach follows the dive's progress.
 * EventFinishShoot stops the physics work, and reset must run before the next kick to restore the
 * hands and the stance.
 */
#include "game/penalty/GoalKeeper.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/penalty/BallTarget.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeperClone.h"
#include "game/penalty/Operations.h"
#include "game/penalty/Shoot.h"

namespace game {

using eng::Vec3;

namespace {

// Runs the keeper's hand reach in its figure's inverse-kinematics pass.
struct KeeperHands : eng::Component {
  GoalKeeper* keeper = nullptr;
  void OnAnimatorIK(int layer) override {
    if (keeper && !keeper->destroyed()) keeper->OnAnimatorIK(layer);
  }
};

}  // namespace

void GoalKeeper::Awake() {
  share = this;
  if (_animator && _animator->gameObject != gameObject)
    _animator->gameObject->AddComponent<KeeperHands>()->keeper = this;
  ops::Bind("GoalKeeper.reset", [this] { reset(); }, this);
  ops::Bind("GoalKeeper.placeGK", [this] { placeGK(); }, this);
  ops::Bind("GoalKeeper.onAnimEnd_Idle", [this] { onAnimEnd_Idle(); }, this);
  ops::Bind("GoalKeeper.eventShootBegin", [this] { eventShootBegin(); }, this);
}

void GoalKeeper::Start() {
  if (Shoot::share) _ball = Shoot::share->gameObject;
  if (BallTarget::share) _ballTarget = BallTarget::share->gameObject;
  if (GoalKeeperClone::share) _animatorSave = GoalKeeperClone::share->_animator;
  if (_ball) _previousPos = _ball->transform.position();
  _isShootEnd = true;
  subs_.Add(Shoot::EventShoot, [this] { eventShootBegin(); });
  subs_.Add(GoalDetermine::EventFinishShoot, [this](bool g, Area a) { eventShootFinish(g, a); });
}

bool GoalKeeper::InState(std::initializer_list<const char*> names) const {
  if (!_animator) return false;
  const std::string s = _animator->GetCurrentAnimatorStateInfo(0).name;
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

Vec3 GoalKeeper::PlaceFor(Vec3 B, Vec3 L, Vec3 R) const {
  B.y = L.y = R.y = 0;
  const float lb = eng::Distance(L, B);
  const float r = lb > 1e-6f ? eng::Distance(R, B) / lb : 1.0f;
  // By the angle bisector theorem D splits the line between the posts in the ratio of their
  // distances from the ball: L 3 units away and R 6 give r = 2, and D lies a third of the way from
  // L to R.
  const Vec3 D = (R + r * L) / (1 + r);
  const float dz = D.z - B.z;
  // The keeper stands where the line from the ball to D crosses his depth. For a ball at z -10, D
  // at z 0 and a depth of -0.5, t is 0.95; the clamp keeps him between the two.
  const float t = std::abs(dz) > 1e-6f ? eng::Clamp01((_goalKeeperZ - B.z) / dz) : 0.0f;
  Vec3 p = B + t * (D - B);
  p.y = 0;
  return p;
}

void GoalKeeper::placeGK() {
  GoalDetermine* judge = GoalDetermine::share;
  if (!_ball || !judge || !judge->_poleLeft || !judge->_poleRight) return;
  transform->SetPosition(
      PlaceFor(_ball->transform.position(), judge->_poleLeft->transform.position(), judge->_poleRight->transform.position()));
}

void GoalKeeper::reset() {
  _isTouchedTheBall = 1;
  // Marked as jumped so that no dive can start until eventShootBegin clears it.
  _isJumped = true;
  if (_animator) _animator->Play("idle", 0, 0);
  placeGK();
}

void GoalKeeper::EvaluateTarget(Vec3 T, Vec3 K) {
  const float dx = T.x - K.x;
  // With the default limits a target 0.2 to the +x side gives direction 0.75 and distance 0; one
  // 1.4 to the -x side gives direction 0 and distance 0.5. _minDistance must be above 0 and each
  // maximum above its minimum, or these divisions fail.
  _direction = (std::clamp(dx, -_minDistance, _minDistance) + _minDistance) / (2 * _minDistance);
  _distance = (std::clamp(std::abs(dx), _minDistance, _maxDistance) - _minDistance) / (_maxDistance - _minDistance);
  _height = (std::clamp(T.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);
}

void GoalKeeper::FixedUpdate() {
  if (_isShootEnd || !_ball || !_ballTarget) return;
  updateFrame = true;
  const Vec3 T = _ballTarget->transform.position();
  const Vec3 K = transform->position();
  const Vec3 ball = _ball->transform.position();
  if (isEvaluateTarget) EvaluateTarget(T, K);
  if (updateParams && ball.z < 0 && _animator && _animator->enabled()) {
    // The copy gets the same values, so its clip length and hand points match the dive being
    // planned.
    for (eng::Animator* a : {_animator, _animatorSave}) {
      if (!a) continue;
      if (_updateDirection) a->SetFloat("direction", _direction);
      a->SetFloat("distance", _distance);
      if (_isTouchedTheBall == 1) a->SetFloat("height", _height);
    }
  }
  if (_isJumped) return;
  const eng::AnimatorStateInfo clone = _animatorSave ? _animatorSave->GetCurrentAnimatorStateInfo(0)
                                                      : _animator->GetCurrentAnimatorStateInfo(0);
  _jumpDuration = clone.length * _delayFactor;
  auto* body = _ball->GetComponent<eng::Rigidbody>();
  _speedBall = body ? body->velocity().z : 0;
  if (_speedBall <= 0) return;
  _timeLeftForBallToReachEndPoint = (T.z - ball.z) / _speedBall;
  // With a 1 s window and a ball 18 units short at 20 units per second, 0.9 s is left: the dive
  // starts, with _startTime at (1 - 0.9) * 2 = 0.2.
  if (_timeLeftForBallToReachEndPoint < 0 || _timeLeftForBallToReachEndPoint > _jumpDuration) return;
  _isJumped = true;
  _startTime = (_jumpDuration - _timeLeftForBallToReachEndPoint) * _predictFactor;
  lastDive = _distance < 0.1f ? "save center" : "save";
  if (_animator) _animator->Play(lastDive, 0, _startTime);
  isShot = true;
  ++dives;
}

void GoalKeeper::Update() {
  if (!_animator) return;
  if (InState({"idle", "move left", "move right"})) {
    updateParams = true;
    _updateDirection = true;
  } else if (InState({"save", "save center"})) {
    if (isShot) {
      isShot = false;
      trueLength = _animator->GetCurrentAnimatorStateInfo(0).length;
    }
    updateParams = true;
    _updateDirection = false;  // the side is kept once the dive has begun
  } else {
    updateParams = false;
    _updateDirection = false;
  }
}

float GoalKeeper::HitWeight() const {
  if (!_animator || !_ballTarget || !_ball) return 0;
  if (!InState({"save", "save center"})) return 0;
  const Vec3 T = _ballTarget->transform.position();
  if (T.y >= 2.5f) return 0;
  const float t = _animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // Keeps only the fraction, so a normalized time of 1.3 counts as 0.3 on the curve.
  const float progress = t - std::floor(t);
  return unityFreeHitWeight.Evaluate(progress) * float(_isTouchedTheBall) *
         distanceWeight.Evaluate(std::abs(T.z - _ball->transform.position().z));
}

void GoalKeeper::LateUpdate() {
  if (updateFrame) {
    updateFrame = false;
    hitWeight = HitWeight();
  }
}

void GoalKeeper::OnAnimatorIK(int) {
  if (!_animator || !_ballTarget) return;
  hitWeight = HitWeight();
  const Vec3 T = _ballTarget->transform.position();
  _animator->SetIKPosition(eng::AvatarIKGoal::LeftHand, T);
  _animator->SetIKPosition(eng::AvatarIKGoal::RightHand, T);
  // Direction shares the reach between the hands: 0.5 gives each the plain weight, 0.75 gives the
  // left 1.5 times and the right 0.5 times, and 1 leaves the left hand alone.
  _animator->SetIKPositionWeight(eng::AvatarIKGoal::LeftHand, 2 * _direction * hitWeight * _weight);
  _animator->SetIKPositionWeight(eng::AvatarIKGoal::RightHand, 2 * (1 - _direction) * hitWeight * _weight);
}

void GoalKeeper::OnBallContact() {
  // Zero is a factor in HitWeight, so the hands stop reaching, and FixedUpdate leaves the height
  // as it was until reset.
  _isTouchedTheBall = 0;
  if (!_isShootEnd) EventBallHitGK.Raise();
}

void GoalKeeper::WriteState(nlohmann::json& out) const {
  Vec3 p = transform->position();
  out["position"] = {p.x, p.y, p.z};
  out["state"] = _animator ? _animator->GetCurrentAnimatorStateInfo(0).name : "";
  out["_direction"] = _direction;
  out["_distance"] = _distance;
  out["_height"] = _height;
  out["_isJumped"] = _isJumped;
  out["_isShootEnd"] = _isShootEnd;
  out["_isTouchedTheBall"] = _isTouchedTheBall;
  out["_delayFactor"] = _delayFactor;
  out["_jumpDuration"] = _jumpDuration;
  out["dives"] = dives;
  out["lastDive"] = lastDive;
}

}  // namespace game
