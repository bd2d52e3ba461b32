/*
 * Measures, each physics step, how far the copy's hand points lie from its own x, as unsigned
 * distances.
 */
#include "game/penalty/GoalKeeperClone.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

void GoalKeeperClone::FixedUpdate() {
  const float x = transform->position().x;
  if (_pointLeft) nearDistanceLeft = std::abs(_pointLeft->position().x - x);
  if (_pointRight) nearDistanceRight = std::abs(_pointRight->position().x - x);
}

}  // namespace game
