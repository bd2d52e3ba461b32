#pragma once
// DemoShoot: the turn reset. Unless the match is over it shows the switch
// effect and, 0.75 s later, puts the ball back on the penalty spot, stops
// slow motion, readies the keeper, has the judge end the turn (role switch or
// the end of the match), lowers the wall and resets the cameras, in that order.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class DemoShoot : public eng::Component {
 public:
  static inline eng::Ref<DemoShoot> share;
  static constexpr float kSpotX = 0.201f, kSpotZ = -27.24f;  // the penalty spot
  bool _isWallKick = false;
  int initialGKLevel = 0;

  bool IsWallKick() const { return _isWallKick; }
  void SetIsWallKick(bool v);
  void Reset(bool shouldRandomNewPos);
  void DelayedReset();
  void OnClick_NewTurnRandomPosition() { Reset(false); }
  void OnClick_NewTurnSamePosition() { Reset(false); }

  void Awake() override;
  void Start() override;

  int resets = 0;

 private:
  eng::Routine SetInitialLevel();
};

}  // namespace game
