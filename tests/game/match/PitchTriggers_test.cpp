// The pitch's trigger volumes with the ball really crossing them: which corner
// flag a goal-line crossing picks, when a ball in the net is a goal, and a ball
// already over a line when play goes on.
#include <cmath>
#include <ostream>
#include <string>

#include "game/scenes/MatchSceneData.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::InGameState;
using S = InGameState;
using eng::Vec3;

// ---------------------------------------------------------------------------
// Goal line: the nearer flag, a tie taking the "down" (-x) flag.
// ---------------------------------------------------------------------------

struct FlagCase {
  const char* name;
  bool computerEnd;
  float x, y;  // where the ball crosses
  float flagX, ratio;
};

class GoalLineFlag : public MatchFixture, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(GoalLineFlag, NearerFlagIsTheCornerSource) {
  const FlagCase& c = GetParam();
  const float s = c.computerEnd ? 1.0f : -1.0f;
  SendBall({c.x, c.y, s * 52.0f}, {0, 0, s * 10.0f});
  ASSERT_TRUE(UntilState(S::CORNER, 30));

  ASSERT_NE(ig->cornerSource, nullptr);
  EXPECT_FLOAT_EQ(ig->cornerSource->position().x, c.flagX);
  EXPECT_FLOAT_EQ(ig->cornerSource->position().z, s * 52.5f);
  EXPECT_FLOAT_EQ(ig->corner_position_ratio, c.ratio);
  ASSERT_NE(ig->cornerTrigger, nullptr);
  EXPECT_EQ(ig->cornerTrigger->CompareTag("Corner_Oponent"), c.computerEnd);
  EXPECT_EQ(ig->goalKeeper, (c.computerEnd ? compKeeper : userKeeper)->gameObject);
  // The decision waits 1.8 s from the crossing.
  EXPECT_GT(ig->timeToChangeState, 1.7f);
  EXPECT_LE(ig->timeToChangeState, 1.8f);
}

INSTANTIATE_TEST_SUITE_P(Table, GoalLineFlag,
                         ::testing::Values(FlagCase{"ComputerEnd_MinusXSide", true, -20, 0.3f, -34, -0.3f},
                                           FlagCase{"ComputerEnd_PlusXSide", true, 20, 0.3f, 34, 0.3f},
                                           FlagCase{"ComputerEnd_OverTheBar_Tie", true, 0, 4, -34, -0.3f},
                                           FlagCase{"UserEnd_PlusXSide", false, 20, 0.3f, 34, 0.3f},
                                           FlagCase{"UserEnd_OverTheBar_Tie", false, 0, 4, -34, -0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Goals: only in open play.
// ---------------------------------------------------------------------------

struct GoalCase {
  const char* name;
  bool computerGoal;  // the user shoots into the computer's goal
  InGameState during;
  bool counts;
};

class GoalNet : public MatchFixture, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalNet, BallInTheNetScoresOnlyInOpenPlay) {
  const GoalCase& c = GetParam();
  const float s = c.computerGoal ? 1.0f : -1.0f;
  const int made = game::GameValues::TotalGoalsMade, recieved = game::GameValues::TotalGoalsRecieved;
  ig->state = c.during;
  ig->timeToChangeState = 100;  // a restart that has not begun its work yet
  SendBall({2, 1.2f, s * 51.8f}, {0, 0, s * 8.0f});
  Frames(30);

  const int mine = c.counts && c.computerGoal ? 1 : 0, theirs = c.counts && !c.computerGoal ? 1 : 0;
  EXPECT_EQ(ig->score_local, mine);
  EXPECT_EQ(ig->score_visiting, theirs);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("score_player", -1), mine);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("score_opponent", -1), theirs);
  EXPECT_EQ(game::GameValues::TotalGoalsMade - made, mine);
  EXPECT_EQ(game::GameValues::TotalGoalsRecieved - recieved, theirs);
  EXPECT_EQ(ig->state, c.counts ? S::REPLAY : c.during) << ToString(ig->state);
  if (c.counts) {
    // Everybody frozen for the replay.
    for (auto* list : {&users, &comps})
      for (auto* go : *list) EXPECT_EQ(P(go)->state, game::Player_State::SAQUE_BANDA) << go->name;
    // The store already holds the goal (it survives the half-time reload).
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalGolsMade", -1), game::GameValues::TotalGoalsMade);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, GoalNet,
                         ::testing::Values(GoalCase{"UserScores", true, S::PLAYING, true},
                                           GoalCase{"ComputerScores", false, S::PLAYING, true},
                                           GoalCase{"DuringThrowIn", true, S::SAQUE_BANDA, false},
                                           GoalCase{"DuringCorner", true, S::CORNER, false},
                                           GoalCase{"DuringGoalKick", false, S::SAQUE_PUERTA, false},
                                           GoalCase{"DuringKickOff", true, S::KICK_OFF, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A ball already over a line when play goes on (a throw-in along the line):
// out once it leaves the line's far side, in play if it comes back.
// ---------------------------------------------------------------------------

struct OverCase {
  const char* name;
  Vec3 at, velocity;  // the ball inside a line's volume, then on its way
  InGameState calls;  // the restart called (PLAYING: none)
  float lineX;        // where the throw-in is taken (touchline cases)
};

void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

class OverTheLine : public MatchFixture, public ::testing::WithParamInterface<OverCase> {};

TEST_P(OverTheLine, IsCalledWhenItLeavesTheFarSide) {
  const OverCase& c = GetParam();
  FreezeField();
  // Over the line while a restart is still being staged: the crossing is not reported.
  ig->state = S::SAQUE_BANDA_SACADO;
  ig->timeToChangeState = 100;
  SendBall(c.at, {0, 0, 0});
  Frames(5);
  ig->state = S::PLAYING;
  ball->body->SetVelocity(c.velocity);
  auto trail = Trail([&] { return ig->state != S::PLAYING; }, 120);

  EXPECT_EQ(ig->state, c.calls) << ToString(ig->state) << " with the ball at x " << ball->transform->position().x
                                << ", z " << ball->transform->position().z;
  if (c.calls == S::SAQUE_BANDA) {
    // Taken from the line, level with the ball, after the usual second.
    EXPECT_NEAR(ig->postionBanda.x, c.lineX, 0.05f);
    EXPECT_NEAR(ig->postionBanda.z, c.at.z, 1.0f);
    EXPECT_GT(ig->timeToChangeState, 0.9f);
  }
  if (c.calls == S::PLAYING) {
    EXPECT_LT(std::abs(ball->transform->position().x), game::matchdata::kHalfWidth);
    EXPECT_EQ(trail.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverTheLine,
    ::testing::Values(OverCase{"East", {34.7f, 0.2f, 10}, {4, 0, 1}, S::SAQUE_BANDA, 34.2f},
                      OverCase{"West", {-34.7f, 0.2f, -5}, {-4, 0, 0}, S::SAQUE_BANDA, -34.2f},
                      OverCase{"BackOntoThePitch", {34.7f, 0.2f, 10}, {-5, 0, 0}, S::PLAYING, 0},
                      OverCase{"GoalLine", {20, 0.2f, 53.2f}, {0, 0, 4}, S::CORNER, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace matchtest
