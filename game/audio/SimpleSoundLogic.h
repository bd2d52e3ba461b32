#pragma once
// SimpleSoundLogic: turns the shoot-out's events into catalogue sounds: the
// kick, the keeper's catch, and at the end of a shot the goal signal (the
// extra one for the corners and the top) with the crowd's cheer, or the
// crowd's groan for a miss. It also plays the wall and net knocks of the ball.
#include "engine/core/Component.h"
#include "game/penalty/PenaltyTypes.h"

namespace game {

class SimpleSoundLogic : public eng::Component {
 public:
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }
  void OnShotFinished(bool isGoal, Area area);

 private:
  Subscriptions subs_;
};

}  // namespace game
