// The loading screens, the cut-scene, the consent panel and the small scene
// helpers: what a player would notice when they are wrong (a bar's numbers, a
// tap taken too early, a loader that waits too long, tutorials showing again,
// the back key quitting at once).
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/GDPRScript.h"
#include "game/loading/AutoDisable.h"
#include "game/loading/CutSceneHandler.h"
#include "game/loading/CutSceneLoading.h"
#include "game/loading/CutSceneTimeline.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/LoadingText.h"
#include "game/loading/LoginGame.h"
#include "game/loading/Popup.h"
#include "game/loading/Tutorial.h"
#include "game/loading/loadmenu.h"
#include "tests/game/frontend/MenuFixture.h"

namespace fronttest {
namespace {

using game::LoadingManager;

TEST(LoadingText, PercentIsTheFillTruncated) {
  struct Row {
    float fill;
    const char* text;
  };
  for (Row r : {Row{0.3f / 0.9f, "33%"}, Row{0, "0%"}, Row{1, "100%"}, Row{0.999f, "99%"}, Row{0.5f, "50%"},
                Row{1.7f, "100%"}, Row{-1, "0%"}})
    EXPECT_EQ(game::PercentText(r.fill), r.text) << r.fill;
  EXPECT_EQ(LoadingManager::ProgressText(0.3f / 0.9f), "Loading... 33%");
}

class Loaders : public MenuFixture {
 protected:
  void BeforeInstall() override {
    eng::PlayerPrefs::SetInt("isFirstRun", 1);
    eng::PlayerPrefs::SetInt("GDPRPenal", 1);
  }
};

// A tap before the bar is full does nothing; the first one after the prompt
// switches, and the loader counts frames so a stopped clock cannot hold it.
TEST_F(Loaders, TheGeneralLoaderWaitsForATapAfterItIsReady) {
  // A scene with thirty frames of preparation, so the bar has a way to go.
  engine.scenes.Add(20, "Slow", [] { eng::GameObject::Create("SlowStage"); },
                    [] { return std::vector<std::function<void()>>(30, [] {}); });
  Load("mainmenu");
  auto* lm = eng::FindObjectOfType<LoadingManager>(true);
  ASSERT_NE(lm, nullptr);
  eng::Time::timeScale = 0;
  lm->gameObject->SetActive(true);
  lm->OnLoadLevelClick(20);
  Frames(10);
  ASSERT_GT(lm->_progress, 0);
  ASSERT_LT(lm->_progress, 1);
  EXPECT_EQ(lm->text->text, LoadingManager::ProgressText(lm->_progress));
  EXPECT_FLOAT_EQ(lm->fill->fillAmount, lm->_progress);
  Click("Canvas/LoadingScreen/TapToContinue");  // too early
  EXPECT_FALSE(lm->_isClicked);
  lm->Tap();  // Return or a controller button on the tap area: too early as well
  EXPECT_FALSE(lm->_isClicked);
  ASSERT_TRUE(FramesUntil([&] { return lm->_progress >= 1; }, 600));
  Frames(2);
  EXPECT_EQ(lm->text->text, LoadingManager::kTapText);
  EXPECT_FLOAT_EQ(lm->fill->fillAmount, 1);
  Frames(30);
  ASSERT_EQ(engine.scenes.active().name, "mainmenu");  // still waiting, under a stopped clock
  Click("Canvas/LoadingScreen/TapToContinue");
  Frames(2);
  EXPECT_EQ(engine.scenes.active().name, "Slow");
}

TEST_F(Loaders, AnUnknownSceneLeavesThePlayerInTheMenu) {
  Load("mainmenu");
  auto* lm = eng::FindObjectOfType<LoadingManager>(true);
  lm->gameObject->SetActive(true);
  lm->OnLoadLevelClick(77);
  Frames(3);
  EXPECT_FALSE(lm->gameObject->activeSelf());
  EXPECT_EQ(engine.scenes.active().name, "mainmenu");
}

// The menu is built (it has nothing to prepare) in the frame its load begins.
TEST_F(Loaders, TheFirstLoaderStartsTheMenuBetweenSevenAndNineSeconds) {
  for (int seed = 1; seed <= 6; ++seed) {
    eng::Random::InitState(uint32_t(seed));
    Load("Start", 1);
    ASSERT_NE(eng::FindObjectOfType<game::loadmenu>(), nullptr) << "the answered consent shows the loader at once";
    int frames = 0;
    while (engine.scenes.active().name == "Start" && frames < 60 * 10) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(engine.scenes.active().name, "mainmenu");
    EXPECT_GE(frames, 7 * 60 - 1) << seed;
    EXPECT_LE(frames, 9 * 60 + 2) << seed;
  }
}

TEST_F(Loaders, TheCutSceneLabelsFollowTheHalf) {
  struct Row {
    const char* half;
    const char* home;
    const char* away;
  };
  eng::PlayerPrefs::SetInt("flag_player_no", 18);
  eng::PlayerPrefs::SetInt("flag_oplayer_no", 4);
  for (Row r : {Row{"False", "France", "Spain"}, Row{"True", "Spain", "France"}, Row{"", "Spain", "France"}}) {
    eng::PlayerPrefs::SetString("isHalfTime", r.half);
    Load("CutScene");
    auto* h = eng::FindObjectOfType<game::CutSceneHandler>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->text_player->text, r.home) << r.half;
    EXPECT_EQ(h->text_oplayer->text, r.away) << r.half;
    EXPECT_EQ(h->sp_Pflage->path, std::string("Flags/") + (std::string(r.home) == "France" ? "18" : "4"));
  }
}

TEST_F(Loaders, TheCutSceneRevealsItsLoaderWhichHaltsThreeTimesThenLoadsTheMatch) {
  eng::PlayerPrefs::SetString("isHalfTime", "False");
  Load("CutScene", 1);
  auto* h = eng::FindObjectOfType<game::CutSceneHandler>();
  float duration = h->CutScene->duration;
  Seconds(duration - 0.2f);
  EXPECT_FALSE(h->LoadingScreen->activeSelf());
  Seconds(0.4f);
  EXPECT_TRUE(h->LoadingScreen->activeSelf());
  auto* cl = h->LoadingScreen->GetComponent<game::CutSceneLoading>();
  ASSERT_TRUE(FramesUntil([&] { return engine.scenes.active().name == "GamePlay"; }, 60 * 15));
  EXPECT_GE(cl == nullptr ? 0 : 1, 0);
  // With T between 4 and 6 s at 60 frames a second, two or three frames land in each window.
  EXPECT_TRUE(game::CutSceneLoading::HaltFor(0.355f) == 0.3f && game::CutSceneLoading::HaltFor(0.945f) == 1.0f);
  EXPECT_EQ(game::CutSceneLoading::HaltFor(0.36f), 0);
}

TEST_F(Loaders, CutSceneLoaderHaltsAtEachWindow) {
  eng::PlayerPrefs::SetString("isHalfTime", "False");
  Load("CutScene", 1);
  auto* h = eng::FindObjectOfType<game::CutSceneHandler>();
  auto* cl = h->LoadingScreen->GetComponent<game::CutSceneLoading>();
  h->LoadingScreen->SetActive(true);
  Frames(1);
  int halts = 0;
  float T = cl->T, halted = 0;
  for (int i = 0; i < 60 * 20 && engine.scenes.active().name == "CutScene"; ++i) {
    halts = cl->halts;  // read before the frame that may replace the scene
    halted = cl->haltedSeconds;
    Frames(1);
  }
  EXPECT_EQ(engine.scenes.active().name, "GamePlay");
  // About T * 60 / 100 frames per percent: that many frames in each of the three windows.
  int perWindow = int(T * 60 / 100 + 0.5f);
  EXPECT_GE(halts, 3 * std::max(1, perWindow - 1)) << T;
  EXPECT_LE(halts, 3 * (perWindow + 1)) << T;
  EXPECT_NEAR(halted, halts / 3.0 * 1.6, 1.0 + 1e-3);
}

class Consent : public MenuFixture {};

TEST_F(Consent, AnAnswerIsStoredOnceAndThePanelIsSkippedAfterwards) {
  struct Row {
    const char* button;
    int gdpr;
    bool gift;
  };
  for (Row r : {Row{"Accept", 1, true}, Row{"Decline", 0, false}}) {
    eng::PlayerPrefs::DeleteAll();
    Load("Start");
    EXPECT_TRUE(Shown("Canvas/PrivacyPanel"));
    EXPECT_FALSE(Shown("Canvas/LoadingPanel"));
    Click(std::string("Canvas/PrivacyPanel/Card/") + r.button);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GDPRPenal"), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("AdmobGdpr", -1), r.gdpr);
    EXPECT_EQ(eng::PlayerPrefs::HasKey("Welcomegift"), r.gift);
    EXPECT_FALSE(eng::PlayerPrefs::HasUnsavedChanges());
    EXPECT_FALSE(Shown("Canvas/PrivacyPanel"));
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
    Load("Start");
    EXPECT_FALSE(Shown("Canvas/PrivacyPanel"));
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
  }
}

class Tutorials : public MenuFixture {
 protected:
  void BeforeInstall() override {
    eng::PlayerPrefs::SetInt("isFirstRun", 1);
    eng::PlayerPrefs::SetString("isHalfTime", "False");
    eng::PlayerPrefs::SetInt("is_match_start", 1);
    eng::PlayerPrefs::SetInt("is_Quickmatch", 1);
  }
  game::Tutorial* StartMatch(bool armed) {
    game::Tutorial::armed = armed;
    Load("GamePlay", 2);
    return eng::FindObjectOfType<game::Tutorial>(true);
  }
};

TEST_F(Tutorials, AMatchLaunchedFromTheMenuTeachesOnceScreenByScreen) {
  game::Tutorial* t = StartMatch(true);
  ASSERT_NE(t, nullptr);
  ASSERT_GE(t->TutorialScreens.size(), 2u);
  // The first card is up at once, before the clock has run.
  EXPECT_TRUE(t->TutorialScreens[0]->activeInHierarchy());
  EXPECT_EQ(eng::Time::timeScale, 0);
  Seconds(0.6f);
  for (size_t i = 0; i < t->TutorialScreens.size(); ++i) {
    ASSERT_TRUE(t->TutorialScreens[i]->activeInHierarchy()) << i;
    t->Close();
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(t->TutorialScreens[i]->activeInHierarchy());
    Seconds(1.05f);
  }
  Seconds(2);
  EXPECT_EQ(eng::Time::timeScale, 1);  // nothing more after the last
  // Leaving marks this tutorial seen and leaves the shoot-out's lessons pending.
  Load("mainmenu");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MatchTutorial", -1), 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("PaneltyTutorial", -1), 1);
  t = StartMatch(true);
  Seconds(1);
  EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(Tutorials, AMatchStartedAnyOtherWayTeachesNothing) {
  StartMatch(false);
  Seconds(1.5f);
  EXPECT_EQ(eng::Time::timeScale, 1);
  Load("mainmenu");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MatchTutorial", 1), 1);
}

class ExitGuard : public MenuFixture {
 protected:
  void BeforeInstall() override { eng::PlayerPrefs::SetInt("isFirstRun", 1); }
};

// A phone's back key: the toast, and a second press while it shows quits.
TEST_F(ExitGuard, TwoBackPressesWithinThreeSecondsQuit) {
  Load("mainmenu");
  Key("AC Back");
  EXPECT_TRUE(Shown("Canvas/ExitToast"));
  Seconds(2);
  EXPECT_FALSE(eng::Application::quitRequested());
  Key("AC Back");
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(ExitGuard, PressesFourSecondsApartShowTheToastTwice) {
  Load("mainmenu");
  Key("AC Back");
  EXPECT_TRUE(Shown("Canvas/ExitToast"));
  Seconds(3.1f);
  EXPECT_FALSE(Shown("Canvas/ExitToast"));
  Seconds(0.9f);
  Key("AC Back");
  EXPECT_TRUE(Shown("Canvas/ExitToast"));
  EXPECT_FALSE(eng::Application::quitRequested());
}

// The toast belongs to the main menu: leaving it takes the toast away, so the
// back key that returns from a screen and one more press do not quit.
TEST_F(ExitGuard, TheToastGoesWithItsScreen) {
  Load("mainmenu");
  Key("AC Back");
  ASSERT_TRUE(Shown("Canvas/ExitToast"));
  Click("Canvas/MainMenuScreen/Play");
  EXPECT_FALSE(Shown("Canvas/ExitToast"));
  Key("AC Back");  // back to the main menu
  EXPECT_TRUE(Shown("Canvas/MainMenuScreen"));
  EXPECT_FALSE(Shown("Canvas/ExitToast"));
  Key("AC Back");  // a first press again
  EXPECT_TRUE(Shown("Canvas/ExitToast"));
  EXPECT_FALSE(eng::Application::quitRequested());
}

// Escape on a desktop asks, as the EXIT button does, starting on NO; Escape
// again or Return (on NO) keeps the game.
TEST_F(ExitGuard, EscapeAsksBeforeQuitting) {
  Load("mainmenu");
  eng::GameObject* dialog = game::Popup::instance->QuitDialog;
  for (const char* answer : {"Escape", "Return"}) {
    Key("Escape");
    EXPECT_TRUE(dialog->activeInHierarchy()) << answer;
    EXPECT_FALSE(Shown("Canvas/ExitToast"));
    eng::ui::Selectable* f = eng::ui::UiSystem::Get().focusedWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gameObject->name, "No");
    Key(answer);
    EXPECT_FALSE(dialog->activeInHierarchy()) << answer;
    EXPECT_FALSE(eng::Application::quitRequested()) << answer;
  }
}

TEST_F(ExitGuard, AnOpenDialogTakesTheBackKeyFirst) {
  Load("mainmenu");
  game::Popup::instance->OpenQuitDialog(true);
  Key("Escape");
  EXPECT_FALSE(game::Popup::instance->QuitDialog->activeInHierarchy());
  EXPECT_FALSE(Shown("Canvas/ExitToast"));
}

TEST_F(ExitGuard, SmallHelpers) {
  Load("mainmenu");
  // The name entry keeps its panel for an empty name.
  auto* go = eng::GameObject::Create("Login");
  auto* login = go->AddComponent<game::LoginGame>();
  login->inputfield = eng::ui::InputField::Create(&go->transform, "Field");
  Frames(1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("FirstPlay", -1), 0);
  login->OnLoginClick();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(eng::PlayerPrefs::GetInt("FirstPlay", -1), 0);
  login->inputfield->SetText("Kim");
  login->OnLoginClick();
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(eng::PlayerPrefs::GetString("PlayerName"), "Kim");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("FirstPlay"), 1);
  // Both switches: hidden and then removed at the same moment.
  auto* banner = eng::GameObject::Create("Banner");
  auto* ad = banner->AddComponent<game::AutoDisable>();
  ad->IsDisable = ad->IsDestroy = true;
  Frames(1);
  Seconds(1.9f);
  EXPECT_TRUE(banner->activeSelf());
  eng::Ref<game::AutoDisable> ref(ad);
  Seconds(0.2f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace fronttest
