/*
 * Side-steps the keeper each frame from the animator's "move" integer, using the speed in the last
 * level record received; until a first level event arrives he stays put.
 */
#include "game/penalty/GoalKeeperRootMotion.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/penalty/GoalKeeperLevel.h"

namespace game {

void GoalKeeperRootMotion::Awake() {
  share = this;
  subs_.Add(GoalKeeperLevel::EventChangeLevel, [this](LevelGK rec, int) {
    _levelGK = rec;
    hasLevel = true;
  });
}

void GoalKeeperRootMotion::Update() {
  if (!_animator || !_animator->isActiveAndEnabled() || !hasLevel || !_shouldMove) return;
  const int move = _animator->GetInteger("move");
  if (move == 0) return;
  eng::Vec3 p = transform->position();
  // With a move speed of 2, "move" at -1 gives 2 * 0.4 * 1 = 0.8 units a second toward +x.
  p.x += _levelGK._moveSpeed * baseSpeed * eng::Time::deltaTime * float(-move);
  transform->SetPosition(p);
}

}  // namespace game
