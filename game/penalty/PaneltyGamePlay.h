#pragma once
// PaneltyGamePlay: runs one penalty shoot-out between the player's team and
// an opponent. The player kicks first, then the sides alternate, five kicks
// each, no early decision and no sudden death. It keeps the tries and goals
// (the goal judge counts them in), shows them with an icon per kick, swaps
// the roles between kicks (cameras, keeper control, kits, the kicker's
// run-up), ends with the result screen and its coins, judges a challenge
// while one is played, and handles pause, restart and leaving.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
class Texture;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class ClothChange;
class GKHorizontalFlyDebug;
class ShootAIDebug;
class SwitchCamera;

class PaneltyGamePlay : public eng::Component {
 public:
  static inline eng::Ref<PaneltyGamePlay> instance;

  eng::Animator* PlayerAnimator = nullptr;  // scene-set: the kicker's animator
  eng::GameObject* Kicker = nullptr;        // scene-set: the kicker figure this controller moves
  eng::GameObject* BallTrans = nullptr;     // scene-set
  GKHorizontalFlyDebug* _GKHFD = nullptr;   // scene-set
  SwitchCamera* _switchCamera = nullptr;    // scene-set
  ShootAIDebug* _shootAIDebug = nullptr;    // scene-set
  float SwitchTime = 0.5f;                  // scene-set
  std::vector<eng::ui::Text*> PlayerScoreTexts;    // play, pause and result screens
  std::vector<eng::ui::Text*> OpponentScoreTexts;
  std::vector<eng::ui::Image*> PlayerGoalIcons, OpponentGoalIcons;  // five each
  std::shared_ptr<eng::Texture> GoalOnSprite, GoalOffSprite;
  std::vector<eng::ui::Image*> PlayerFlags, OpponentFlags;          // the three screens
  std::vector<std::string> Flags;      // scene-set: flag picture per team index
  std::vector<std::string> TeamNames;  // scene-set: name per team index
  std::vector<eng::ui::Text*> PlayerNames, OpponentNames;           // pause and result screens
  eng::GameObject* LoadingScreen = nullptr;
  ClothChange* KeeperClothChange = nullptr;  // the keeper's kit
  ClothChange* PlayerClothChange = nullptr;  // the kicker's kit
  std::vector<eng::GameObject*> Balls;
  eng::GameObject *PauseScreen = nullptr, *GameOverScreen = nullptr;
  eng::GameObject *WinEffect = nullptr, *FailEffect = nullptr, *SwitchEffect = nullptr;
  eng::ui::Text *GameOverResult = nullptr, *XPReward = nullptr;
  eng::GameObject* NextButton = nullptr;
  std::vector<eng::GameObject*> PlayScreen;  // scene-set: hidden under the result screen

  bool isGameOver = false;
  bool isGoalOver = false;  // scene-set: keeper mode without the computer's kick
  int PlayerGoals = 0, PlayerTries = 0, OpponentGoals = 0, OpponentTries = 0;
  int PlayerTeamNumber = 0, O_PlayerTeamNumber = 1;
  bool isKickMode = true;
  int p_old_gol_count = 0, o_old_gol_count = 0;
  bool isChallangeComplete = false;

  void UpdateGoalsUI();
  void SwitchMode();
  void DoGameOver();
  void ResumeAnimator();
  void PauseGame();
  void ResumeGame();
  void RestartGame();
  void BackToMain();
  void ChangeMode();
  void Shoot();
  void PlayWistle();
  void AnimatePlayer();
  void ResetPlayer();
  void stopAnimator();
  void GameOver();
  void ChallangeGameOver();
  // The judge counted a goal: a kick whose icon was already set now shows it scored.
  void OnGoalCounted();

  // The icons as text, one letter per kick: o scored, x missed, . not yet.
  std::string IconString(bool player) const;

  void Awake() override;
  void Start() override;

  const char* StateName() const override { return "PaneltyGamePlay"; }
  void WriteState(nlohmann::json& out) const override;

  int coinsPaid = 0;  // the result's and the challenge's coins (the goals' are the judge's)
  std::string result;

 private:
  void RunUp();
  void PlaceKicker();
  void WriteScores();
  void SetIcon(bool player, int index, bool scored);
  void ShowOutcome(const std::string& text, int coins, bool win);
  void FailChallenge();
  void LoadScene(int index);
  void Pay(int coins);
  std::vector<char> playerIcons_ = std::vector<char>(5, '.'), opponentIcons_ = std::vector<char>(5, '.');
  int playerIconsSet_ = 0, opponentIconsSet_ = 0;  // kicks whose icon has been set
  bool outcomeShown_ = false;
};

}  // namespace game
