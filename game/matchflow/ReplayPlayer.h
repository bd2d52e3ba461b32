#pragma once
// ReplayPlayer: the goal replay director, one in the match scene. After a goal
// it freezes the match, plays every recorder's buffer three times through three
// replay cameras (the O_ cameras for the user's goal, the P_ cameras for the
// computer's), then restores the match and hands it to the kick-off.
//
// Recorder: a ball recording zone; the ball entering it switches recording on
// and wakes the director, except while a replay plays.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace game {

class ReplayRecord;
class InGameState_Script;
class Sphere;
class GoalKeeper_Script;
class Player_Script;
class Recorder;

class ReplayPlayer : public eng::Component {
 public:
  std::vector<ReplayRecord*> replay_records;
  Recorder* recorder1 = nullptr;
  Recorder* recorder2 = nullptr;
  InGameState_Script* inGameState = nullptr;
  int max_lenght = 100;
  bool slider_controlling = false;
  Sphere* Ball = nullptr;
  std::vector<GoalKeeper_Script*> GoalKeepers;
  std::vector<Player_Script*> Players;
  std::vector<eng::Component*> HeadLooks;
  std::vector<eng::GameObject*> O_Camera;   // used when the user scored
  std::vector<eng::GameObject*> P_Camera;   // used when the computer scored
  std::vector<eng::GameObject*> ControlButtons;
  std::vector<eng::GameObject*> ActivateObjects;
  eng::GameObject* ScreenTransation = nullptr;
  eng::Camera* mainCamera = nullptr;
  eng::GameObject* GameUI = nullptr;
  bool isPlaying = false;
  bool isExit = false;
  bool isplayerg = false;
  int cameraID = 0;

  // Counts for the automation state.
  int replaysStarted = 0, replaysFinished = 0, passesShown = 0;

  void Awake() override;
  void Update() override;

  void Ekle(ReplayRecord* rec);
  void Play(bool isPlayerGoal);
  void SwitchCamera();
  void GameState(bool IsActive);
  static void ActivateObject(const std::vector<eng::GameObject*>& objects, int ActiveID, bool InactiveAll);
  void SkipReplay();
  void EnableTriggerObjects();
  void Pause();
  void Replay();
  void Exit();
  void StartRecroding();
  void Click_Slider() { slider_controlling = true; }
  void Slider_Break() { slider_controlling = false; }

  const char* StateName() const override { return "ReplayPlayer"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void Close(bool atEndOfPass);
};

class Recorder : public eng::Component {
 public:
  ReplayPlayer* _replay = nullptr;
  bool isRecording = false;
  bool isPlaying = false;
  void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace game
