/*
 * Moves the keeper's body sideways: a walk before the dive, a flight during it and a short drift
 * after it. While _isShoot is set, Update reads the animation state, renews the plan through
 * calculateFlyingDistance, slides x from beginX to endX along _curve, and leaves the rest to
 * moveAfterSave. The computer steers the walk from the plan, while the player's calls set the same
 * "move" value. The plan needs GoalKeeper's target and direction and the copy's measured reach.
 */
#include "game/penalty/GoalKeeperHorizontalFly.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/GoalKeeperClone.h"
#include "game/penalty/GoalKeeperLevel.h"
#include "game/penalty/Operations.h"
#include "game/penalty/Shoot.h"

namespace game {

void GoalKeeperHorizontalFly::Awake() {
  share = this;
  ops::Bind("GoalKeeperHorizontalFly.MoveGKToLeft", [this] { MoveGKToLeft(); }, this);
  ops::Bind("GoalKeeperHorizontalFly.MoveGKToRight", [this] { MoveGKToRight(); }, this);
  ops::Bind("GoalKeeperHorizontalFly.reset", [this] { reset(); }, this);
  ops::Bind("GoalKeeperHorizontalFly.calculateFlyingDistance", [this] { calculateFlyingDistance(); }, this);
  ops::BindFloat("GoalKeeperHorizontalFly.setFlyDistance", [this](float d) { setFlyDistance(d); }, this);
  ops::BindBool("GoalKeeperHorizontalFly.IsAIControl", [this](bool v) { SetIsAIControl(v); }, this);
}

void GoalKeeperHorizontalFly::Start() {
  _goalKeeper = GetComponent<GoalKeeper>();
  if (!_animator && _goalKeeper) _animator = _goalKeeper->_animator;
  setFlyDistance(0.5f);
  subs_.Add(Shoot::EventShoot, [this] { eventShoot(); });
  subs_.Add(GoalDetermine::EventFinishShoot, [this](bool g, Area a) { finishShoot(g, a); });
  StartCoroutine(TakeComputerControl());
}

eng::Routine GoalKeeperHorizontalFly::TakeComputerControl() {
  co_await eng::NextFrame();
  SetIsAIControl(true);
}

void GoalKeeperHorizontalFly::SetIsAIControl(bool value) {
  _isAIControl = value;
  if (GoalKeeperLevel* lv = GoalKeeperLevel::share) {
    if (value) lv->setLevel(lv->_previousLevel);
    else lv->setLevel(13);
  }
  EventChangeIsAIControl.Raise(value);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() {
  if (_animator) _animator->SetInteger("move", -1);
}
void GoalKeeperHorizontalFly::MoveGKToRight() {
  if (_animator) _animator->SetInteger("move", 1);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
  _deltaDistance = distance;
  EventChangeFlyDistance.Raise(distance * 0.25f);
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
  GoalKeeper* gk = _goalKeeper;
  if (!gk || !gk->_ballTarget) return;
  const float tx = gk->_ballTarget->transform.position().x;
  const float kx = transform->position().x;
  const float dx = tx - kx;
  _sign = dx >= 0 ? 1.0f : -1.0f;
  GoalKeeperClone* clone = GoalKeeperClone::share;
  // Direction 0 is a target well to the -x side, where the right hand leads; any other value uses
  // the left hand's reach.
  const float near = !clone ? 1.2f : gk->_direction == 0 ? clone->nearDistanceRight : clone->nearDistanceLeft;
  if (_isAIControl && _animator) {
    // The walk is cleared first and asked for only when the target is out of easy reach: beyond
    // 1.35 with near 1.2 and _deltaDistance 0.5. A target on the +x side needs -1, hence the
    // flipped sign.
    _animator->SetInteger("move", 0);
    if (std::abs(dx) > near + 0.3f * _deltaDistance) _animator->SetInteger("move", int(-_sign));
  }
  // The body flies only what the arms do not cover. With near 1.2 and _deltaDistance 0.5, a target
  // 2 away gives 1.7 - 1.2 = 0.5; one 0.8 away gives -0.4, so the body shifts back from it.
  deltaX = std::clamp(std::abs(dx), 0.0f, near + _deltaDistance) - near;
  beginX = kx;
  endX = kx + deltaX * _sign;
  _postSaveMoveSpeed = 2 * deltaX;
}

void GoalKeeperHorizontalFly::moveAfterSave() {
  const float dt = eng::Time::deltaTime;
  _postSaveMoveDurationDeltaTime += dt;
  if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
    _postSaveMoveDurationDeltaTime = 0;
    justFinishSaving = false;
    _isShoot = false;
  }
  eng::Vec3 p = transform->position();
  // Sign and speed come from the last plan, so a deltaX of 0.5 drifts on at 1 unit per second.
  p.x += dt * _postSaveMoveSpeed * _sign;
  transform->SetPosition(p);
}

void GoalKeeperHorizontalFly::Update() {
  if (!_animator) return;
  const eng::AnimatorStateInfo s = _animator->GetCurrentAnimatorStateInfo(0);
  const bool standing = s.name == "idle" || s.name == "move left" || s.name == "move right";
  if (_isShoot) {
    if (standing) {
      calculateFlyingDistance();  // the plan follows the ball until the dive starts
    } else if (s.name == "save") {
      // Only with _superGoalKeeper is the plan renewed in mid-dive, and just in the first half of
      // the clip; otherwise the one made while standing holds.
      if (s.normalizedTime < 0.5f && _superGoalKeeper) calculateFlyingDistance();
      normalizedTime = s.normalizedTime;
      valX = beginX + (endX - beginX) * _curve.Evaluate(normalizedTime);
      eng::Vec3 p = transform->position();
      transform->SetPosition({valX, p.y, p.z});
      isSaving = true;
      justFinishSaving = false;
    } else {
      isSaving = false;
    }
    if (previousIsSaving && !isSaving) {
      justFinishSaving = true;
      previousIsSaving = false;
    } else {
      previousIsSaving = isSaving;
    }
  }
  if (!_isShoot && _isAIControl && _animator->enabled()) _animator->SetInteger("move", 0);
  if (justFinishSaving) moveAfterSave();
  // "move" keeps its last value, so the player's walk has to be stopped here once no touch or
  // device holds it.
  if (!_isAIControl && standing && eng::Input::touchCount() == 0 && !heldByDevice && _animator->enabled())
    _animator->SetInteger("move", 0);
}

void GoalKeeperHorizontalFly::reset() {
  _postSaveMoveDurationDeltaTime = 0;
  // Clearing both flags ends a drift or flight left from the last shot, which would otherwise go
  // on shifting the keeper.
  justFinishSaving = false;
  _isShoot = false;
}

void GoalKeeperHorizontalFly::WriteState(nlohmann::json& out) const {
  out["IsAIControl"] = _isAIControl;
  out["move"] = _animator ? _animator->GetInteger("move") : 0;
  out["_deltaDistance"] = _deltaDistance;
  out["deltaX"] = deltaX;
  out["_isShoot"] = _isShoot;
}

}  // namespace game
