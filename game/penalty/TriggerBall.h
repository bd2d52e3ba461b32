#pragma once
// TriggerBall: a trigger that turns the ball back. The ball that enters it is
// driven back toward the kicker at 5 m/s for as long as its shot is live.
#include "engine/core/Component.h"

namespace game {

class TriggerBall : public eng::Component {
 public:
  void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace game
