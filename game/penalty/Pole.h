#pragma once
// Pole: a goal post of the shoot-out. When the ball hits it, it tells the goal
// judge which post and where (a goal off a post counts as a corner), plays the
// post sound and stops the keeper's hands reaching for the rest of the turn.
#include "engine/core/Component.h"
#include "game/penalty/PenaltyTypes.h"

namespace game {

class Pole : public eng::Component {
 public:
  Area _myPole = Area::CornerLeft;  // scene-set
  void OnCollisionEnter(const eng::Collision& c) override;
  int hits = 0;
};

}  // namespace game
