#pragma once
// InGameState_Script: the match's state machine, on the match camera (tag
// "MainCamera"). Owns the match state, the clock with half time and full time,
// the outcome test of a challenge match and the staging of every restart
// (throw-in, corner, goal kick, kick-off). Open play is driven by the ball,
// player and keeper components; the pitch triggers hand restarts back here by
// writing `state` and the restart fields.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/match/MatchTypes.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Sphere;
class Player_Script;
class GoalKeeper_Script;
class Camera_Script;

// Restarts begun and the longest one, ball out to open play (automation statistics).
struct RestartCounts {
  int throwIns = 0, corners = 0, goalKicks = 0, kickOffs = 0, restarts = 0;
  float maxRestartSeconds = 0;
};

class InGameState_Script : public eng::Component {
 public:
  InGameState state = InGameState::PLAYING;
  std::vector<eng::GameObject*> players;   // "PlayerTeam1"
  std::vector<eng::GameObject*> oponents;  // "OponentTeam"
  eng::GameObject* keeper = nullptr;
  eng::GameObject* keeper_oponent = nullptr;
  Sphere* sphere = nullptr;                // scene-set
  eng::Transform* center = nullptr;        // scene-set: the centre spot
  eng::GameObject* lastTouched = nullptr;
  eng::GameObject* whoLastTouched = nullptr;
  float timeToChangeState = 0;
  eng::Vec3 postionBanda{0, 0, 0};
  eng::GameObject* candidateTosaqueBanda = nullptr;
  eng::Vec3 targetPlayer{0, 0, 0};
  eng::Vec3 target_saque_banda{0, 0, 0};
  float timeToSaqueOponent = 3;
  eng::GameObject* cornerTrigger = nullptr;
  eng::Transform* cornerSource = nullptr;
  float corner_position_ratio = 0;
  eng::GameObject* areaCorner = nullptr;
  eng::Transform* saque_porteria = nullptr;
  eng::GameObject* goalKeeper = nullptr;
  int score_local = 0;
  int score_visiting = 0;
  eng::GameObject* nexthalf = nullptr;                 // scene-set: the half-time window
  eng::GameObject* GameOverHalfMatchEffect = nullptr;  // scene-set
  eng::GameObject* gameover = nullptr;                 // scene-set: the full-time window
  std::vector<eng::GameObject*> Balls;                 // scene-set: one look per shop ball
  Camera_Script* cameraScript = nullptr;               // scene-set: the follow camera on this object
  int total_seconds = 0;
  float single_time = 1;
  int total_timer = 0;
  float fTotal_timer = 0;
  bool isChallangeComplete = false;

  static inline float timer = 0;
  static inline bool is_halfmatch_complete = false;
  static inline bool is_fullmatch_complete = false;

  void Start() override;
  void Update() override;

  void newGoalState();
  eng::GameObject* SearchPlayerNearBall(const std::vector<eng::GameObject*>& arrayPlayers);
  void PutPlayersInCornerArea(const std::vector<eng::GameObject*>& arrayPlayers, TypePlayer type);
  void automaticAllPlayers();
  void restAllPlayers();

  // Counts of restarts begun (automation statistics), for the whole match
  // (kept across the half-time reload, cleared when a new match starts) and
  // for the half being played.
  static inline RestartCounts wholeMatch;
  RestartCounts thisHalf;

  const char* StateName() const override { return "InGameState_Script"; }
  void WriteState(nlohmann::json& out) const override;

  // Side tests by tag.
  static bool OnUserSide(const eng::GameObject* go);
  static bool OnComputerSide(const eng::GameObject* go);

 private:
  void SetAllPlayers(Player_State s);
  // A restart must never wait for a taker that does not exist: fall back to the
  // nearest field player of that side regardless of selectability.
  eng::GameObject* TakerFor(const std::vector<eng::GameObject*>& team);
  void StepThrowIn();
  void StepCorner();
  void StepGoalKick();
  void PlaceBallAtHand(Player_Script* p);
  void HoldThrower(Player_Script* p);
  void Count(int RestartCounts::*counter);
  bool computerRestart_ = false;
  float restartBegan_ = -1;
};

Player_Script* PlayerOf(eng::GameObject* go);
GoalKeeper_Script* KeeperOf(eng::GameObject* go);

}  // namespace game
