// Restarts of the full match: who takes a corner, goal kick or throw-in, where
// the taker stands, how long the computer waits, and that every restart hands
// play back. The ball really crosses the lines, so the pitch triggers set the
// restart up as in a match; only the last toucher is chosen by the test.
#include <string>
#include <vector>

#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::InGameState;
using S = InGameState;

class Restarts : public MatchFixture {
 protected:
  // The ball rolls over a goal line at x; the goal-line trigger reports it.
  void OverGoalLine(bool computerEnd, float x = 20) {
    const float s = computerEnd ? 1.0f : -1.0f;
    SendBall({x, 0.3f, s * 52.0f}, {0, 0, s * 10.0f});
    ASSERT_TRUE(UntilState(S::CORNER, 30)) << "the goal-line trigger did not fire";
  }
  // The ball rolls over the east touchline.
  void OverTouchline() {
    SendBall({33.0f, 0.3f, 10.0f}, {10, 0, 0});
    ASSERT_TRUE(UntilState(S::SAQUE_BANDA, 30)) << "the touchline trigger did not fire";
  }
  // The restart delay is over with `toucher` as the last to touch the ball.
  void Decide(eng::GameObject* toucher) {
    ig->lastTouched = toucher;
    ig->timeToChangeState = 0;
    Frames(1);
  }
  std::string TakerTag() const { return ig->candidateTosaqueBanda ? ig->candidateTosaqueBanda->tag : "(none)"; }
};

// ---------------------------------------------------------------------------
// Corner or goal kick: the line's end, and the last toucher's side, where a
// keeper's touch counts for its own team.
// ---------------------------------------------------------------------------

struct GoalLineCase {
  const char* name;
  bool computerEnd;     // the line behind the computer's goal (tag "Corner_Oponent")
  const char* toucher;  // tag of the last toucher
  InGameState decided;
  const char* takerTag;  // corners only
  int cornerPlayed, cornerOPlayer, cornerPlayer;  // counter changes
};

class GoalLineDecision : public Restarts, public ::testing::WithParamInterface<GoalLineCase> {};

TEST_P(GoalLineDecision, CornerForTheSideThatDidNotTouchLastElseGoalKick) {
  const GoalLineCase& c = GetParam();
  const int played = game::GameValues::TotalCornerPlayed;
  const int oplayer = game::Score::Total_Corner_OPlayer, player = game::Score::Total_Corner_Player;
  OverGoalLine(c.computerEnd);
  Decide(ByTag(c.toucher));

  EXPECT_EQ(ig->state, c.decided) << ToString(ig->state);
  EXPECT_EQ(ig->whoLastTouched, ByTag(c.toucher));
  EXPECT_EQ(game::GameValues::TotalCornerPlayed - played, c.cornerPlayed);
  EXPECT_EQ(game::Score::Total_Corner_OPlayer - oplayer, c.cornerOPlayer);
  EXPECT_EQ(game::Score::Total_Corner_Player - player, c.cornerPlayer);
  if (c.decided == S::SAQUE_PUERTA) {
    // The keeper of that end takes it.
    EXPECT_EQ(ig->goalKeeper, (c.computerEnd ? compKeeper : userKeeper)->gameObject);
  } else {
    EXPECT_EQ(TakerTag(), c.takerTag);
    // Ball over at x = 20: the +x flag is nearer, the taker stands 0.3 outside it.
    ASSERT_NE(ig->cornerSource, nullptr);
    const eng::Vec3 flag = ig->cornerSource->position();
    EXPECT_FLOAT_EQ(flag.x, 34.0f);
    const eng::Vec3 t = ig->candidateTosaqueBanda->transform.position();
    EXPECT_NEAR(t.x, 34.3f, 1e-4);
    EXPECT_NEAR(t.z, flag.z, 1e-4);
    EXPECT_TRUE(ball->body->isKinematic);
    EXPECT_NEAR(eng::Distance(ball->transform->position(), flag), 0, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoalLineDecision,
    ::testing::Values(
        GoalLineCase{"ComputerLine_UserPlayer", true, "PlayerTeam1", S::SAQUE_PUERTA, "", 1, 1, 0},
        GoalLineCase{"ComputerLine_UserKeeper", true, "GoalKeeper", S::SAQUE_PUERTA, "", 1, 1, 0},
        GoalLineCase{"ComputerLine_ComputerPlayer", true, "OponentTeam", S::CORNER_APUNTANDO, "PlayerTeam1", 0, 0, 0},
        GoalLineCase{"ComputerLine_ComputerKeeper", true, "GoalKeeper_Oponent", S::CORNER_APUNTANDO, "PlayerTeam1",
                     0, 0, 0},
        GoalLineCase{"UserLine_ComputerPlayer", false, "OponentTeam", S::SAQUE_PUERTA, "", 0, 0, 1},
        GoalLineCase{"UserLine_ComputerKeeper", false, "GoalKeeper_Oponent", S::SAQUE_PUERTA, "", 0, 0, 1},
        GoalLineCase{"UserLine_UserPlayer", false, "PlayerTeam1", S::CORNER_APUNTANDO, "OponentTeam", 0, 0, 0},
        GoalLineCase{"UserLine_UserKeeper", false, "GoalKeeper", S::CORNER_APUNTANDO, "OponentTeam", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Throw-in: the computer throws only after a touch by the user's field player.
// ---------------------------------------------------------------------------

struct ThrowCase {
  const char* name;
  const char* toucher;  // "" = nobody touched it yet
  const char* throwerTag;
};

class ThrowInSide : public Restarts, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowInSide, ThrowerOfTheRightSideStandsOnTheTouchlinePoint) {
  const ThrowCase& c = GetParam();
  OverTouchline();
  const eng::Vec3 out = ig->postionBanda;
  EXPECT_GT(out.x, 33.5f);
  Decide(ByTag(c.toucher));

  ASSERT_EQ(ig->state, S::SAQUE_BANDA_APUNTANDO) << ToString(ig->state);
  EXPECT_EQ(TakerTag(), c.throwerTag);
  EXPECT_EQ(ball->owner, nullptr);
  EXPECT_TRUE(ball->body->isKinematic);
  // While aiming, the thrower is held on the point where the ball went out.
  Frames(20);
  const eng::Vec3 t = ig->candidateTosaqueBanda->transform.position();
  EXPECT_NEAR(t.x, out.x, 1e-4);
  EXPECT_NEAR(t.z, out.z, 1e-4);
  EXPECT_EQ(P(ig->candidateTosaqueBanda)->state, game::Player_State::SAQUE_BANDA);
}

INSTANTIATE_TEST_SUITE_P(Table, ThrowInSide,
                         ::testing::Values(ThrowCase{"UserPlayerTouched", "PlayerTeam1", "OponentTeam"},
                                           ThrowCase{"ComputerPlayerTouched", "OponentTeam", "PlayerTeam1"},
                                           ThrowCase{"UserKeeperTouched", "GoalKeeper", "PlayerTeam1"},
                                           ThrowCase{"ComputerKeeperTouched", "GoalKeeper_Oponent", "PlayerTeam1"},
                                           ThrowCase{"NobodyTouched", "", "PlayerTeam1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Restarts, UserThrowWaitsForThePassButton) {
  OverTouchline();
  Decide(comps[0]);
  ASSERT_EQ(ig->state, S::SAQUE_BANDA_APUNTANDO);
  Frames(360);  // no clock on the user's throw
  EXPECT_EQ(ig->state, S::SAQUE_BANDA_APUNTANDO);
  TapPass();
  Frames(1);
  EXPECT_EQ(ig->state, S::SAQUE_BANDA_SACANDO);
}

// One waiting timer serves the computer's throw-ins and corners: 3 s the first
// time, then 5 s after a throw-in and 3 s after a corner.
TEST_F(Restarts, ComputerRestartsShareOneWaitingTimer) {
  auto framesUntilTaken = [&](InGameState aiming) {
    int n = 0;
    while (ig->state == aiming && n < 600) {
      Frames(1);
      ++n;
    }
    return n;
  };
  OverTouchline();
  Decide(users[0]);
  ASSERT_EQ(ig->state, S::SAQUE_BANDA_APUNTANDO);
  EXPECT_NEAR(framesUntilTaken(S::SAQUE_BANDA_APUNTANDO), 181, 1);  // 3 s
  EXPECT_EQ(ig->timeToSaqueOponent, 5);
  ASSERT_TRUE(UntilState(S::PLAYING, 300));

  OverGoalLine(false);
  Decide(users[0]);
  ASSERT_EQ(ig->state, S::CORNER_APUNTANDO);
  EXPECT_EQ(TakerTag(), "OponentTeam");
  EXPECT_NEAR(framesUntilTaken(S::CORNER_APUNTANDO), 301, 1);  // 5 s after the throw-in
  EXPECT_EQ(ig->timeToSaqueOponent, 3);
}

// ---------------------------------------------------------------------------
// Every restart runs through its states and hands play back.
// ---------------------------------------------------------------------------

enum class Start { Touchline, ComputerLine, UserLine, KickOff };

struct SequenceCase {
  const char* name;
  Start start;
  const char* toucher;
  bool nobodySelectable;  // every field player flagged unselectable first
  std::vector<InGameState> trail;
};

class RestartSequence : public Restarts, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(RestartSequence, RunsThroughItsStatesBackToPlay) {
  const SequenceCase& c = GetParam();
  if (c.nobodySelectable) FreezeField();
  switch (c.start) {
    case Start::Touchline: OverTouchline(); break;
    case Start::ComputerLine: OverGoalLine(true); break;
    case Start::UserLine: OverGoalLine(false); break;
    case Start::KickOff: ig->state = S::KICK_OFF; break;
  }
  ig->lastTouched = ByTag(c.toucher);
  ig->timeToChangeState = 0;
  // The user presses pass whenever a taker is aiming; the computer ignores it.
  auto trail = Trail([&] { return ig->state == S::PLAYING; }, 900, [&] {
    if (ig->state == S::SAQUE_BANDA_APUNTANDO || ig->state == S::CORNER_APUNTANDO) TapPass();
  });

  std::vector<std::string> got, want;
  for (auto s : trail) got.push_back(ToString(s));
  for (auto s : c.trail) want.push_back(ToString(s));
  EXPECT_EQ(got, want);
  if (c.nobodySelectable) EXPECT_TRUE(eng::log::Contains("no selectable restart taker"));
  if (c.start == Start::KickOff) {
    EXPECT_NEAR(eng::Distance(ball->transform->position(), ig->center->position()), 0, 0.05f);
    for (auto* go : users) EXPECT_EQ(P(go)->state, game::Player_State::MOVE_AUTOMATIC);
  }
}

const std::vector<InGameState> kThrow{S::SAQUE_BANDA, S::SAQUE_BANDA_APUNTANDO, S::SAQUE_BANDA_SACANDO,
                                      S::SAQUE_BANDA_SACADO, S::PLAYING};
const std::vector<InGameState> kCorner{S::CORNER, S::CORNER_APUNTANDO, S::CORNER_SACANDO, S::CORNER_SACANDO_2,
                                       S::CORNER_SACADO, S::PLAYING};
const std::vector<InGameState> kGoalKick{S::CORNER, S::SAQUE_PUERTA, S::SAQUE_PUERTA_CARRERILLA,
                                         S::SAQUE_PUERTA_SACANDO1, S::PLAYING};

INSTANTIATE_TEST_SUITE_P(
    Table, RestartSequence,
    ::testing::Values(SequenceCase{"UserThrowIn", Start::Touchline, "OponentTeam", false, kThrow},
                      SequenceCase{"ComputerThrowIn", Start::Touchline, "PlayerTeam1", false, kThrow},
                      SequenceCase{"UserCorner", Start::ComputerLine, "OponentTeam", false, kCorner},
                      SequenceCase{"ComputerCorner", Start::UserLine, "PlayerTeam1", false, kCorner},
                      SequenceCase{"ComputerGoalKick", Start::ComputerLine, "PlayerTeam1", false, kGoalKick},
                      SequenceCase{"UserGoalKick", Start::UserLine, "OponentTeam", false, kGoalKick},
                      SequenceCase{"KickOff", Start::KickOff, "", false, {S::KICK_OFF, S::PLAYING}},
                      // A restart whose taker search finds nobody still goes on.
                      SequenceCase{"ComputerThrowInNobodySelectable", Start::Touchline, "PlayerTeam1", true, kThrow},
                      SequenceCase{"UserThrowInNobodySelectable", Start::Touchline, "OponentTeam", true, kThrow},
                      SequenceCase{"UserCornerNobodySelectable", Start::ComputerLine, "OponentTeam", true, kCorner},
                      SequenceCase{"ComputerCornerNobodySelectable", Start::UserLine, "PlayerTeam1", true, kCorner}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The taker search.
// ---------------------------------------------------------------------------

TEST_F(Restarts, SearchPlayerNearBallSkipsUnselectablePlayers) {
  // The ball far from the formation, three candidates at 3, 4 and 6 units.
  ball->transform->SetPosition({30, 0.3f, 40});
  const eng::Vec3 b = ball->transform->position();
  for (auto* go : comps) P(go)->temporallyUnselectable = false;
  comps[7]->transform.SetPosition(b + eng::Vec3(0, 0, -3));
  comps[2]->transform.SetPosition(b + eng::Vec3(-4, 0, 0));
  comps[5]->transform.SetPosition(b + eng::Vec3(0, 0, 6));

  EXPECT_EQ(ig->SearchPlayerNearBall(comps), comps[7]);
  P(comps[7])->temporallyUnselectable = true;
  EXPECT_EQ(ig->SearchPlayerNearBall(comps), comps[2]);
  P(comps[2])->temporallyUnselectable = true;
  EXPECT_EQ(ig->SearchPlayerNearBall(comps), comps[5]);
  for (auto* go : comps) P(go)->temporallyUnselectable = true;
  EXPECT_EQ(ig->SearchPlayerNearBall(comps), nullptr);
  EXPECT_EQ(ig->SearchPlayerNearBall({}), nullptr);
}

}  // namespace
}  // namespace matchtest
