// The heads-up scoreboard and clock and the pause window: the clock text, and
// the sides swapping for the second half while the pause window keeps the
// player's team first.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

}  // namespace
}  // namespace matchtest
