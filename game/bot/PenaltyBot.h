#pragma once
// PenaltyBot: the autoplay bot for the shoot-out. While autoplay is on it
// plays the player's side with a person's inputs: in kick mode it swipes at a
// target it picks in the goal (corners more often than the middle) with a
// seeded, human-like spread, so some kicks miss and some are bent by a
// sideways finger after the kick; in keeper mode it walks the keeper with the
// stick toward where the computer's kick is heading. After the result it
// plays again a few seconds later, so an autoplay window keeps playing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PenaltyBot : public eng::Component {
 public:
  float aimDelay = 0.6f;       // seconds of play between the kicker's freeze and the swipe
  float restartAfter = 8;      // real seconds on the result screen before playing again
  void Update() override;
  void OnDestroy() override;

  const char* StateName() const override { return "PenaltyBot"; }
  void WriteState(nlohmann::json& out) const override;
  int kicks = 0, bends = 0;
  eng::Vec3 lastAim{0, 0, 0};

 private:
  void Kick();
  void Keep();
  void ReleaseAll();
  enum class Phase { Wait, Down, Flick, Bend, Up } phase_ = Phase::Wait;
  float wait_ = 0;
  int bendFrames_ = 0;
  float bendStep_ = 0;
  eng::Vec2 begin_{0, 0}, aim_{0, 0};
  int turnTries_ = -1;
  double resultAt_ = -1;
  bool wasOn_ = false;
  bool touching_ = false;
};

}  // namespace game
