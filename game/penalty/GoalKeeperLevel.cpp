/*
 * Keeps the current keeper level and hands its values out to the parts that use them. setLevel is
 * the one path for a change: it looks up the record, copies its numbers, updates the keeper and
 * the dive component if they exist, swaps both animators' controllers and then raises
 * EventChangeLevel. The named operations bound in Awake end in that same path.
 */
#include "game/penalty/GoalKeeperLevel.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/GoalKeeperClone.h"
#include "game/penalty/GoalKeeperHorizontalFly.h"
#include "game/penalty/Operations.h"

namespace game {

void GoalKeeperLevel::Awake() {
  share = this;
  ops::BindInt("GoalKeeperLevel.setLevel", [this](int l) { setLevel(l); }, this);
  ops::Bind("GoalKeeperLevel.setGKControlByHuman", [this] { setGKControlByHuman(); }, this);
  ops::Bind("GoalKeeperLevel.setGKPreviousLevel", [this] { setGKPreviousLevel(); }, this);
}

void GoalKeeperLevel::Start() {
  if (GoalKeeperClone::share) _animatorClone = GoalKeeperClone::share->_animator;
}

const LevelGK* GoalKeeperLevel::getLevelGK(int level) const {
  if (level >= kLevelCount || level < 0 || size_t(level) >= _levels.size()) {
    eng::log::Warn("Level {} excceed tha max level : {}", level, kLevelCount);
    return nullptr;
  }
  return &_levels[size_t(level)];
}

void GoalKeeperLevel::setLevel(int level) {
  const LevelGK* rec = getLevelGK(level);
  if (!rec) return;
  // The top level is never remembered as the previous one, so repeated switches to player control
  // keep the computer level: 4, 13, 13, then setGKPreviousLevel gives 4 again.
  if (_level != kLevelCount - 1) _previousLevel = _level;
  _level = level;
  _responsive = rec->_responsive;
  _moveSpeed = rec->_moveSpeed;
  _flyDistance = rec->_flyDistance;
  if (GoalKeeper* gk = GoalKeeper::share) gk->_delayFactor = level == 0 ? 0.3f : level == 1 ? 0.7f : 1.0f;
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share) fly->setFlyDistance(rec->_flyDistance);
  if (_animator && size_t(level) < _animatorControllers.size() && _animatorControllers[size_t(level)])
    _animator->SetController(_animatorControllers[size_t(level)]);
  if (_animatorClone && size_t(level) < _animatorControllerClones.size() && _animatorControllerClones[size_t(level)])
    _animatorClone->SetController(_animatorControllerClones[size_t(level)]);
  // Raised last, so listeners that read this component already find the new level and speeds.
  EventChangeLevel.Raise(*rec, level);
}

void GoalKeeperLevel::WriteState(nlohmann::json& out) const {
  out["_level"] = _level;
  out["_previousLevel"] = _previousLevel;
  out["_flyDistance"] = _flyDistance;
  out["_moveSpeed"] = _moveSpeed;
}

}  // namespace game
