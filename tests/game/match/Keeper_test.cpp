// The match goalkeepers: when a keeper comes out for the ball, and the whole
// catch, hold and throw cycle with the ball really rolling into its hands.
#include <string>
#include <vector>

#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::GoalKeeper_State;
using K = GoalKeeper_State;
using eng::Vec3;

// ---------------------------------------------------------------------------
// Coming out: a ball closer than 10 units.
// ---------------------------------------------------------------------------

struct ReachCase {
  const char* name;
  bool userKeeper;
  float distance;
  GoalKeeper_State expected;
};

class KeeperReach : public MatchFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(KeeperReach, ComesOutOnlyForABallInsideTenUnits) {
  const ReachCase& c = GetParam();
  FreezeField();
  game::GoalKeeper_Script* gk = c.userKeeper ? userKeeper : compKeeper;
  ASSERT_EQ(gk->state, K::RESTING);
  // A still ball straight in front of the keeper, at the keeper's height.
  const Vec3 k = gk->transform->position();
  ball->body->isKinematic = true;
  ball->transform->SetPosition(k + gk->transform->forward() * c.distance);
  Frames(1);
  EXPECT_EQ(gk->state, c.expected) << ToString(gk->state);
}

INSTANTIATE_TEST_SUITE_P(Table, KeeperReach,
                         ::testing::Values(ReachCase{"User_9_9", true, 9.9f, K::STOLE_BALL},
                                           ReachCase{"User_10", true, 10.0f, K::RESTING},
                                           ReachCase{"Computer_9_9", false, 9.9f, K::STOLE_BALL},
                                           ReachCase{"Computer_10", false, 10.0f, K::RESTING}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Catch, hold, throw.
// ---------------------------------------------------------------------------

struct CycleCase {
  const char* name;
  bool receiver;  // one selectable teammate waits at a known spot; else nobody is selectable
};

class KeeperCycle : public MatchFixture, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(KeeperCycle, CatchesHoldsAndThrowsThenGoesBack) {
  const CycleCase& c = GetParam();
  FreezeField();
  eng::GameObject* mate = users[3];
  if (c.receiver) {
    Stand(mate, 12, -38, {0, 0, 1});
    P(mate)->timeToBeSelectable = -100;
    P(mate)->temporallyUnselectable = false;
  }
  // The user's keeper; a low ball rolls gently into it.
  game::GoalKeeper_Script* gk = userKeeper;
  const Vec3 k = gk->transform->position();
  SendBall(k + Vec3(0.3f, 0, 3) + Vec3(0, 0.286f - k.y, 0), {0, 0, -2});

  ASSERT_TRUE(FramesUntil([&] { return gk->state == K::GET_BALL_DOWN; }, 180)) << ToString(gk->state);
  EXPECT_EQ(ig->lastTouched, gk->gameObject);
  EXPECT_EQ(ball->owner, nullptr) << "a keeper never owns the ball";

  std::vector<std::string> trail{ToString(gk->state)};
  bool computerSentHome = true;  // every frame the keeper stands holding the ball
  Vec3 throwForward{0};
  for (int i = 0; i < 900 && gk->state != K::GO_ORIGIN; ++i) {
    Frames(1);
    if (trail.back() != ToString(gk->state)) trail.push_back(ToString(gk->state));
    if (gk->state == K::UP_WITH_BALL)
      for (auto* go : comps) computerSentHome = computerSentHome && P(go)->GoTheFuckBack;
    throwForward = gk->transform->forward();
  }
  EXPECT_EQ(trail, (std::vector<std::string>{"GET_BALL_DOWN", "UP_WITH_BALL", "PASS_HAND", "GO_ORIGIN"}));
  EXPECT_TRUE(computerSentHome) << "the computer's players run home while the keeper holds the ball";
  for (auto* go : comps) EXPECT_FALSE(P(go)->GoTheFuckBack);
  EXPECT_FALSE(ball->body->isKinematic);

  // Thrown: toward the mate, or straight ahead when nobody can receive.
  // (The mate jogs around its spot while the keeper holds the ball.)
  Vec3 expected = c.receiver ? P(mate)->initialPosition - gk->transform->position() : throwForward;
  Frames(2);
  const Vec3 v = ball->body->velocity();
  EXPECT_GT(eng::Magnitude(v), 10.0f);
  EXPECT_LT(eng::AngleBetween(Vec3(v.x, 0, v.z), Vec3(expected.x, 0, expected.z)), 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, KeeperCycle,
                         ::testing::Values(CycleCase{"ToTheOnlySelectableMate", true},
                                           CycleCase{"NobodySelectable_StraightAhead", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace matchtest
