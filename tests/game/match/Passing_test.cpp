// Passes and shots of the field players: who receives a pass, how fast the ball
// leaves, where it goes without a receiver, who controls the ball afterwards,
// and the shot's velocity and statistics for both teams.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::Player_State;
using eng::Vec3;

class Passing : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    FreezeField();  // nobody else moves or chases
    ball->timeToSelectAgain = 0;
  }
  // `who` carries the ball with its animation `anim` at normalised time `t`.
  void Carry(eng::GameObject* who, Player_State s, const char* anim, float t) {
    ball->owner = who;
    ball->body->isKinematic = false;
    P(who)->state = s;
    P(who)->thisAnimator->Play(anim, 0, t);
  }
  static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
};

// ---------------------------------------------------------------------------
// Pass release: receiver choice and speed.
// ---------------------------------------------------------------------------

struct PassCase {
  const char* name;
  bool user;          // the passer's team
  float side, ahead;  // the teammate's place in the passer's frame
  bool received;
  float speed;  // horizontal speed of the ball
};

class PassRelease : public Passing, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassRelease, BallLeavesTowardReceiverOrGoal) {
  const PassCase& c = GetParam();
  // Passer and mate in their attacking direction, everyone else behind them.
  eng::GameObject* passer = c.user ? users[9] : comps[9];
  eng::GameObject* mate = c.user ? users[8] : comps[8];
  const Vec3 fwd = c.user ? Vec3(0, 0, 1) : Vec3(0, 0, -1);
  if (c.user) Stand(passer, 25, 5, fwd);
  else Stand(passer, 10, -8, fwd);
  const Vec3 at = passer->transform.position() + fwd * c.ahead + passer->transform.right() * c.side;
  Stand(mate, at.x, at.z, fwd);
  eng::GameObject* controlled = c.user ? passer : users[0];
  ball->inputPlayer = controlled;
  Carry(passer, Player_State::PASSING, "pase", 0.3f);
  if (!c.user) P(passer)->timeToBeSelectable = 3;  // as when the computer decides to pass
  Frames(1);

  ASSERT_EQ(ball->owner, nullptr) << "the pass was not released";
  const Vec3 v = ball->body->velocity();
  EXPECT_NEAR(eng::Magnitude(Flat(v)), c.speed, 0.01f);
  Vec3 toward;
  if (c.received) {
    toward = mate->transform.position() - passer->transform.position();
    EXPECT_NEAR(v.y, c.speed / 5, 0.01f);
    EXPECT_EQ(ball->inputPlayer, c.user ? mate : controlled) << "control follows the user's pass only";
  } else {
    eng::GameObject* aim = c.user ? eng::GameObject::FindWithTag("GoalPoint") : eng::GameObject::Find("goalPosition");
    toward = aim->transform.position() - passer->transform.position();
    EXPECT_NEAR(v.y, 0, 0.01f);
    EXPECT_EQ(ball->inputPlayer, controlled);
  }
  EXPECT_LT(eng::AngleBetween(Flat(v), Flat(toward)), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PassRelease,
    ::testing::Values(PassCase{"User_Mate10Ahead_Minimum15", true, 0, 10, true, 15},
                      PassCase{"User_Mate13Ahead", true, 0, 13, true, 13 * 1.4f},
                      PassCase{"User_MateSixToTheSide_ToGoal", true, 6, 10, false, 20},
                      PassCase{"User_Mate16Ahead_ToGoal", true, 0, 16, false, 20},
                      PassCase{"User_MateBehind_ToGoal", true, 0, -5, false, 20},
                      PassCase{"Computer_Mate41Ahead_Maximum40", false, 0, 41, true, 40},
                      PassCase{"Computer_Mate14ToTheSide", false, 14, 20, true, 24.4131f * 1.4f},
                      PassCase{"Computer_Mate16ToTheSide_ToGoal", false, 16, 20, false, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole user pass: the pass button on the controlled carrier.
TEST_F(Passing, PassButtonPlaysTheBallToTheMateAheadAndHandsHimControl) {
  eng::GameObject* passer = users[9];
  eng::GameObject* mate = users[8];
  Stand(passer, 25, 5, {0, 0, 1});
  Stand(mate, 25, 15, {0, 0, 1});
  for (auto* go : {passer, mate}) {
    P(go)->timeToBeSelectable = -1;
    P(go)->temporallyUnselectable = false;
  }
  ball->inputPlayer = passer;
  ball->owner = passer;
  P(passer)->state = Player_State::CONTROLLING;
  Frames(2);
  ASSERT_EQ(ball->owner, passer);
  TapPass();
  Frames(1);
  EXPECT_EQ(P(passer)->state, Player_State::PASSING);
  ASSERT_TRUE(FramesUntil([&] { return ball->owner == nullptr; }, 120));
  const Vec3 v = ball->body->velocity();
  EXPECT_NEAR(eng::Magnitude(Flat(v)), 15, 0.01f);
  EXPECT_LT(eng::AngleBetween(Flat(v), {0, 0, 1}), 0.5f);
  EXPECT_EQ(ball->inputPlayer, mate);
  EXPECT_TRUE(P(passer)->temporallyUnselectable);
}

// ---------------------------------------------------------------------------
// Shots.
// ---------------------------------------------------------------------------

struct ShotCase {
  const char* name;
  bool inShootingArea;  // the computer's shooting-area flag
  int counted;
};

class ComputerShot : public Passing, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ComputerShot, LeavesAt30WithLiftAndCountsOnlyFromTheArea) {
  const ShotCase& c = GetParam();
  eng::GameObject* shooter = comps[9];
  const Vec3 fwd = eng::Normalized(Vec3(0.6f, 0, -0.8f));
  Stand(shooter, 10, 0, fwd);
  game::Score::is_OPlayer_enter_into_goal_area = c.inShootingArea;
  const int before = game::Score::Total_Shoot_OPlayer;
  Carry(shooter, Player_State::SHOOTING, "shooting", 0.2f);
  Frames(1);

  ASSERT_EQ(ball->owner, nullptr);
  const Vec3 v = ball->body->velocity();
  EXPECT_NEAR(v.x, fwd.x * 30, 1e-3);
  EXPECT_NEAR(v.z, fwd.z * 30, 1e-3);
  EXPECT_GE(v.y, 4.0f);
  EXPECT_LE(v.y, 10.0f);
  EXPECT_EQ(game::Score::Total_Shoot_OPlayer - before, c.counted);
  EXPECT_EQ(P(shooter)->state, Player_State::MOVE_AUTOMATIC);
}

INSTANTIATE_TEST_SUITE_P(Table, ComputerShot,
                         ::testing::Values(ShotCase{"FromTheShootingArea", true, 1},
                                           ShotCase{"FromLongRange", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's shot: shoot released on the controlled carrier in the computer's
// shooting area (the real area trigger sets the flag), aimed at the goal.
TEST_F(Passing, UserShotFromTheAreaGoesAtGoalAndCounts) {
  eng::GameObject* shooter = users[9];
  Stand(shooter, 5, 40, {0, 0, 1});
  P(shooter)->timeToBeSelectable = -1;
  ball->inputPlayer = shooter;
  ball->owner = shooter;
  P(shooter)->state = Player_State::CONTROLLING;
  Frames(2);
  ASSERT_TRUE(game::Score::is_Player_enter_into_goal_area) << "the shooting area did not see the player";
  const int shots = game::Score::Total_Shoot_Player, saved = game::GameValues::TotalShoots;
  Controls().TapButton(eng::ControlSource::Script, "shoot");
  ASSERT_TRUE(FramesUntil([&] { return P(shooter)->state == Player_State::SHOOTING; }, 3));
  EXPECT_EQ(game::Score::Total_Shoot_Player - shots, 1);
  EXPECT_EQ(game::GameValues::TotalShoots - saved, 1);
  EXPECT_FALSE(ball->bShootButtonFinished);
  ASSERT_TRUE(FramesUntil([&] { return ball->owner == nullptr; }, 120));

  const Vec3 v = ball->body->velocity();
  const Vec3 f = shooter->transform.forward();
  EXPECT_NEAR(v.x, f.x * 30, 1e-3);
  EXPECT_NEAR(v.z, f.z * 30, 1e-3);
  EXPECT_FLOAT_EQ(v.y, 5);
  // Aimed at the goal point, up to 4 to the left and 2 to the right of it.
  const float xAtLine = 5 + v.x / v.z * (52.5f - 40);
  EXPECT_GE(xAtLine, -4.1f);
  EXPECT_LE(xAtLine, 2.1f);
}

}  // namespace
}  // namespace matchtest

namespace matchtest {
namespace {

// The user's player who runs into the ball at a computer carrier's feet takes
// it as a tackle does: the old carrier stays off the ball for a while instead
// of winning it straight back on the next contact.
TEST_F(Passing, UserTackleKeepsTheOldCarrierOffTheBall) {
  eng::GameObject* carrier = comps[0];
  eng::GameObject* user = users[0];
  ball->owner = carrier;
  eng::Collision c;
  c.gameObject = ball->gameObject;
  P(user)->OnCollisionEnter(c);
  EXPECT_EQ(ball->owner, user);
  Frames(1);
  EXPECT_TRUE(P(carrier)->temporallyUnselectable);
  P(carrier)->OnCollisionStay(c);  // the old carrier meets the ball again at once
  EXPECT_EQ(ball->owner, user);
  Frames(int(2.2f * 60));
  EXPECT_FALSE(P(carrier)->temporallyUnselectable);
}

}  // namespace
}  // namespace matchtest
