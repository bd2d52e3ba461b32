/*
 * Runs the main menu: switches its screens, keeps the chosen team, options and drawn opponent, and
 * launches the matches. Awake loads GameValues and binds the operations; Start then fills the
 * widgets from those values, and Update handles the back key and repaints coins and statistics.
 * TeamID is the team being looked at and GameValues::SelectedTeam the one in force; SetTeam makes
 * the first the second. A launch runs from LoadGamePlay through the method for the current
 * GameMode. Tournament and challenge data arrive through callbacks that may be unset.
 */
#include "game/frontend/MainManager.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ads/AdCalls.h"
#include "game/audio/Sound_Manager.h"
#include "game/career/Purchase.h"
#include "game/frontend/CallArgs.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/Popup.h"
#include "game/loading/PressAgainToExit.h"
#include "game/loading/Tutorial.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;
using GV = GameValues;

namespace {

// The widget helpers below skip null, so callers can pass a widget the scene lacks without
// checking it first.
void Show(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
bool Up(const eng::GameObject* go) { return go && go->activeSelf(); }
void SetText(eng::ui::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void SetFill(eng::ui::Image* img, float f) {
  if (img) img->fillAmount = f;
}
// The average of the three attributes as a bar fill: 80, 70 and 60 add up to 210 and give 0.7, and
// three times 100 fills the bar.
float Strength(int team) {
  team = CheckedIndex(team, kTeamCount, "team");
  return float(GV::Speed[size_t(team)] + GV::Attack[size_t(team)] + GV::Power[size_t(team)]) / 300.0f;
}
// The numbers 0, 1 and 2 are also the row numbers of the attribute widgets in ShowAttributes. Any
// other number gives null, so a caller with an unchecked type must test the result.
std::array<int, kTeamCount>* Attribute(int type) {
  switch (type) {
    case 0: return &GV::Speed;
    case 1: return &GV::Attack;
    case 2: return &GV::Power;
    default: return nullptr;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules

int MainManager::NextGameTime(int minutes, bool isNext) {
  // The list is sorted, so a step is a move to the neighbouring index, clamped at both ends: 15
  // goes on to 30 or back to 10, while 45 stays 45 going on and 5 stays 5 going back.
  static constexpr int kSteps[] = {5, 10, 15, 30, 45};
  for (int i = 0; i < 5; ++i)
    if (kSteps[i] == minutes) return kSteps[std::clamp(i + (isNext ? 1 : -1), 0, 4)];
  return minutes;  // not one of the lengths: left as it is
}

// Stops at the ends instead of wrapping: from 2 the next level is still 2, and from 0 the previous
// one is still 0.
int MainManager::NextDifficulty(int level, bool isNext) { return std::clamp(level + (isNext ? 1 : -1), 0, 2); }

const char* MainManager::DifficultyName(int level) {
  switch (level) {
    case 1: return "NORMAL";
    case 2: return "HARD";
    default: return "EASY";
  }
}

// Share of wins among decided matches, in whole percent; draws are not part of it. Three won and
// one lost give 75, two won and one lost round to 67. With nothing decided it answers 50, which
// also avoids dividing by zero.
int MainManager::WinChance(int won, int lost) {
  if (won + lost <= 0) return 50;
  return int(std::lround(100.0 * won / (won + lost)));
}

// Pads the draw to four digits, so 7 becomes "player00007" and 999 becomes "player00999".
std::string MainManager::GeneratedName(int draw) { return fmt::format("player0{:04d}", draw); }

// ---------------------------------------------------------------------------
// Life cycle

void MainManager::Awake() {
  // The time scale is global, so a value left by an earlier scene would otherwise carry over into
  // the menu.
  eng::Time::timeScale = 1;
  if (!instance) instance = this;
  // Must come before anything that reads GameValues; Start relies on these values for the team,
  // the options and the first-run test.
  GV::LoadValues();
  SetText(PlayerName, PlayerPrefs::GetString(keys::kMenuPlayerName));
  adcalls::ShowAppOpenAd();

  using A = eng::bindings::Args;
  // These helpers wrap a member function of one fixed signature. A call without an argument passes
  // true to a bool operation and 0 to an int one, so a bare "MainManager.OpenPlayScreen" opens the
  // screen.
  auto bindBool = [this](const char* op, void (MainManager::*fn)(bool)) {
    eng::bindings::Bind(std::string("MainManager.") + op, [this, fn](const A& a) { (this->*fn)(ArgBool(a, 0)); }, this);
  };
  auto bindInt = [this](const char* op, void (MainManager::*fn)(int)) {
    eng::bindings::Bind(std::string("MainManager.") + op, [this, fn](const A& a) { (this->*fn)(ArgInt(a, 0)); }, this);
  };
  auto bindNone = [this](const char* op, void (MainManager::*fn)()) {
    eng::bindings::Bind(std::string("MainManager.") + op, [this, fn](const A&) { (this->*fn)(); }, this);
  };
  bindBool("OpenPlayScreen", &MainManager::OpenPlayScreen);
  bindNone("CloseMatchScreen", &MainManager::CloseMatchScreen);
  bindBool("OpenTeamSelectScreen", &MainManager::OpenTeamSelectScreen);
  bindBool("OpenCustomUniformSelection", &MainManager::OpenCustomUniformSelection);
  bindBool("NextTeamUniformSelection", &MainManager::NextTeamUniformSelection);
  bindBool("OpenBallSelectionScreen", &MainManager::OpenBallSelectionScreen);
  bindBool("FieldPositionScreenOpen", &MainManager::FieldPositionScreenOpen);
  bindInt("SetFieldPosition", &MainManager::SetFieldPosition);
  bindBool("Openshop", &MainManager::Openshop);
  bindBool("OpenUpgradeScreen", &MainManager::OpenUpgradeScreen);
  bindBool("OpenSettings", &MainManager::OpenSettings);
  bindBool("OpenStatsScreen", &MainManager::OpenStatsScreen);
  bindBool("OpenTournamentScreen", &MainManager::OpenTournamentScreen);
  bindBool("OpenTournamentMatchScreen", &MainManager::OpenTournamentMatchScreen);
  bindBool("OpenChallangeScreen", &MainManager::OpenChallangeScreen);
  bindInt("SelectChallange", &MainManager::SelectChallange);
  bindNone("CancelChallangeMode", &MainManager::CancelChallangeMode);
  bindNone("ResetPreview", &MainManager::ResetPreview);
  bindNone("Exit", &MainManager::Exit);
  bindNone("QuitApp", &MainManager::QuitApp);
  bindNone("ScrolTeamList", &MainManager::ScrolTeamList);
  // Bound by hand because Back returns bool and so does not fit bindNone; the answer is dropped
  // here.
  eng::bindings::Bind("MainManager.Back", [this] { Back(); }, this);
  bindInt("SelectTeam", &MainManager::SelectTeam);
  bindNone("ConfirmChangeTeam", &MainManager::ConfirmChangeTeam);
  bindNone("SetTeam", &MainManager::SetTeam);
  bindInt("BuyUpgrade", &MainManager::BuyUpgrade);
  bindNone("OpenMatchScreen", &MainManager::OpenMatchScreen);
  bindInt("MatchScreen", &MainManager::MatchScreen);
  bindNone("UpdateUIElements", &MainManager::UpdateUIElements);
  bindBool("ChangeGameTime", &MainManager::ChangeGameTime);
  bindBool("ChangeDifficulity", &MainManager::ChangeDifficulity);
  bindNone("SaveName", &MainManager::SaveName);
  bindNone("UpdateGameStats", &MainManager::UpdateGameStats);
  eng::bindings::Bind("MainManager.SetGameMode", [this](const A& a) { SetGameMode(ArgString(a, 0)); }, this);
  bindNone("LoadGamePlay", &MainManager::LoadGamePlay);
  bindNone("StartQuickMatch", &MainManager::StartQuickMatch);
  bindNone("StartChallenge", &MainManager::StartChallenge);
  bindNone("StartTournament", &MainManager::StartTournament);
  bindNone("StartPlanties", &MainManager::StartPlanties);
  bindNone("RateUs", &MainManager::RateUs);
  bindNone("MoreGames", &MainManager::MoreGames);
  bindNone("OpenPrivacyLink", &MainManager::OpenPrivacyLink);
  bindNone("PlayVideoAd", &MainManager::PlayVideoAd);
  bindNone("_ShowAdmobBanner", &MainManager::_ShowAdmobBanner);
  bindNone("_ShowAdmobInterstitial", &MainManager::_ShowAdmobInterstitial);
}

void MainManager::OnDestroy() {
  // Awake leaves an existing instance in place, so a second manager that goes away must not clear
  // the pointer to the first.
  if (instance.get() == this) instance = nullptr;
}

void MainManager::Start() {
  for (size_t i = 0; i < FlagObjects.size(); ++i) {
    eng::GameObject* entry = FlagObjects[i];
    // An entry is expected to have the marker as child 0 and the label holder as child 1, with the
    // text on the holder's first child. Entries built otherwise are passed over.
    if (!entry || entry->transform.childCount() < 2) continue;
    entry->transform.GetChild(0)->gameObject->SetActive(false);
    eng::Transform* label = entry->transform.GetChild(1);
    if (label->childCount() > 0)
      if (auto* t = label->GetChild(0)->gameObject->GetComponent<eng::ui::Text>())
        t->text = i < TeamsNames.size() ? TeamsNames[i] : "";
  }
  int own = CheckedIndex(GV::SelectedTeam, kTeamCount, keys::kFlagPlayerNo);
  MarkTeam(own);
  // ShowAttributes indexes the attribute arrays with TeamID unchecked, so the checked number has
  // to be in place before the call.
  TeamID = own;
  ShowAttributes();
  // Zero means the team screen has not been opened or closed yet. The player then starts there
  // instead of on the main menu; OpenTeamSelectScreen sets the flag to 1.
  if (GV::isFirstRun == 0) {
    Show(TeamSelectScreen, true);
    Show(MainMenuScreen, false);
    Heading("SELECT TEAM");
  }
  for (eng::ui::Image* f : TopBarFlag)
    if (f) f->SetPicture(CheckedEntry(Flags, own, keys::kFlagPlayerNo));
  UpdateUIElements();
  UpdateGameStats();
  SetText(DifficulityText, DifficultyName(GV::GameDifficulity));
  SetText(GameTimeText, std::to_string(GV::GameTime) + " MINs");
  for (eng::GameObject* p : PositionSets) Show(p, false);
  // The limit is at least 1, so the check has a valid range even when the scene has no formation
  // pictures. The size test on the next line then keeps the empty list from being indexed.
  int pos = CheckedIndex(GV::FieldPositionsSet, int(std::max<size_t>(1, PositionSets.size())), keys::kFieldPositionsSet);
  if (size_t(pos) < PositionSets.size()) Show(PositionSets[size_t(pos)], true);
  if (adcalls::ShowAdsForTimeCheck()) adcalls::ShowBanner();
  adcalls::HideRectBanner();
}

// Back stands last in the condition because it acts as well as answers: it must not run without a
// key press or while an ad is up. Coins and statistics are written again on each update, so a
// purchase shows without anyone notifying the menu.
void MainManager::Update() {
  // The back key steps back through the screens; at the main menu itself the exit guard takes it.
  if ((eng::Input::GetKeyDown("Escape") || eng::Input::GetKeyDown("AC Back")) && !adcalls::AdOnScreen() && Back())
    PressAgainToExit::BackKeyTaken();
  UpdateUIElements();
  UpdateGameStats();
}

// ---------------------------------------------------------------------------
// Screens and navigation

void MainManager::Click() {
  if (Sound_Manager* s = Sound_Manager::instance.get()) s->PlayClickSound();
}

void MainManager::Heading(const std::string& text) { SetText(ScreenHeading, text); }

void MainManager::OpenPlayScreen(bool isOpen) {
  Click();
  Heading(isOpen ? "SELECT GAME MODE" : "VARNOLT 2021");
  Show(PlayModeScreen, isOpen);
  Show(MainMenuScreen, !isOpen);
}

// The drawn opponent is kept here; OpenMatchScreen is what clears it on the next visit.
void MainManager::CloseMatchScreen() {
  Click();
  Heading("SELECT GAME MODE");
  Show(PlayModeScreen, true);
  Show(MatchViewScreen, false);
}

void MainManager::OpenTeamSelectScreen(bool isOpen) {
  Click();
  if (isOpen && adcalls::ShowAdsForTimeCheck()) adcalls::ShowBanner();
  Heading(isOpen ? "SELECT TEAM" : "VARNOLT 2021");
  Show(MainMenuScreen, !isOpen);
  Show(TeamSelectScreen, isOpen);
  Show(TournamentMatchScreen, false);
  Show(MatchViewScreen, false);
  // Drops a pick that was never confirmed. As TeamID now equals the selected team, SetTeam sees no
  // change and a running tournament survives; what remains is the repaint, the save and closing
  // the question popup.
  TeamID = GV::SelectedTeam;
  SetTeam();
  GV::isFirstRun = 1;
  GV::Save();
}

void MainManager::OpenCustomUniformSelection(bool DoOpen) {
  Click();
  Heading(DoOpen ? "SELECT YOUR OURFIT" : "TRELLAND");
  Show(MainMenuScreen, !DoOpen);
  Show(UniformSelection, DoOpen);
  Show(Player, DoOpen);
}

// Moves between the kit and formation steps before a match. Going back, the steps run ball, kit,
// formation, match view. The next button is shown here together with the kits, and Back uses it to
// recognise this path.
void MainManager::NextTeamUniformSelection(bool IsOpen) {
  Click();
  Heading(IsOpen ? "SELECT YOUR OURFIT" : "SELECT TEAM POSITIONING");
  Show(UniformSelection, IsOpen);
  Show(SelectUniformNextButton, IsOpen);
  Show(Player, IsOpen);
  Show(FieldPositionScreen, !IsOpen);
  Show(MatchViewScreen, false);
}

void MainManager::OpenBallSelectionScreen(bool IsOpen) {
  Click();
  Heading(IsOpen ? "SELECT BALL" : "SELECT YOUR OURFIT");
  Show(BallSelectionScreen, IsOpen);
  Show(UniformSelection, !IsOpen);
  Show(SelectUniformNextButton, !IsOpen);
  Show(Player, !IsOpen);
}

void MainManager::FieldPositionScreenOpen(bool isOpen) {
  Click();
  Show(FieldPositionScreen, isOpen);
  Show(MatchViewScreen, !isOpen);
  Heading(isOpen ? "SELECT TEAM POSITIONING" : "NEXT MATCH");
}

void MainManager::SetFieldPosition(int Pos) {
  Click();
  // Without formation pictures there is no upper limit to test against, so any number from 0 up is
  // accepted and stored; a negative one is refused in every case.
  if (Pos < 0 || (!PositionSets.empty() && Pos >= int(PositionSets.size()))) {
    eng::log::Warn("MainManager: no formation {}", Pos);
    return;
  }
  GV::FieldPositionsSet = Pos;
  for (eng::GameObject* p : PositionSets) Show(p, false);
  if (size_t(Pos) < PositionSets.size()) Show(PositionSets[size_t(Pos)], true);
}

void MainManager::Openshop(bool doOpen) {
  Click();
  if (doOpen) {
    // Shop, settings and statistics open over the current screen and share this one remembered
    // heading. Closing puts it back, or shows the menu title when nothing was remembered.
    headingBeforeOverlay_ = ScreenHeading ? ScreenHeading->text : "";
    Heading("SHOP");
  } else {
    Heading(headingBeforeOverlay_.empty() ? "VARNOLT 2021" : headingBeforeOverlay_);
  }
  Show(ShopScreen, doOpen);
  if (doOpen) Show(Player, false);
}

void MainManager::OpenUpgradeScreen(bool isOpen) {
  if (!isOpen) {
    // Leaving the upgrades returns TeamID to the selected team, so SetTeam repaints without ending
    // the tournament.
    TeamID = GV::SelectedTeam;
    SetTeam();
    // The upgrades can be reached from two match screens, and this flag tells which one to show
    // again. Both are rebuilt because an upgrade changes the strength bar. ShowMatchView is used
    // rather than OpenMatchScreen, which would draw a new opponent.
    if (isTournamentSelected) {
      Show(TournamentMatchScreen, true);
      if (RefreshTournamentMatchScreen) RefreshTournamentMatchScreen();
    } else {
      Show(MatchViewScreen, true);
      ShowMatchView();
    }
  } else {
    Heading("UPGRADE TEAM");
  }
  int own = CheckedIndex(GV::SelectedTeam, kTeamCount, keys::kFlagPlayerNo);
  if (UpgradeScreenFlag) UpgradeScreenFlag->SetPicture(CheckedEntry(Flags, own, keys::kFlagPlayerNo));
  SetText(UpgradeScreenName, CheckedEntry(TeamsNames, own, keys::kFlagPlayerNo));
  Show(UpgradeScreen, isOpen);
  Click();
}

void MainManager::OpenSettings(bool isOpen) {
  Click();
  if (isOpen) {
    headingBeforeOverlay_ = ScreenHeading ? ScreenHeading->text : "";
    Heading("SETTINGS");
  } else {
    Heading(headingBeforeOverlay_.empty() ? "VARNOLT 2021" : headingBeforeOverlay_);
  }
  Show(settingsScreen, isOpen);
  // The settings are saved once, on closing.
  if (!isOpen) GV::Save();
}

void MainManager::OpenStatsScreen(bool IsOpen) {
  Click();
  if (IsOpen) {
    headingBeforeOverlay_ = ScreenHeading ? ScreenHeading->text : "";
    Heading("STATISTICS");
  } else {
    Heading(headingBeforeOverlay_.empty() ? "VARNOLT 2021" : headingBeforeOverlay_);
  }
  Show(StatsScreen, IsOpen);
  UpdateGameStats();
}

void MainManager::OpenTournamentScreen(bool isOpen) {
  Click();
  Heading(isOpen ? "TOURNAMENT" : "SELECT GAME MODE");
  Show(PlayModeScreen, !isOpen);
  Show(TournamentScreen, isOpen);
  // Remembered for OpenUpgradeScreen, which has to know which match screen to return to.
  isTournamentSelected = isOpen;
}

void MainManager::OpenTournamentMatchScreen(bool isOpen) {
  Click();
  Heading(isOpen ? "NEXT MATCH" : "TOURNAMENT");
  Show(TournamentScreen, !isOpen);
  Show(TournamentMatchScreen, isOpen);
  // Refreshed on opening, so the screen shows the current opponent; without the callback it
  // appears with whatever its widgets hold.
  if (isOpen && RefreshTournamentMatchScreen) RefreshTournamentMatchScreen();
}

void MainManager::OpenChallangeScreen(bool isOpen) {
  Heading(isOpen ? "CHALLENGES" : "SELECT GAME MODE");
  Show(ChallangeScreen, isOpen);
  Show(PlayModeScreen, !isOpen);
}

void MainManager::SelectChallange(int ID) {
  bool isMatch = false, isPenalty = false;
  int goals = 0;
  // An unset callback and an unknown ID both end here, before any GameValues field has changed, so
  // an earlier challenge stays as it was.
  if (!ChallengeInfo || !ChallengeInfo(ID, isMatch, isPenalty, goals)) {
    eng::log::Warn("MainManager: no challenge {}", ID);
    return;
  }
  GV::ChallangeID = ID;
  GV::isChallangeMode = true;
  // A challenge reported as both kinds counts as a match. Exactly one of the two flags ends up set
  // in either branch, and StartChallenge chooses the launch by them.
  if (isMatch) {
    GV::MatchChallange = true;
    GV::PaneltyChallange = false;
  } else if (isPenalty) {
    GV::MatchChallange = false;
    GV::PaneltyChallange = true;
  }
  GV::GoalsRequired = goals;
  // The kit screen is opened directly, skipping match view and formation, so the opponent may
  // still be undrawn when the match starts; LaunchOpponent covers that.
  NextTeamUniformSelection(true);
  Show(ChallangeScreen, false);
}

// Clears the flags and the goal target. StartQuickMatch and StartPlanties call it when launched
// under their own mode, so a challenge chosen earlier does not leak into an ordinary match.
void MainManager::CancelChallangeMode() {
  GV::isChallangeMode = false;
  GV::MatchChallange = false;
  GV::PaneltyChallange = false;
  GV::GoalsRequired = 0;
}

void MainManager::ResetPreview() {
  if (PlayerClothChange) PlayerClothChange(GV::PlayerUniform);
}

// Asks before leaving; the game itself is ended by QuitApp.
void MainManager::Exit() {
  Click();
  if (Popup* p = Popup::instance.get()) p->OpenQuitDialog(true);
  if (adcalls::ShowAdsForTimeCheck()) adcalls::ShowSequence(0);
}

void MainManager::QuitApp() {
  GV::Save();
  eng::PlayerPrefs::Save();
  eng::Application::Quit();
}

// Closes one layer per call and returns true if it closed something. False means the main menu is
// already in front, and Update then leaves the key to the exit guard.
bool MainManager::Back() {
  // A popup lies over the screens, so it goes first and uses up the key press.
  if (Popup* p = Popup::instance.get(); p && p->CloseTop()) {
    Click();
    return true;
  }
  // The screens from the innermost out; each closes the way its own back button does.
  if (Up(UpgradeScreen)) return OpenUpgradeScreen(false), true;
  if (Up(ShopScreen)) return Openshop(false), true;
  if (Up(settingsScreen)) return OpenSettings(false), true;
  if (Up(StatsScreen)) return OpenStatsScreen(false), true;
  if (Up(BallSelectionScreen)) return OpenBallSelectionScreen(false), true;
  // The kit screen serves three paths. With the next button up in an ordinary match, back leads to
  // the formation step; shoot-outs and challenges have no such step and return to the mode screen;
  // otherwise it was opened from the main menu and returns there.
  if (Up(UniformSelection)) {
    if (Up(SelectUniformNextButton) && !GV::isChallangeMode && GameMode != "Palenties")
      NextTeamUniformSelection(false);
    else if (GameMode == "Palenties" || GV::isChallangeMode) {
      Show(UniformSelection, false), Show(Player, false), OpenPlayScreen(true);
    } else {
      OpenCustomUniformSelection(false);
    }
    return true;
  }
  if (Up(FieldPositionScreen)) return FieldPositionScreenOpen(false), true;
  if (Up(MatchViewScreen)) return CloseMatchScreen(), true;
  if (Up(TournamentMatchScreen)) return OpenTournamentMatchScreen(false), true;
  if (Up(TournamentScreen)) return OpenTournamentScreen(false), true;
  if (Up(ChallangeScreen)) return OpenChallangeScreen(false), true;
  if (Up(TeamSelectScreen)) return OpenTeamSelectScreen(false), true;
  if (Up(PlayModeScreen)) return OpenPlayScreen(false), true;
  return false;
}

// ---------------------------------------------------------------------------
// Team, opponent and upgrades

void MainManager::SelectTeam(int ID) {
  Click();
  if (ID < 0 || ID >= kTeamCount) {
    eng::log::Warn("MainManager: no team {}", ID);
    return;
  }
  TeamID = ID;
  // Changing team ends a running tournament: ask first. Picking the same team again changes nothing.
  if (GV::TournamentStatus != 0 && ID != GV::SelectedTeam) {
    // The pick waits in TeamID while the popup is up; SelectedTeam and the tournament stay
    // untouched until ConfirmChangeTeam calls SetTeam.
    if (Popup* p = Popup::instance.get()) p->ShowChangeTeamPopup(true);
    return;
  }
  SetTeam();
}

void MainManager::ConfirmChangeTeam() {
  Click();
  SetTeam();
}

void MainManager::SetTeam() {
  TeamID = CheckedIndex(TeamID, kTeamCount, "TeamID");
  // Compared before the assignment below, which would make the two equal and hide every change.
  bool changed = TeamID != GV::SelectedTeam;
  GV::SelectedTeam = TeamID;
  // Only a real change of team ends the tournament; upgrades and reopening the list keep it.
  if (changed) {
    GV::TournamentStatus = 0;
    GV::IsTournamentMatch = 0;
    GV::TournamentStage = 0;
  }
  // Saved after the tournament fields are reset, so the new team and the ended tournament are
  // stored together.
  GV::Save();
  for (eng::ui::Image* f : TopBarFlag)
    if (f) f->SetPicture(CheckedEntry(Flags, TeamID, keys::kFlagPlayerNo));
  MarkTeam(TeamID);
  ShowAttributes();
  if (Popup* p = Popup::instance.get()) p->ShowChangeTeamPopup(false);
}

void MainManager::MarkTeam(int team) {
  // The gold marker behind the chosen team; the keys start there when the list opens.
  for (size_t i = 0; i < FlagObjects.size(); ++i) {
    eng::GameObject* e = FlagObjects[i];
    if (!e) continue;
    if (e->transform.childCount()) e->transform.GetChild(0)->gameObject->SetActive(int(i) == team);
    // The focus preference is written for every entry, true or false, so the previously chosen
    // team loses it.
    if (auto* b = e->GetComponent<eng::ui::Button>()) b->preferFocus = int(i) == team;
  }
}

// Paints three attributes on two sets of widgets each. A value of 75 gives a fill of 0.75, the
// text "75" and a live upgrade button; at 100 the buttons are disabled and the price is hidden.
void MainManager::ShowAttributes() {
  for (int a = 0; a < 3; ++a) {
    int v = (*Attribute(a))[size_t(TeamID)];
    bool more = v < 100;
    for (int k = 0; k < 2; ++k) {
      SetFill(AttributeImage[size_t(a)][size_t(k)], float(v) / 100.0f);
      SetText(AttributePercentage[size_t(a)][size_t(k)], std::to_string(v));
      if (auto* b = AttributeUpgradeButton[size_t(a)][size_t(k)]) b->interactable = more;
    }
    Show(AttributePrice[size_t(a)], more);
  }
}

void MainManager::BuyUpgrade(int UpgradeType) {
  Click();
  // The shop's rule: 100 coins for 10 points, the popup when coins are short, nothing sold at 100.
  if (shop::BuyUpgrade(UpgradeType) != shop::Result::Bought) return;
  // The upgrade belongs to the selected team, so that team is shown again. SetTeam then saves and
  // repaints the bars, and keeps the tournament since the team has not changed.
  TeamID = CheckedIndex(GV::SelectedTeam, kTeamCount, keys::kFlagPlayerNo);
  SetTeam();
}

void MainManager::OpenMatchScreen() {
  // Coming to NEXT MATCH from the mode screen draws a new opponent.
  drawnOpponent_ = -1;
  ShowMatchView();
}

void MainManager::ShowMatchView() {
  Click();
  int own = GV::SelectedTeam;
  Heading("NEXT MATCH");
  // The opponent already drawn stays (back from the upgrades, say) until the match is played or the mode left:
  // a player cannot draw again for an easier side.
  if (drawnOpponent_ < 0 || drawnOpponent_ >= kTeamCount || drawnOpponent_ == own) {
    int opponent = eng::Random::Range(0, kTeamCount);
    while (opponent == own) opponent = eng::Random::Range(0, kTeamCount);
    drawnOpponent_ = opponent;
  }
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, drawnOpponent_);
  MatchScreen(drawnOpponent_);
  Show(Player, false);
}

// Shows a pairing without storing it: neither the drawn opponent nor the stored opponent key
// changes here. It is also bound by name, so the ID can be any number and is checked before use.
void MainManager::MatchScreen(int OponentID) {
  int own = CheckedIndex(GV::SelectedTeam, kTeamCount, keys::kFlagPlayerNo);
  int opp = CheckedIndex(OponentID, kTeamCount, keys::kFlagOplayerNo);
  if (PlayerFlag_MatchScreen) PlayerFlag_MatchScreen->SetPicture(CheckedEntry(Flags, own, keys::kFlagPlayerNo));
  if (OpponentPlayerFlag_MatchScreen)
    OpponentPlayerFlag_MatchScreen->SetPicture(CheckedEntry(Flags, opp, keys::kFlagOplayerNo));
  Show(PlayModeScreen, false);
  Show(MatchViewScreen, true);
  SetFill(PlayerStrengthFill, Strength(own));
  SetFill(OPlayerStrengthFill, Strength(opp));
  SetText(PlayerCountryName, CheckedEntry(TeamsNames, own, keys::kFlagPlayerNo));
  SetText(OPlayerCountryName, CheckedEntry(TeamsNames, opp, keys::kFlagOplayerNo));
}

void MainManager::UpdateUIElements() {
  std::string coins = std::to_string(GV::PlayerMoney);
  for (eng::ui::Text* t : CashText) SetText(t, coins);
}

// ---------------------------------------------------------------------------
// Options, name, statistics

void MainManager::ChangeGameTime(bool isNext) {
  Click();
  GV::GameTime = NextGameTime(GV::GameTime, isNext);
  GV::Save();
  SetText(GameTimeText, std::to_string(GV::GameTime) + " MINs");
}

void MainManager::ChangeDifficulity(bool isNext) {
  Click();
  int next = NextDifficulty(GV::GameDifficulity, isNext);
  // The label is rewritten only when the level moved; at either end the press changes nothing on
  // screen.
  if (next != GV::GameDifficulity) {
    GV::GameDifficulity = next;
    SetText(DifficulityText, DifficultyName(next));
  }
  GV::Save();
}

void MainManager::SaveName() {
  Click();
  std::string name = NameField ? NameField->text() : "";
  // An empty field, or none in the scene, gives a generated name, so the stored name is not left
  // empty.
  PlayerPrefs::SetString(keys::kMenuPlayerName, name.empty() ? GeneratedName(eng::Random::Range(0, 1000)) : name);
  SetText(PlayerName, PlayerPrefs::GetString(keys::kMenuPlayerName));
}

void MainManager::UpdateGameStats() {
  // The "no statistics" notice is only ever hidden here; its first appearance is up to the scene.
  if (GV::TotalMatchesStarted > 0) Show(noStats, false);
  SetText(MatchesWon, std::to_string(GV::TotalMatchWon));
  SetText(MatchesLost, std::to_string(GV::TotalMatchLose));
  SetText(MatchesStarted, std::to_string(GV::TotalMatchesStarted));
  SetText(GoalsMade, std::to_string(GV::TotalGoalsMade));
  SetText(GoalsRecieved, std::to_string(GV::TotalGoalsRecieved));
  SetText(ShotsTried, std::to_string(GV::TotalShoots));
  SetText(CornerPlayed, std::to_string(GV::TotalCornerPlayed));
  // Before any decided match this is 50, so the bar starts half full rather than empty.
  int w = WinChance(GV::TotalMatchWon, GV::TotalMatchLose);
  SetText(WinChances, std::to_string(w));
  SetFill(WinChancesImage, float(w) / 100.0f);
}

// ---------------------------------------------------------------------------
// Launching a mode

void MainManager::SetGameMode(const std::string& gm) { GameMode = gm; }

void MainManager::LoadScene(int buildIndex) { LoadingManager::LoadThrough(LoadingScreen, buildIndex); }

void MainManager::LoadGamePlay() {
  Click();
  Show(LoadingScreen, true);
  // GameMode is plain text compared exactly, so whoever calls SetGameMode must use these
  // spellings, "Challange" and "Palenties" included. Anything else starts nothing and falls
  // through to the check below.
  if (GameMode == "QuickMatch") {
    StartQuickMatch();
  } else if (GameMode == "Challange") {
    StartChallenge();
  } else if (GameMode == "Tournament") {
    StartTournament();
  } else if (GameMode == "Palenties") {
    StartPlanties();
  }
  // Nothing started (an unknown mode, a challenge not chosen): the player must not be left under the overlay.
  LoadingManager* loader = LoadingScreen ? LoadingScreen->GetComponent<LoadingManager>() : nullptr;
  // Two signs show that a start took effect: the loading manager has been given a scene index, or
  // the engine has a load pending. With neither, the overlay comes down.
  if (!loader || loader->loadingIndex < 0) {
    if (!eng::Engine::Get().scenes.loadPending()) {
      eng::log::Warn("MainManager: game mode \"{}\" starts nothing; staying in the menu", GameMode);
      Show(LoadingScreen, false);
      // StartTournament arms the tutorial before its callback runs, so a callback that loads
      // nothing would otherwise leave it armed.
      Tutorial::armed = false;
    }
  }
}

int MainManager::LaunchOpponent() {
  // The opponent drawn on the match view; a path that skipped it (a shoot-out, a match challenge) draws one here.
  int opponent = drawnOpponent_;
  // A valid drawn opponent skips the loop. Otherwise it draws until the team differs from the
  // player's own; the result is handed to the launch and not kept in drawnOpponent_.
  while (opponent < 0 || opponent >= kTeamCount || opponent == GV::SelectedTeam)
    opponent = eng::Random::Range(0, kTeamCount);
  return opponent;
}

void MainManager::StartQuickMatch() {
  // A quick match launched from the quick-match path is no challenge, whatever was chosen before.
  if (GameMode == "QuickMatch") CancelChallangeMode();
  // The match setup is written and saved before the scene load is requested.
  Launch::QuickMatch(GV::SelectedTeam, LaunchOpponent());
  GV::Save();
  Tutorial::armed = true;
  LoadScene(2);
}

void MainManager::StartChallenge() {
  // Both starters test GameMode before cancelling a challenge. Arriving here with "Challange",
  // they leave the flags and goal target in place for the match. With neither flag set nothing is
  // loaded, and LoadGamePlay removes the overlay.
  if (GV::PaneltyChallange) {
    StartPlanties();
  } else if (GV::MatchChallange) {
    StartQuickMatch();
  }
}

void MainManager::StartTournament() {
  if (LaunchTournament) {
    Tutorial::armed = true;
    LaunchTournament();
  } else {
    eng::log::Warn("MainManager: the tournament screens are not in this menu");
  }
}

void MainManager::StartPlanties() {
  if (GameMode == "Palenties") CancelChallangeMode();
  Launch::ShootOut(GV::SelectedTeam, LaunchOpponent());
  GV::Save();
  Tutorial::armed = true;
  LoadScene(3);
}

// ---------------------------------------------------------------------------
// Links and ads

void MainManager::RateUs() { adcalls::OpenLink("rate"); }
void MainManager::MoreGames() { adcalls::OpenLink("more"); }
void MainManager::OpenPrivacyLink() { adcalls::OpenLink("privacy"); }
// Plays without the time check that gates the banner and interstitial calls below, and closes the
// dialog that offered the video.
void MainManager::PlayVideoAd() {
  adcalls::ShowSequence(1);
  if (Popup* p = Popup::instance.get()) p->ShowRewardedVideoDialog(false);
}
void MainManager::_ShowAdmobBanner() {
  if (adcalls::ShowAdsForTimeCheck()) adcalls::ShowBanner();
}
void MainManager::_ShowAdmobInterstitial() {
  if (adcalls::ShowAdsForTimeCheck()) adcalls::ShowSequence(0);
}

// Reports what the menu displays: the texts are read from the widgets, not from GameValues, so a
// label that was not repainted shows up as such. A missing widget gives an empty string.
void MainManager::WriteState(nlohmann::json& out) const {
  const std::pair<const char*, eng::GameObject*> screens[] = {
      {"MainMenuScreen", MainMenuScreen},
      {"PlayModeScreen", PlayModeScreen},
      {"TeamSelectScreen", TeamSelectScreen},
      {"UniformSelection", UniformSelection},
      {"MatchViewScreen", MatchViewScreen},
      {"settingsScreen", settingsScreen},
      {"TournamentScreen", TournamentScreen},
      {"TournamentMatchScreen", TournamentMatchScreen},
      {"StatsScreen", StatsScreen},
      {"FieldPositionScreen", FieldPositionScreen},
      {"BallSelectionScreen", BallSelectionScreen},
      {"LoadingScreen", LoadingScreen},
      {"ChallangeScreen", ChallangeScreen},
      {"UpgradeScreen", UpgradeScreen},
      {"ShopScreen", ShopScreen}};
  nlohmann::json visible = nlohmann::json::array();
  for (auto& [name, go] : screens)
    if (Up(go)) visible.push_back(name);
  out["screens"] = visible;
  out["heading"] = ScreenHeading ? ScreenHeading->text : "";
  out["GameMode"] = GameMode;
  out["TeamID"] = TeamID;
  out["isTournamentSelected"] = isTournamentSelected;
  out["cash"] = CashText.empty() || !CashText[0] ? "" : CashText[0]->text;
  out["difficulty"] = DifficulityText ? DifficulityText->text : "";
  out["gameTime"] = GameTimeText ? GameTimeText->text : "";
  out["winChance"] = WinChances ? WinChances->text : "";
  out["matchesStarted"] = MatchesStarted ? MatchesStarted->text : "";
  out["playerName"] = PlayerName ? PlayerName->text : "";
  out["opponent"] = OPlayerCountryName ? OPlayerCountryName->text : "";
}

}  // namespace game
