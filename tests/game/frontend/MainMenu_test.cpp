// The main menu as a player meets it: the opponent draw, the option steps,
// upgrades and their buttons, the generated name, the win chance, the mode
// locks, the headings along the way to a match, and the mends (a tournament
// kept through upgrades, a launch that starts nothing, the volume sliders).
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/Sound_Manager.h"
#include "game/frontend/MainManager.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/Popup.h"
#include "tests/game/frontend/MenuFixture.h"

namespace fronttest {
namespace {

using game::GameValues;
using game::MainManager;

// Starts each test on a freshly loaded main menu. The tests drive it in three ways: clicks on
// widgets found by path, direct calls on the manager, and values written straight into the shared
// GameValues. They then compare widgets, GameValues and the PlayerPrefs store, which have to
// agree.
class MainMenu : public MenuFixture {
 protected:
  void BeforeInstall() override { eng::PlayerPrefs::SetInt("isFirstRun", 1); }
  void SetUp() override {
    MenuFixture::SetUp();
    Load("mainmenu");
    // Taken only after the scene is loaded, since the manager belongs to it. A test that loads the
    // scene again must fetch the pointer again. If it is null, the fatal assertion here keeps the
    // test body from running and dereferencing it.
    m = MainManager::instance.get();
    ASSERT_NE(m, nullptr);
  }
  std::string Heading() { return m->ScreenHeading->text; }
  MainManager* m = nullptr;
};

TEST_F(MainMenu, TheDrawnOpponentIsNeverThePlayersTeam) {
  // A low, a middle and a high index, so that an exclusion that works only at one end of the range
  // shows up.
  for (int own : {0, 17, 31}) {
    GameValues::SelectedTeam = own;
    // The draw is random, so one pass proves little. If the own team were one of 32 equally likely
    // results, 150 draws would miss it less than once in a hundred runs.
    for (int i = 0; i < 150; ++i) {
      m->OpenMatchScreen();
      int opp = eng::PlayerPrefs::GetInt("flag_oplayer_no");
      ASSERT_NE(opp, own);
      // The range is asserted before the index goes to TeamName below, so a bad draw stops the
      // test here instead of being looked up.
      ASSERT_GE(opp, 0);
      ASSERT_LT(opp, game::kTeamCount);
      ASSERT_EQ(m->OPlayerCountryName->text, game::TeamName(opp));
    }
  }
}

TEST_F(MainMenu, TheOpponentStaysThroughTheUpgradesUntilTheModeIsLeft) {
  GameValues::SelectedTeam = 3;
  Click("Canvas/MainMenuScreen/Play");
  Click("Canvas/PlayModeScreen/QuickMatchCard/Go");
  // The first draw, read from the store and from the label. Both are compared again after each
  // upgrade visit, so neither may change alone.
  int drawn = eng::PlayerPrefs::GetInt("flag_oplayer_no");
  std::string name = m->OPlayerCountryName->text;
  // Several visits, because a single redraw could happen to pick the same team and pass unnoticed.
  for (int i = 0; i < 6; ++i) {
    Click("Canvas/MatchViewScreen/Upgrade");
    Click("Canvas/UpgradeScreen/Card/Close");
    ASSERT_EQ(eng::PlayerPrefs::GetInt("flag_oplayer_no"), drawn) << "after upgrade visit " << i;
    ASSERT_EQ(m->OPlayerCountryName->text, name);
    ASSERT_EQ(Heading(), "NEXT MATCH");
  }
  // Leaving the mode and coming back draws afresh: some visit shows another side.
  bool redrawn = false;
  // A fresh draw may repeat the earlier team, so one equal result is no failure. The loop ends at
  // the first different opponent and fails only if all 20 visits bring the same one.
  for (int i = 0; i < 20 && !redrawn; ++i) {
    Click("Canvas/MatchViewScreen/Back");
    Click("Canvas/PlayModeScreen/QuickMatchCard/Go");
    redrawn = eng::PlayerPrefs::GetInt("flag_oplayer_no") != drawn;
  }
  EXPECT_TRUE(redrawn);
}

TEST_F(MainMenu, MatchLengthAndDifficultyStepWithinTheirLists) {
  struct Step {
    int from;
    bool next;
    int to;
  };
  // Each row is a start value, a direction and the expected result. The list is 5, 10, 15, 30, 45:
  // it holds at both ends instead of wrapping round, and a length that is not in it, such as 7,
  // stays as it is.
  const Step lengths[] = {{5, true, 10},  {10, true, 15}, {15, true, 30}, {30, true, 45}, {45, true, 45},
                          {45, false, 30}, {30, false, 15}, {15, false, 10}, {10, false, 5}, {5, false, 5},
                          {7, true, 7}};
  for (const Step& s : lengths) {
    // Set directly, so no row depends on where the one before it ended.
    GameValues::GameTime = s.from;
    m->ChangeGameTime(s.next);
    EXPECT_EQ(GameValues::GameTime, s.to) << s.from << (s.next ? " up" : " down");
    EXPECT_EQ(m->GameTimeText->text, std::to_string(s.to) + " MINs");
    // Checked for the rows that do not move as well: the label and the store are brought up to
    // date even when the length stays the same.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GameTime"), s.to);
  }
  const Step levels[] = {{0, true, 1}, {1, true, 2}, {2, true, 2}, {2, false, 1}, {1, false, 0}, {0, false, 0}};
  for (const Step& s : levels) {
    GameValues::GameDifficulity = s.from;
    // The level was assigned directly, so the label is brought into line with it before the step.
    m->DifficulityText->text = MainManager::DifficultyName(s.from);
    m->ChangeDifficulity(s.next);
    EXPECT_EQ(GameValues::GameDifficulity, s.to);
    EXPECT_EQ(m->DifficulityText->text, MainManager::DifficultyName(s.to));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GameDifficulity"), s.to);
  }
  // Stepping up at HARD still saves.
  GameValues::GameDifficulity = 2;
  // The level stays at 2 here, so an old stored 2 would hide a missing write. With the key gone,
  // the read below gives -1 unless the call saves again.
  eng::PlayerPrefs::DeleteKey("GameDifficulity");
  m->ChangeDifficulity(true);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("GameDifficulity", -1), 2);
}

TEST_F(MainMenu, UpgradeButtonsCloseAtOneHundredAndPurchasesNeedTheCoins) {
  m->OpenTeamSelectScreen(true);
  // One attribute below the ceiling and one on it, written directly; SetTeam then brings the
  // widgets up to date. In the widget arrays the first index is the attribute, 0 for speed and 1
  // for attack, and the second picks one of its two copies.
  GameValues::Speed[0] = 90;
  GameValues::Attack[0] = 100;
  m->SetTeam();
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(m->AttributeUpgradeButton[0][size_t(k)]->interactable);
    EXPECT_FALSE(m->AttributeUpgradeButton[1][size_t(k)]->interactable);
  }
  EXPECT_TRUE(m->AttributePrice[0]->activeSelf());
  EXPECT_FALSE(m->AttributePrice[1]->activeSelf());
  EXPECT_EQ(m->AttributePercentage[0][1]->text, "90");
  // The bar is filled by the share of 100, so 90 points give 0.9.
  EXPECT_FLOAT_EQ(m->AttributeImage[0][0]->fillAmount, 0.9f);

  // One coin short of the price: the click opens the dialog, and both the coins and the attribute
  // keep their values.
  GameValues::PlayerMoney = 99;
  Click("Canvas/TeamSelectScreen/Attributes/SPEEDUpgrade");
  EXPECT_EQ(GameValues::Speed[0], 90);
  EXPECT_EQ(GameValues::PlayerMoney, 99);
  EXPECT_TRUE(Shown("Canvas/Popups/InsufficientCashDialog"));
  Click("Canvas/Popups/InsufficientCashDialog/Card/Close");

  // Exactly the price: 100 - 100 leaves 0 coins and 90 + 10 reaches the ceiling, so the same
  // purchase also closes the button.
  GameValues::PlayerMoney = 100;
  Click("Canvas/TeamSelectScreen/Attributes/SPEEDUpgrade");
  EXPECT_EQ(GameValues::Speed[0], 100);
  EXPECT_EQ(GameValues::PlayerMoney, 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Team0Speed"), 100);
  EXPECT_FALSE(m->AttributeUpgradeButton[0][0]->interactable);
  EXPECT_EQ(m->CashText[0]->text, "0");
}

TEST_F(MainMenu, AnEmptyNameFieldGivesAGeneratedName) {
  m->NameField->SetText("");
  m->SaveName();
  std::string name = eng::PlayerPrefs::GetString("playername");
  // A fixed 0 and four digits: the number is padded to five places, so this also holds the drawn
  // number below 10000.
  EXPECT_TRUE(std::regex_match(name, std::regex("player0[0-9]{4}"))) << name;
  EXPECT_EQ(m->PlayerName->text, name);
  EXPECT_EQ(MainManager::GeneratedName(42), "player00042");
  m->NameField->SetText("Ada");
  m->SaveName();
  EXPECT_EQ(eng::PlayerPrefs::GetString("playername"), "Ada");
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("PlayerName"));  // the profile's name is another key
}

TEST_F(MainMenu, WinChanceIsTheShareOfWinsAmongDecidedMatches) {
  struct Row {
    int won, lost, chance;
  };
  // The chance is won / (won + lost) in percent, rounded to the nearest whole: 1 of 3 gives 33, 2
  // of 3 gives 67. With no decided match there is nothing to divide by, and 50 is shown.
  for (Row r : {Row{1, 2, 33}, Row{2, 1, 67}, Row{0, 0, 50}, Row{0, 3, 0}, Row{5, 0, 100}, Row{1, 1, 50}}) {
    GameValues::TotalMatchWon = r.won;
    GameValues::TotalMatchLose = r.lost;
    m->UpdateGameStats();
    EXPECT_EQ(m->WinChances->text, std::to_string(r.chance)) << r.won << ":" << r.lost;
    // The bar follows the rounded figure, so 1 win and 2 losses fill it to 0.33, not to a third.
    EXPECT_FLOAT_EQ(m->WinChancesImage->fillAmount, float(r.chance) / 100);
  }
  // Still up although the last row had a win and a loss: the panel depends on the count of matches
  // started, not on the results.
  EXPECT_TRUE(m->noStats->activeSelf());
  GameValues::TotalMatchesStarted = 1;
  m->UpdateGameStats();
  EXPECT_FALSE(m->noStats->activeSelf());
}

TEST_F(MainMenu, ThePathToAMatchShowsItsHeadings) {
  Click("Canvas/MainMenuScreen/Play");
  EXPECT_EQ(Heading(), "SELECT GAME MODE");
  Click("Canvas/PlayModeScreen/QuickMatchCard/Go");
  EXPECT_EQ(m->GameMode, "QuickMatch");
  EXPECT_EQ(Heading(), "NEXT MATCH");
  Click("Canvas/MatchViewScreen/Next");
  EXPECT_EQ(Heading(), "SELECT TEAM POSITIONING");
  Click("Canvas/FieldPositionScreen/Choices/Set2");
  EXPECT_EQ(GameValues::FieldPositionsSet, 2);
  EXPECT_TRUE(m->PositionSets[2]->activeSelf());
  EXPECT_FALSE(m->PositionSets[0]->activeSelf());
  Click("Canvas/FieldPositionScreen/Next");
  EXPECT_EQ(Heading(), "SELECT YOUR OURFIT");
  // The figure belongs to the outfit screen alone; it has to be gone again once the ball screen
  // opens.
  EXPECT_TRUE(m->Player->activeSelf());
  Click("Canvas/UniformSelection/Next");
  EXPECT_EQ(Heading(), "SELECT BALL");
  EXPECT_FALSE(m->Player->activeSelf());
  // Back by the back key, one screen at a time, to the main menu.
  const char* back[] = {"SELECT YOUR OURFIT", "SELECT TEAM POSITIONING", "NEXT MATCH", "SELECT GAME MODE",
                        "VARNOLT 2021"};
  // The walk starts on the ball screen, so each entry is the heading expected after one more
  // press. A press that closed two screens, or none, would put every later heading out of step.
  for (const char* h : back) {
    Key("Escape");
    EXPECT_EQ(Heading(), h);
  }
  EXPECT_TRUE(m->MainMenuScreen->activeSelf());
  EXPECT_FALSE(Shown("Canvas/ExitToast"));  // the screens took every press
}

TEST_F(MainMenu, UpgradesAndTheTeamListKeepARunningTournament) {
  GameValues::TournamentStatus = 1;
  GameValues::TournamentStage = 2;
  GameValues::IsTournamentMatch = 1;
  GameValues::PlayerMoney = 500;
  // Buying an upgrade and opening or closing these screens all leave the team unchanged, so none
  // of them may reset the stage or the status.
  m->BuyUpgrade(0);
  m->OpenTeamSelectScreen(true);
  m->OpenUpgradeScreen(true);
  m->OpenUpgradeScreen(false);
  EXPECT_EQ(GameValues::TournamentStage, 2);
  EXPECT_EQ(GameValues::TournamentStatus, 1);
  // Picking another team asks first; only the confirmation ends the tournament.
  m->OpenTeamSelectScreen(true);
  // The click only opens the question; the selected team stays 0 and the stage stays 2 until Yes
  // is pressed.
  Click("Canvas/TeamSelectScreen/TeamList/Team5");
  EXPECT_TRUE(Shown("Canvas/Popups/ChangeTeamPopup"));
  EXPECT_EQ(GameValues::SelectedTeam, 0);
  EXPECT_EQ(GameValues::TournamentStage, 2);
  Click("Canvas/Popups/ChangeTeamPopup/Card/Yes");
  EXPECT_EQ(GameValues::SelectedTeam, 5);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("flag_player_no"), 5);
  EXPECT_EQ(GameValues::TournamentStage, 0);
  EXPECT_EQ(GameValues::TournamentStatus, 0);
  EXPECT_FALSE(Shown("Canvas/Popups/ChangeTeamPopup"));
  EXPECT_EQ(m->TopBarFlag[0]->path, "Flags/5");
}

TEST_F(MainMenu, ALaunchThatStartsNothingLiftsTheLoadingScreen) {
  for (const char* mode : {"Challange", "Nonsense", ""}) {
    m->SetGameMode(mode);
    m->LoadGamePlay();
    Frames(2);
    EXPECT_FALSE(m->LoadingScreen->activeSelf()) << mode;
    EXPECT_EQ(engine.scenes.active().name, "mainmenu");
    // Checked within the loop, before the quick match below arms the tutorial.
    EXPECT_FALSE(game::Tutorial::armed);
  }
  m->SetGameMode("QuickMatch");
  m->LoadGamePlay();
  // No frame is run between the call and these checks, so they see the loading screen as the
  // launch leaves it.
  EXPECT_TRUE(m->LoadingScreen->activeSelf());
  EXPECT_EQ(m->LoadingScreen->GetComponent<game::LoadingManager>()->loadingIndex, 2);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("is_match_start"), 1);
  EXPECT_EQ(eng::PlayerPrefs::GetString("isHalfTime"), "False");
  EXPECT_TRUE(game::Tutorial::armed);
}

TEST_F(MainMenu, ModeLocksFollowThePenaltyLevel) {
  struct Row {
    int level;
    bool challengesLocked, tournamentLocked;
  };
  // The challenges open at level 2 and the tournament at level 3; the rows cover both sides of
  // each limit.
  for (Row r : {Row{0, true, true}, Row{1, true, true}, Row{2, false, true}, Row{3, false, false}}) {
    // The level goes into memory and into the store, so the reloaded menu finds the same one in
    // either place.
    GameValues::PeneltyLevel = r.level;
    eng::PlayerPrefs::SetInt("PeneltyLevel", r.level);
    Load("mainmenu");
    // The reload brings a new manager, and the pointer from the earlier scene must not be used any
    // more.
    m = MainManager::instance.get();
    m->OpenPlayScreen(true);
    Frames(1);
    EXPECT_EQ(Shown("Canvas/PlayModeScreen/ChallengesCard/Lock"), r.challengesLocked) << r.level;
    EXPECT_EQ(Shown("Canvas/PlayModeScreen/TournamentCard/Lock"), r.tournamentLocked) << r.level;
  }
}

TEST_F(MainMenu, EveryMenuButtonClicks) {
  int silent = 0;
  for (auto* b : eng::FindObjectsOfType<eng::ui::Button>(true)) {
    if (b->gameObject->name == "TapToContinue") continue;  // the loader's tap area, not a button
    if (b->onClick.Count() == 0) {
      ++silent;
      // Not fatal, so the loop goes on and one run names every button without a click listener.
      ADD_FAILURE() << b->gameObject->name << " makes no sound";
    }
  }
  EXPECT_EQ(silent, 0);
  auto* sm = game::Sound_Manager::instance.get();
  Frames(6);  // the sources exist a moment after the start
  nlohmann::json before, after;
  // The count is compared before and after the click, so sounds played earlier do not matter.
  sm->WriteState(before);
  Click("Canvas/MainMenuScreen/Stats");
  sm->WriteState(after);
  EXPECT_EQ(after["clicks"].get<int>(), before["clicks"].get<int>() + 1);  // one sound, not two
}

TEST_F(MainMenu, TheVolumeSlidersActOnTheMixerAtOnce) {
  auto& mixer = engine.GetModule<eng::AudioMixer>();
  auto* music = eng::GameObject::Find("Canvas/settingsScreen/Card/MusicSlider");
  m->OpenSettings(true);
  Frames(1);
  music = eng::GameObject::Find("Canvas/settingsScreen/Card/MusicSlider");
  ASSERT_NE(music, nullptr);
  auto* slider = music->GetComponent<eng::ui::Slider>();
  float value = -1;
  slider->SetValue(2);
  // The mixer and GameValues are read while the settings are still open, which shows that the
  // slider acts without waiting for the screen to close.
  ASSERT_TRUE(mixer.GetFloat("Music", value));
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_FLOAT_EQ(GameValues::MusicVolume, 2);
  ASSERT_TRUE(mixer.GetFloat("Sounds", value));
  EXPECT_FLOAT_EQ(value, 5);  // the effects keep their own volume
  m->OpenSettings(false);
  // The store is read only after the settings are closed, so this checks that the volume is saved
  // by then.
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("MusicVolume"), 2);
}

}  // namespace
}  // namespace fronttest
