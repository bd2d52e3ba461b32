#pragma once
// Player_Script: one field player of either team. The same component plays the
// user's controlled player, the user's other players and all computer players;
// the behaviour is chosen by `state` and by the tag ("PlayerTeam1" for the
// user's team, "OponentTeam" for the computer's). The state machine and the
// ball controller assign states from outside; the player changes its own state
// when it passes, shoots, turns, wins or loses the ball. Movement is kinematic.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/match/MatchTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Sphere;
class InGameState_Script;
class GoalKeeper_Script;
class ReplayRecord;
class Recorder;

class Player_Script : public eng::Component {
 public:
  TypePlayer type = TypePlayer::MIDDLER;  // scene-set
  float Speed = 1;                         // scene may set
  float Strong = 1;                        // scene may set
  float stamina = 64;
  Player_State state = Player_State::MOVE_AUTOMATIC;
  bool temporallyUnselectable = true;
  float timeToBeSelectable = 1;
  float maxDistanceFromPosition = 20;
  float timeToRemove = 3;
  float timeToPass = 1;
  eng::Vec3 initialPosition{0, 0, 0};
  eng::Vec3 actualVelocityPlayer{0, 0, 0};
  eng::Vec3 oldVelocityPlayer{0, 0, 0};
  float inputSteer = 0;
  float distanceBall = 0;
  std::string animation_name = "null";
  int no_setmode = 0;
  std::array<float, 3> setmode_lower{0.4f, 0.2f, 0.0f};
  std::array<float, 3> setmode_higher{0.6f, 0.3f, 0.0f};
  std::vector<eng::GameObject*> players;
  std::vector<eng::GameObject*> oponents;
  eng::Transform* goalPoint = nullptr;     // found by tag "GoalPoint"
  eng::Transform* goalPosition = nullptr;  // scene-set: where the computer attacks
  eng::AudioSource* kicksound = nullptr;   // on the object tagged "KickSound"
  Sphere* sphere = nullptr;                // scene-set
  InGameState_Script* inGame = nullptr;    // scene-set
  eng::Transform* hand_bone = nullptr;     // scene-set
  eng::Transform* headTransform = nullptr; // scene-set
  eng::Animator* thisAnimator = nullptr;   // scene-set
  GoalKeeper_Script* P_GoalKeeper = nullptr;
  GoalKeeper_Script* O_GoalKeeper = nullptr;
  bool GoTheFuckBack = false;
  ReplayRecord* replayRecord = nullptr;  // scene-set
  Recorder* recorder1 = nullptr;         // scene-set: the two ball recording zones
  Recorder* recorder2 = nullptr;
  bool ZonesRecording() const;
  eng::Collider* bodyCollider = nullptr;   // scene-set
  bool if_is_look_at_football = true;      // the head looks at the ball

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionStay(const eng::Collision& c) override;

  void playAnimation(const std::string& name);
  bool isPlayingAnimation(const std::string& name) const;
  float normalizedValue() const;

  // The selectable player of `team` nearest to `from` (measured in its local
  // space, where the ball stands at the origin); null when none is selectable.
  static eng::GameObject* NearestSelectable(const std::vector<eng::GameObject*>& team, const eng::Transform& from);
  void Case_Controlling();
  void Case_Oponent_Attack();
  bool NoOneInFront(const std::vector<eng::GameObject*>& team_players) const;
  void LookAtGoalPoint();
  void onCollider();

  bool IsUserTeam() const;
  const char* StateName() const override { return nullptr; }

 private:
  float AutoFactor() const;
  float ControlFactor() const;
  void SteerToward(const eng::Vec3& p, float k, bool behindRule);
  void Run();
  void FacePoint(const eng::Vec3& p);
  void PassStep();
  void ShotStep();
  void PositioningStep();
  void BallContact(eng::GameObject* ball);
  void SetAnimatorFloats(float forward, float turn);
  void PlayKick();
  bool CarriesBall() const;
};

}  // namespace game
