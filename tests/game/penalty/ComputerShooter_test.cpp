// The computer shooter's plan: where it aims by difficulty, how much it bends
// by curve level and distance, the path's entry point, and the steering.
#include "tests/game/penalty/PenaltyFixture.h"

#include <cmath>

namespace {

using eng::Vec3;
using game::Direction;

class ComputerShooter : public pentest::PenaltyFixture {
 protected:
  const Vec3 spot{0.201f, 0.16f, -27.24f};
  // The control points are not kept; the target is the path's end as planned.
  Vec3 Target(Direction d, float curve, float diff, Vec3 from) {
    ai->createPath(d, curve, diff, from);
    return ai->lastTarget;
  }
};

TEST_F(ComputerShooter, DifficultyPushesTheTargetTowardThePost) {
  struct Case { float difficulty, minAbsX, maxAbsX; } cases[] = {{0, 0, 3.45f}, {0.5f, 1.65f, 3.45f}, {1, 3.3f, 3.45f}};
  for (const Case& c : cases)
    for (int i = 0; i < 200; ++i) {
      const Direction side = i % 2 ? Direction::Left : Direction::Right;
      const Vec3 t = Target(side, 0.5f, c.difficulty, spot);
      EXPECT_EQ(t.x < 0, side == Direction::Left);
      EXPECT_GE(std::abs(t.x), c.minAbsX - 1e-4f) << c.difficulty;
      EXPECT_LE(std::abs(t.x), c.maxAbsX + 1e-4f) << c.difficulty;
      EXPECT_EQ(t.z, 0);  // on the goal line
      // The wall is down at every shoot-out turn: the free height rule.
      EXPECT_GE(t.y, 0.145f - 1e-4f);
      EXPECT_LE(t.y, 2.8f + 1e-4f);
    }
}

TEST_F(ComputerShooter, CurveLevelSetsHowMuchOfTheAllowanceTheBendUses) {
  for (float level : {0.0f, 1.0f}) {
    float least = 1e9f, most = 0;
    for (int i = 0; i < 300; ++i) {
      Target(Direction::Both, level, 0.5f, spot);
      const float allowance = ai->lastBend < 0 ? -ai->_maxLeft : ai->_maxRight;
      const float share = std::abs(ai->lastBend) / allowance;
      least = std::min(least, share);
      most = std::max(most, share);
    }
    if (level == 0) EXPECT_LT(least, 0.1f) << "curve level 0 reaches down to no bend";
    else EXPECT_GE(least, 0.95f - 1e-4f) << "curve level 1 bends at least 95 % of the allowance";
    EXPECT_LE(most, 1.0f + 1e-4f);
  }
  // From 33 m the whole allowance is open on both sides.
  Target(Direction::Right, 0.5f, 1, {0, 0.16f, -33});
  EXPECT_FLOAT_EQ(ai->_maxLeft, -3.5f);
  EXPECT_FLOAT_EQ(ai->_maxRight, 3.5f);
  // Closer in, the aimed side is narrowed so a bent kick does not curl wide.
  Target(Direction::Right, 0.5f, 1, spot);
  EXPECT_LT(ai->_maxRight, 3.5f);
  EXPECT_FLOAT_EQ(ai->_maxLeft, -3.5f);
}

TEST_F(ComputerShooter, ThePathRunsFromTheBallToItsEntryThreeMetresOut) {
  auto path = ai->createPath(Direction::Right, 0.5f, 0.5f, spot);
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(path[0].z, -3, 1e-3f);  // the entry point, where steering ends
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_LT(path[i].z, -ai->_ballControlLimit);  // the rest lies out beyond the bending limit
    EXPECT_LT(path[i].z, path[i - 1].z);           // ordered from the goal toward the ball
  }
  EXPECT_GT(path.back().z, spot.z);  // the ball's own point is not on it
  // findPointInPathAtZ lands exactly on the asked depth, on the curve.
  const std::vector<Vec3> control = {{2, 1, 0}, {1, 3, -13}, spot};
  const Vec3 p = game::ShootAI::findPointInPathAtZ(eng::Ease::InOutCubic, control, 10, -3);
  EXPECT_NEAR(p.z, -3, 1e-4f);
  auto samples = game::ShootAI::SampleCurve(eng::Ease::InOutCubic, control, 11);
  EXPECT_LT(eng::Distance(samples.front(), control[0]), 1e-4f);  // sample 0 is the end on the goal line
  EXPECT_LT(eng::Distance(samples.back(), control[2]), 1e-4f);   // the last is the ball
}

TEST_F(ComputerShooter, SteeringFollowsThePathAndStopsAtATurnReset) {
  pg->isGameOver = true;  // no pacing: this test drives the ball alone
  ai->willBeShootByUser = false;
  fly->SetIsAIControl(false);
  ai->shoot(Direction::Right, 0, 1);
  Frames(1);
  EXPECT_TRUE(ai->_isShootByAI);
  EXPECT_NEAR(Ball()->velocity().z, ai->_zVelocity, 1e-3f);
  ai->reset(0.201f, -27.24f);
  EXPECT_FALSE(ai->_isShootByAI);
  Frames(2);
  EXPECT_NEAR(eng::Magnitude(Ball()->velocity()), 0, 1e-3f);
  // A whole kick: the ball crosses the line near the planned target.
  ai->shoot(Direction::Right, 0, 1);
  const Vec3 t = ai->lastTarget;
  ASSERT_TRUE(FramesUntil([&] { return BallPos().z >= 0; }, 200));
  EXPECT_NEAR(BallPos().x, t.x, 0.6f);
  EXPECT_FALSE(ai->_isShootByAI);  // free flight after the entry point
}

}  // namespace
