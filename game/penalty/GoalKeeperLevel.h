#pragma once
// GoalKeeperLevel: the fourteen keeper levels. Levels 0..12 are the computer
// keeper getting better (wider dive window, longer flight, quicker feet);
// level 13 is the keeper the player controls. Setting a level swaps the
// keeper's and the reference copy's animator controllers (the dive lengths
// live in them) and tells the movement components.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class Animator;
class AnimatorController;
}  // namespace eng

namespace game {

class GoalKeeperLevel : public eng::Component {
 public:
  static inline eng::Ref<GoalKeeperLevel> share;
  static inline eng::Notification<LevelGK, int> EventChangeLevel;
  static constexpr int kLevelCount = 14;

  std::vector<LevelGK> _levels = {
      {1.2f, 0.5f, 0.2f}, {1.5f, 0.9f, 0.5f}, {1.8f, 1.1f, 0.8f}, {2.1f, 1.2f, 1.1f}, {2.4f, 1.3f, 1.4f},
      {2.7f, 1.4f, 1.7f}, {3.0f, 1.5f, 2.0f}, {3.0f, 1.6f, 2.3f}, {3.2f, 1.7f, 2.6f}, {3.4f, 1.8f, 2.9f},
      {3.6f, 1.9f, 3.0f}, {3.8f, 2.0f, 3.0f}, {4.0f, 2.1f, 3.0f}, {3.0f, 1.1f, 2.6f},
  };
  std::vector<std::shared_ptr<eng::AnimatorController>> _animatorControllers;       // scene-set
  std::vector<std::shared_ptr<eng::AnimatorController>> _animatorControllerClones;  // scene-set
  eng::Animator* _animator = nullptr;       // scene-set
  eng::Animator* _animatorClone = nullptr;  // from the reference copy at start
  int _level = 0, _previousLevel = 0;
  float _responsive = 1, _moveSpeed = 1, _flyDistance = 0.5f;
  float _responsiveIncrease = 0.5f, _moveSpeedIncrease = 0.5f, _flyDistanceIncrease = 0.5f;

  void setLevel(int level);
  // The record of a level; null (and a log line) past the last one.
  const LevelGK* getLevelGK(int level) const;
  int getMaxLevel() const { return kLevelCount - 1; }
  void setGKControlByHuman() { setLevel(13); }
  void setGKPreviousLevel() { setLevel(_previousLevel); }

  void Awake() override;
  void Start() override;

  const char* StateName() const override { return "GoalKeeperLevel"; }
  void WriteState(nlohmann::json& out) const override;
};

}  // namespace game
