#pragma once
// AutoResetAfterShootFinish: the pacing between kicks. A tenth of a second
// after the judge finishes a shot it asks for the turn reset; when the new
// turn is ready it drops any reset still pending.
#include "engine/core/Component.h"
#include "game/penalty/PenaltyTypes.h"

namespace game {

class AutoResetAfterShootFinish : public eng::Component {
 public:
  float resetAfter = 0.1f;
  bool RandomNewPos = false;

  void OnShootFinished(bool isGoal, Area area);
  void OnNewTurn();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Subscriptions subs_;
};

}  // namespace game
