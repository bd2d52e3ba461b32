// The heads-up scoreboard and clock and the pause window: the clock text, and
// the sides swapping for the second half while the pause window keeps the
// player's team first.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/assets/Teams.h"
#include "game/matchflow/PauseScript.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::PauseScript;

TEST(PauseClock, TwoIntegerDigitsAndTwoDecimals) {
  struct Row {
    float minutes;
    const char* text;
  };
  // The fraction is hundredths of a minute, not seconds, so 3.5 reads 03.50. It is rounded, and
  // the carry reaches the integer part: 9.999 gives 10.00. Two integer digits are a minimum width,
  // so 123.456 keeps all three.
  const Row rows[] = {{45, "45.00"}, {3.5f, "03.50"}, {0, "00.00"},      {90, "90.00"},
                      {7.25f, "07.25"}, {9.999f, "10.00"}, {123.456f, "123.46"}};
  for (const Row& r : rows) EXPECT_EQ(PauseScript::FormatClock(r.minutes), r.text) << r.minutes;
}

// The clock's text is printf's "%05.2f" to the letter: every value a match
// clock passes through (both halves, frame by frame, stopped at 90 and run on),
// the halfway cases, and values no clock shows.
TEST(PauseClock, WritesWhatPrintfWrites) {
  auto printfText = [](float m) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%05.2f", double(m));
    return std::string(buf);
  };
  std::vector<float> values = {0.125f, 0.375f, 2.625f, 0.005f, 0.015f, 9.995f, 99.995f, -0.0f, -0.5f, -12.345f,
                               1e7f, 3.4e38f, std::nanf(""), INFINITY, -INFINITY, 1e-30f};
  for (float m = 0; m < 120; m += 1.0f / 3 / 60) values.push_back(m);  // a minute in 3 s at 60 frames a second
  for (int i = 0; i <= 12000; ++i) values.push_back(float(i) / 100);
  for (float m : values) ASSERT_EQ(PauseScript::FormatClock(m), printfText(m)) << m;
}

struct HalfCase {
  const char* name;
  bool secondHalf;
};

class Scoreboard : public MatchFixture, public ::testing::WithParamInterface<HalfCase> {
 protected:
  // The half is chosen through stored values, so they are written before the scene is installed;
  // the first-half case leaves the store as the fixture set it.
  void BeforeInstall() override {
    if (GetParam().secondHalf) {
      eng::PlayerPrefs::SetInt("is_match_start", 0);
      eng::PlayerPrefs::SetString("isHalfTime", "True");
    }
  }
};

// The user (team 0) leads team 5 by 2:1.
TEST_P(Scoreboard, SidesSwapForTheSecondHalfButNotInThePauseWindow) {
  const bool second = GetParam().secondHalf;
  auto* hud = eng::FindObjectOfType<PauseScript>();
  ASSERT_NE(hud, nullptr);
  ig->score_local = 2;
  ig->score_visiting = 1;
  // The scores are set directly on the match state, so a frame must run before the scoreboard
  // texts show them.
  Frames(1);

  // In the second half team 5 moves to the left with its 1 goal and team 0 to the right with its
  // 2, so codes, flags and scores must all swap together.
  const int left = second ? 5 : 0, right = second ? 0 : 5;
  EXPECT_EQ(hud->score_player->text, second ? "1" : "2");
  EXPECT_EQ(hud->score_oplayer->text, second ? "2" : "1");
  EXPECT_EQ(hud->text_player->text, game::TeamCode(left));
  EXPECT_EQ(hud->text_oplayer->text, game::TeamCode(right));
  EXPECT_EQ(hud->sp_Pflage->path, "Flags/" + std::to_string(left));
  EXPECT_EQ(hud->sp_oflage->path, "Flags/" + std::to_string(right));
  EXPECT_EQ(hud->Text_time->text, PauseScript::FormatClock(game::Score::fTime));

  // The expectations below don't depend on the half: the window lists team 0 with 2 goals first,
  // even while the scoreboard behind it is swapped.
  hud->Pause();
  EXPECT_EQ(eng::Time::timeScale, 0);
  EXPECT_EQ(hud->p.player_txt->text, hud->name_flages[0]);
  EXPECT_EQ(hud->p.oppent_txt->text, hud->name_flages[5]);
  EXPECT_EQ(hud->p.PlayerScore->text, "2");
  EXPECT_EQ(hud->p.OPlayerScore->text, "1");
  EXPECT_EQ(hud->p.player_flage->path, "Flags/0");
  hud->Resume();
  EXPECT_EQ(eng::Time::timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(Halves, Scoreboard,
                         ::testing::Values(HalfCase{"FirstHalf", false}, HalfCase{"SecondHalf", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class PauseWindow : public MatchFixture {};

// The scoreboard shows team codes, whereas the pause window must match the names from TeamName.
TEST_F(PauseWindow, ShowsFullTeamNamesLikeTheOtherPanels) {
  auto* hud = eng::FindObjectOfType<PauseScript>();
  ASSERT_NE(hud, nullptr);
  hud->Pause();
  EXPECT_EQ(hud->p.player_txt->text, game::TeamName(0));
  EXPECT_EQ(hud->p.oppent_txt->text, game::TeamName(5));
}

// The match's panels played by keys alone.
class PanelKeys : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    hud = eng::FindObjectOfType<PauseScript>();
    ASSERT_NE(hud, nullptr);
    input = &engine.GetModule<eng::Input>();
  }
  // A key pressed and let go, and a frame after (the pause control acts on release).
  void Tap(const char* key) {
    input->SetKey(key, true);
    Frames(1);
    input->SetKey(key, false);
    Frames(2);
  }
  bool Paused() const { return hud->pauseWindow->activeSelf(); }
  // A panel by name, shown or not.
  static eng::GameObject* Panel(const std::string& name) {
    for (eng::GameObject* go : eng::Engine::Get().AllObjects())
      if (!go->destroyed() && go->name == name) return go;
    return nullptr;
  }
  std::string Focused() {
    eng::ui::Selectable* s = eng::ui::UiSystem::Get().focusedWidget();
    return s ? s->gameObject->name : "";
  }
  PauseScript* hud = nullptr;
  eng::Input* input = nullptr;
};

TEST_F(PanelKeys, PauseWindowOpensAndClosesByKey) {
  // Q used to stop the clock with no window to leave it; now it pauses like P.
  for (const char* key : {"Escape", "P", "Q"}) {
    SCOPED_TRACE(key);
    Tap(key);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(eng::Time::timeScale, 0);
    Tap(key);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(eng::Time::timeScale, 1);
  }
}

TEST_F(PanelKeys, ControlsPageFromThePauseWindow) {
  Tap("Escape");
  ASSERT_TRUE(Paused());
  EXPECT_EQ(Focused(), "Resume");
  Tap("Down");
  EXPECT_EQ(Focused(), "Controls");
  Tap("Return");
  EXPECT_TRUE(hud->controlsPage->activeInHierarchy());
  EXPECT_EQ(Focused(), "Back");
  Tap("Escape");  // back to the pause window, still paused
  EXPECT_FALSE(hud->controlsPage->activeSelf());
  EXPECT_TRUE(Paused());
  Tap("Escape");
  EXPECT_FALSE(Paused());
  EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(PanelKeys, PauseKeysDoNothingWhileTimeStands) {
  eng::Time::timeScale = 0;  // as at half time, with its panel up
  for (const char* key : {"Escape", "P", "Q"}) Tap(key);
  EXPECT_FALSE(Paused());
  eng::Time::timeScale = 1;
}

TEST_F(PanelKeys, HalfTimeAndFullTimeByKey) {
  eng::GameObject* half = Panel("HalfTime");
  ASSERT_NE(half, nullptr);
  half->SetActive(true);
  eng::Time::timeScale = 0;
  Frames(1);
  EXPECT_EQ(Focused(), "Continue");
  Tap("Space");  // the second half starts: the stage loads again for it
  EXPECT_EQ(eng::PlayerPrefs::GetString("isHalfTime"), "True");
  EXPECT_EQ(eng::Time::timeScale, 1);

  FindControllers();
  hud = eng::FindObjectOfType<PauseScript>();
  eng::GameObject* end = Panel("EndPanel");
  ASSERT_NE(end, nullptr);
  end->SetActive(true);
  eng::Time::timeScale = 0;
  Frames(1);
  Tap("Escape");  // the end panel's way back is its menu button
  EXPECT_TRUE(hud->LoadingScreen->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(PanelKeys, LosingTheFocusPausesAndTheCameraStandsStill) {
  eng::GameObject* cam = eng::GameObject::FindWithTag("MainCamera");
  Frames(30);
  eng::Application::RaisePause(true);
  Frames(1);
  EXPECT_TRUE(Paused());
  eng::Vec3 at = cam->transform.position();
  Frames(60);
  EXPECT_EQ(cam->transform.position(), at);
  eng::Application::RaisePause(false);
  Frames(1);
  EXPECT_TRUE(Paused());  // the window is there on return
  Tap("Escape");
  EXPECT_FALSE(Paused());
}

// Started with --autoplay, the game plays on by itself: the bot presses on at
// half time and plays again after full time.
TEST_F(PanelKeys, ADemoPressesOnThroughHalfTimeAndPlaysAgain) {
  eng::Autoplay::demo = true;
  eng::Autoplay::Set(true);
  Panel("HalfTime")->SetActive(true);
  eng::Time::timeScale = 0;
  Frames(int(2.5f * 60));
  EXPECT_EQ(eng::PlayerPrefs::GetString("isHalfTime"), "False");  // a moment to read the panel
  Frames(60);
  EXPECT_EQ(eng::PlayerPrefs::GetString("isHalfTime"), "True");

  FindControllers();
  Panel("EndPanel")->SetActive(true);
  eng::Time::timeScale = 0;
  // The match starts again through the loader. Its screen shows, and the
  // load may finish and rebuild the scene (and this panel) within the wait,
  // so the screen is looked up afresh each frame.
  const long long loads = engine.scenes.loadCount();
  bool restarted = false;
  for (int i = 0; i < int(5.5f * 60) && !restarted; ++i) {
    Frames(1);
    auto* now = eng::FindObjectOfType<PauseScript>();
    restarted = engine.scenes.loadCount() != loads || (now && now->LoadingScreen && now->LoadingScreen->activeSelf());
  }
  EXPECT_TRUE(restarted);
  eng::Autoplay::demo = false;
  eng::Autoplay::Set(false);
}

}  // namespace
}  // namespace matchtest
