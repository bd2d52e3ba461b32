// The match clock: the length of a match minute, half time at minute 45, the
// clock standing still during a replay, and the second half that continues the
// clock from the first run of the scene and ends the match at minute 90.
#include <string>

#include "game/match/Camera_Script.h"
#include "game/matchflow/Next_half.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::InGameState_Script;
using S = game::InGameState;

class Clock : public MatchFixture {};

TEST_F(Clock, HalfTimeStopsTheFirstHalfAtMinute45) {
  // GameTime 5: a match minute is 3 s, so half time comes after 135 s of play.
  ASSERT_EQ(game::GameValues::GameTime, 5);
  EXPECT_FLOAT_EQ(ig->single_time, 3);
  ASSERT_TRUE(FramesUntil([] { return InGameState_Script::is_halfmatch_complete; }, 40000));
  EXPECT_GE(InGameState_Script::timer, 135.0f);
  EXPECT_LT(InGameState_Script::timer, 135.0f + kDt + 1e-3f);
  EXPECT_EQ(game::Score::time, 45);
  EXPECT_EQ(eng::Time::timeScale, 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("is_game_over"), 1);
  EXPECT_TRUE(ig->nexthalf->activeSelf());
  EXPECT_TRUE(ig->GameOverHalfMatchEffect->activeSelf());
  EXPECT_FALSE(InGameState_Script::is_fullmatch_complete);
  EXPECT_FALSE(ig->gameover->activeSelf());
  // The window holds the match: nothing advances while it is up.
  const float at = InGameState_Script::timer;
  Frames(120);
  EXPECT_EQ(InGameState_Script::timer, at);
}

TEST_F(Clock, StandsStillDuringTheReplayAndRunsDuringRestarts) {
  ig->state = S::REPLAY;
  const float t0 = InGameState_Script::timer, f0 = game::Score::fTime;
  Frames(120);
  EXPECT_EQ(InGameState_Script::timer, t0);
  EXPECT_EQ(game::Score::fTime, f0);

  ig->state = S::CORNER;
  ig->timeToChangeState = 100;
  Frames(120);
  EXPECT_NEAR(InGameState_Script::timer - t0, 2.0f, 1e-3f);
  EXPECT_NEAR(game::Score::fTime, InGameState_Script::timer / 3, 1e-4f);
}

// ---------------------------------------------------------------------------
// Match length: GameTime minutes give 90 match minutes of whole seconds each.
// ---------------------------------------------------------------------------

struct LengthCase {
  int gameTime;
  float minuteSeconds;
};

class MatchLength : public MatchFixture, public ::testing::WithParamInterface<LengthCase> {
 protected:
  void BeforeInstall() override { eng::PlayerPrefs::SetInt("GameTime", GetParam().gameTime); }
};

TEST_P(MatchLength, OneMatchMinuteLasts) {
  EXPECT_EQ(ig->total_seconds, GetParam().gameTime * 60);
  EXPECT_FLOAT_EQ(ig->single_time, GetParam().minuteSeconds);
}

INSTANTIATE_TEST_SUITE_P(Table, MatchLength,
                         ::testing::Values(LengthCase{5, 3}, LengthCase{10, 6}, LengthCase{15, 10},
                                           LengthCase{30, 20}, LengthCase{45, 30}),
                         [](const auto& info) { return "GameTime" + std::to_string(info.param.gameTime); });

// ---------------------------------------------------------------------------
// The second half: the scene reloaded by the half-time window.
// ---------------------------------------------------------------------------

class SecondHalf : public MatchFixture {
 protected:
  void BeforeInstall() override {
    // What the half-time window leaves behind (1:1 at the break).
    eng::PlayerPrefs::SetInt("is_match_start", 0);
    eng::PlayerPrefs::SetString("isHalfTime", "True");
    eng::PlayerPrefs::SetInt("score_player", 1);
    eng::PlayerPrefs::SetInt("score_opponent", 1);
    InGameState_Script::timer = 135.0f;
    InGameState_Script::is_halfmatch_complete = true;
  }
};

TEST_F(SecondHalf, ContinuesFromMinute45AndEndsAt90PayingOnce) {
  EXPECT_GE(InGameState_Script::timer, 135.0f);
  EXPECT_LT(InGameState_Script::timer, 135.2f);
  EXPECT_EQ(game::Score::time, 45);
  EXPECT_EQ(ig->score_local, 1);
  EXPECT_EQ(ig->score_visiting, 1);
  EXPECT_FLOAT_EQ(ig->cameraScript->targetOffsetPos.x, -25);  // watched from the other side
  EXPECT_FALSE(ig->nexthalf->activeSelf());

  // On to a minute before the end, with nobody near the ball, then to full time.
  FreezeField();
  InGameState_Script::timer = 267.0f;
  const int coins = game::GameValues::PlayerMoney, lost = game::GameValues::TotalMatchLose,
            won = game::GameValues::TotalMatchWon;
  ASSERT_TRUE(FramesUntil([] { return InGameState_Script::is_fullmatch_complete; }, 2000));
  EXPECT_GE(InGameState_Script::timer, 270.0f);
  EXPECT_LT(InGameState_Script::timer, 270.0f + kDt + 1e-3f);
  EXPECT_EQ(game::Score::time, 90);
  EXPECT_FALSE(ig->nexthalf->activeSelf()) << "no second half-time window";
  EXPECT_TRUE(ig->gameover->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("is_game_over"), 1);

  auto* result = ig->gameover->GetComponent<game::Next_half>();
  ASSERT_NE(result, nullptr);
  Frames(300);
  EXPECT_EQ(result->resultsPaid, 1);
  EXPECT_EQ(game::GameValues::PlayerMoney - coins, 35);
  EXPECT_EQ(game::GameValues::TotalMatchWon, won);
  EXPECT_EQ(game::GameValues::TotalMatchLose, lost);
}

}  // namespace
}  // namespace matchtest
