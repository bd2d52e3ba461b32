#pragma once
// GoalKeeperRootMotion: applies the keeper's side-step. Whenever the keeper's
// animator runs, the keeper walks along the line at 0.4 x its level's move
// speed in the direction of the animator's integer "move" (-1 toward +x).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class Animator;
}

namespace game {

class GoalKeeperRootMotion : public eng::Component {
 public:
  static inline eng::Ref<GoalKeeperRootMotion> share;
  eng::Animator* _animator = nullptr;  // scene-set: the keeper's animator
  LevelGK _levelGK;
  bool hasLevel = false;
  float baseSpeed = 0.4f;
  bool _shouldMove = true;

  void Awake() override;
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  Subscriptions subs_;
};

}  // namespace game
