#pragma once
// GoalKeeperHorizontalFly: moves the shoot-out keeper sideways. Under computer
// control it walks toward the predicted crossing point when that is beyond
// the dive's reach; in a dive it carries the body along a flight curve so the
// outstretched hands meet the crossing point; after the dive it drifts a
// little. It also switches between computer and player control (the player
// walks the keeper with the two buttons, the arrows or a controller's stick).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class Animator;
}

namespace game {

class GoalKeeper;

class GoalKeeperHorizontalFly : public eng::Component {
 public:
  static inline eng::Ref<GoalKeeperHorizontalFly> share;
  static inline eng::Notification<float> EventChangeFlyDistance;
  static inline eng::Notification<bool> EventChangeIsAIControl;

  GoalKeeper* _goalKeeper = nullptr;
  eng::Animator* _animator = nullptr;  // scene-set: the keeper's animator
  float _deltaDistance = 1;
  bool _superGoalKeeper = false;
  bool _isShoot = false;
  Curve _curve;  // scene-set: flight over the dive's progress
  bool _isAIControl = true;
  float deltaX = 0, beginX = 0, endX = 0;
  float _postSaveMoveSpeed = 1, _postSaveMoveDuration = 1, _postSaveMoveDurationDeltaTime = 0;
  float _sign = 1;
  bool previousIsSaving = false, isSaving = false, justFinishSaving = false;
  float normalizedTime = 0, valX = 0;
  // A key or controller direction is held (it counts like a finger on the screen).
  bool heldByDevice = false;

  bool IsAIControl() const { return _isAIControl; }
  void SetIsAIControl(bool value);
  void MoveGKToLeft();
  void MoveGKToRight();
  void setFlyDistance(float distance);
  void calculateFlyingDistance();
  void moveAfterSave();
  void eventShoot() { _isShoot = true; }
  void finishShoot(bool, Area) { _isShoot = false; }
  void reset();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }

  const char* StateName() const override { return "GoalKeeperHorizontalFly"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  eng::Routine TakeComputerControl();
  Subscriptions subs_;
};

}  // namespace game
