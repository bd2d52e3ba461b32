#pragma once
// GoalKeeper_Script: the keeper of one goal (tag "GoalKeeper" for the user's,
// "GoalKeeper_Oponent" for the computer's). Waits in front of its goal facing
// the ball, comes out for a ball within 10 units, catches a low ball on
// contact, holds it while everybody regroups, then throws it to the nearest
// teammate. Dives are started from outside by the dive zones; during a dive the
// keeper only slides sideways and plays the dive animation.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/match/MatchTypes.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Sphere;
class InGameState_Script;
class ReplayRecord;
class Recorder;

class GoalKeeper_Script : public eng::Component {
 public:
  GoalKeeper_State state = GoalKeeper_State::RESTING;
  eng::Vec3 initial_Position{0, 0, 0};
  std::string animation_name;
  bool is_save_ball = false;
  float timeToSacar = 1;
  Sphere* sphere = nullptr;                // scene-set
  InGameState_Script* inGame = nullptr;    // scene-set
  eng::Transform* centro_campo = nullptr;  // scene-set
  eng::Transform* hand_bone = nullptr;     // scene-set
  eng::Animator* thisAnimator = nullptr;   // scene-set
  std::vector<eng::GameObject*> players;
  std::vector<eng::GameObject*> oponents;
  ReplayRecord* replayRecord = nullptr;  // scene-set
  Recorder* recorder1 = nullptr;         // scene-set: the two ball recording zones
  Recorder* recorder2 = nullptr;
  bool ZonesRecording() const;

  void Start() override;
  void Update() override;
  void OnCollisionStay(const eng::Collision& c) override;

  void playAnimation(const std::string& name);
  float normalizedValue() const;
  void waitforsecond(float tmr);
  bool HoldsBall() const;

 private:
  void HoldBallAtHand();
  void FaceHorizontally(const eng::Vec3& p);
  void Throw();
};

}  // namespace game
