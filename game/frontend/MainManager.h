#pragma once
// MainManager: the main menu's controller. Every screen of the menu (main,
// mode selection, team list, upgrade, quick-match view, formation, kit, ball,
// settings, statistics, shop, challenges, tournament) is an object it shows
// or hides, with one heading text naming the screen that was opened last.
// Every menu button calls one of its operations by name
// ("MainManager.OpenPlayScreen true"); the shop items, the tournament screens
// and the challenge list reach it through `instance`.
//
// A launch writes the mode's keys and asks the loading screen's loader for
// the scene: build index 2 for a match, 3 for a shoot-out.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Economy.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class MainManager : public eng::Component {
 public:
  using GO = eng::GameObject*;
  // ---- screens (scene-set)
  GO MainMenuScreen = nullptr, PlayModeScreen = nullptr, TeamSelectScreen = nullptr, UniformSelection = nullptr,
     MatchViewScreen = nullptr, settingsScreen = nullptr, TournamentScreen = nullptr,
     TournamentMatchScreen = nullptr, StatsScreen = nullptr, FieldPositionScreen = nullptr,
     BallSelectionScreen = nullptr, LoadingScreen = nullptr, ChallangeScreen = nullptr, UpgradeScreen = nullptr,
     ShopScreen = nullptr;
  // ---- navigation
  GO SelectUniformNextButton = nullptr;
  eng::ui::Text* ScreenHeading = nullptr;
  // ---- team tables
  std::vector<std::string> Flags;       // flag picture per team index
  std::vector<std::string> TeamsNames;  // name per team index
  std::vector<GO> FlagObjects;          // team list entries: child 0 the marker, child 1's child 0 the name
  std::vector<eng::ui::Image*> TopBarFlag;
  // ---- quick-match view
  eng::ui::Image *PlayerFlag_MatchScreen = nullptr, *OpponentPlayerFlag_MatchScreen = nullptr,
                 *PlayerStrengthFill = nullptr, *OPlayerStrengthFill = nullptr;
  eng::ui::Text *PlayerCountryName = nullptr, *OPlayerCountryName = nullptr;
  // ---- attributes: [0] the team list, [1] the upgrade screen; Speed, Attack, Power
  std::array<std::array<eng::ui::Image*, 2>, 3> AttributeImage{};
  std::array<std::array<eng::ui::Text*, 2>, 3> AttributePercentage{};
  std::array<std::array<eng::ui::Button*, 2>, 3> AttributeUpgradeButton{};
  std::array<GO, 3> AttributePrice{};
  // ---- upgrade screen
  eng::ui::Image* UpgradeScreenFlag = nullptr;
  eng::ui::Text* UpgradeScreenName = nullptr;
  // ---- kit preview
  GO Player = nullptr;
  std::function<void(int)> PlayerClothChange;  // dresses the preview figure in kit `id`
  // ---- coins, name, statistics, options
  std::vector<eng::ui::Text*> CashText;
  eng::ui::InputField* NameField = nullptr;
  eng::ui::Text* PlayerName = nullptr;
  eng::ui::Text *MatchesWon = nullptr, *MatchesLost = nullptr, *MatchesStarted = nullptr, *GoalsMade = nullptr,
                *GoalsRecieved = nullptr, *ShotsTried = nullptr, *CornerPlayed = nullptr, *WinChances = nullptr;
  GO noStats = nullptr;
  eng::ui::Image* WinChancesImage = nullptr;
  eng::ui::Text *DifficulityText = nullptr, *GameTimeText = nullptr;
  std::vector<GO> PositionSets;
  // ---- career hooks (filled by the tournament, challenge and shop screens' builders)
  std::function<void()> RefreshTournamentMatchScreen;  // the tournament match screen shows the next opponent
  std::function<void()> LaunchTournament;              // the tournament launch (writes its keys, loads index 2)
  // Challenge `id`: whether it is a match or a shoot-out and its goal target; false for no such challenge.
  std::function<bool(int id, bool& isMatch, bool& isPenalty, int& goals)> ChallengeInfo;
  // ---- state
  std::string GameMode;
  bool isTournamentSelected = false;
  int TeamID = 0;
  static inline eng::Ref<MainManager> instance;


  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Screens and navigation
  void OpenPlayScreen(bool isOpen);
  void CloseMatchScreen();
  void OpenTeamSelectScreen(bool isOpen);
  void OpenCustomUniformSelection(bool DoOpen);
  void NextTeamUniformSelection(bool IsOpen);
  void OpenBallSelectionScreen(bool IsOpen);
  void FieldPositionScreenOpen(bool isOpen);
  void SetFieldPosition(int Pos);
  void Openshop(bool doOpen);
  void OpenUpgradeScreen(bool isOpen);
  void OpenSettings(bool isOpen);
  void OpenStatsScreen(bool IsOpen);
  void OpenTournamentScreen(bool isOpen);
  void OpenTournamentMatchScreen(bool isOpen);
  void OpenChallangeScreen(bool isOpen);
  void SelectChallange(int ID);
  void CancelChallangeMode();
  void ResetPreview();
  void Exit();
  void QuitApp();
  void ScrolTeamList() {}
  // The back key: closes the open dialog, else steps back from the screen on top.
  // False at the main menu itself (the exit guard takes the key then).
  bool Back();
  // Team, opponent and upgrades
  void SelectTeam(int ID);
  void ConfirmChangeTeam();
  void SetTeam();
  void BuyUpgrade(int UpgradeType);
  void OpenMatchScreen();
  void MatchScreen(int OponentID);
  void UpdateUIElements();
  // Options, name and statistics
  void ChangeGameTime(bool isNext);
  void ChangeDifficulity(bool isNext);
  void SaveName();
  void UpdateGameStats();
  // Launching a mode
  void SetGameMode(const std::string& gm);
  void LoadGamePlay();
  void StartQuickMatch();
  void StartChallenge();
  void StartTournament();
  void StartPlanties();
  // Links and ads
  void RateUs();
  void MoreGames();
  void OpenPrivacyLink();
  void PlayVideoAd();
  void _ShowAdmobBanner();
  void _ShowAdmobInterstitial();

  // The rules behind the options, for any caller.
  static int NextGameTime(int minutes, bool isNext);
  static int NextDifficulty(int level, bool isNext);
  static const char* DifficultyName(int level);
  // Whole-number share of won matches among won and lost ones; 50 when there are neither.
  static int WinChance(int won, int lost);
  // "player0" and four digits.
  static std::string GeneratedName(int draw);

  const char* StateName() const override { return "MainManager"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void Click();
  void Heading(const std::string& text);
  void LoadScene(int buildIndex);
  int LaunchOpponent();
  // NEXT MATCH with the opponent drawn for this visit (drawn now when there is none yet).
  void ShowMatchView();
  void ShowAttributes();
  void MarkTeam(int team);
  int drawnOpponent_ = -1;
  std::string headingBeforeOverlay_;
};

}  // namespace game
