#pragma once
// The pitch's trigger volumes. Each reports the ball (tag "Ball") and the
// players crossing it to the state machine on the object tagged "MainCamera".
//
//  Banda_Script   touchline: a throw-in after 1 s; players who walk over it turn back.
//  Corner_Script  goal line behind a goal: corner or goal kick decided 1.8 s later.
//                 Its object is tagged "Corner_Oponent" behind the computer's goal.
//                 Both lines also call a ball out that is found in open play past
//                 their outer face: one already over the line when play went on
//                 (a throw-in along the line) never crosses it again.
//  Goal_Script    inside a goal: the goal is scored, saved, replayed.
//  Area_Script    a penalty area: a keeper leaving it runs back to its spot.
//  Shoot_Area     the shooting area in front of a goal: whether a shot counts.
//  RefereeTrigger the zone that wakes the referee when the ball enters it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Sphere;
class InGameState_Script;
class GoalKeeper_Script;
class ReplayPlayer;
class Referee;

// Shared lookups of the match's controllers, done when the scene starts.
struct PitchTriggerBase : eng::Component {
  Sphere* sphere = nullptr;
  InGameState_Script* inGame = nullptr;
  void Start() override;
  bool Playing() const;
  // Whether the ball's centre lies past this volume's face away from the
  // pitch on `axis` (0 = x, 2 = z), and where this volume's face toward the pitch is.
  bool BallBeyondOuterFace(int axis) const;
  float InnerFace(int axis) const;
};

class Banda_Script : public PitchTriggerBase {
 public:
  void Update() override;
  void OnTriggerEnter(eng::Collider* other) override;

 private:
  void CallOut(eng::Vec3 at);
};

class Corner_Script : public PitchTriggerBase {
 public:
  eng::Transform* downPosition = nullptr;        // scene-set: the two flags of this line
  eng::Transform* upPosition = nullptr;
  eng::GameObject* area = nullptr;               // scene-set: the penalty box (box collider)
  eng::Transform* punto_saque_puerta = nullptr;  // scene-set: goal-kick spot
  eng::GameObject* goalKeeper = nullptr;         // scene-set
  void Update() override;
  void OnTriggerEnter(eng::Collider* other) override;

 private:
  void CallOut(eng::Vec3 at);
};

class Goal_Script : public PitchTriggerBase {
 public:
  eng::GameObject* goalKeeper = nullptr;  // scene-set: the keeper of this goal
  eng::GameObject* Goal = nullptr;        // scene-set: the goal banner
  ReplayPlayer* replayPlayer = nullptr;   // scene-set
  std::string replayStr;
  bool isplayergoal = false;
  void Awake() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void transation();
  void LoadReplay();
};

class Area_Script : public eng::Component {
 public:
  void OnTriggerExit(eng::Collider* other) override;
};

class Shoot_Area : public eng::Component {
 public:
  bool is_player_triger = true;  // the area in front of the computer's goal
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;
};

class RefereeTrigger : public eng::Component {
 public:
  Referee* _ref = nullptr;
  void Start() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;
};

}  // namespace game
