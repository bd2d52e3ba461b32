// The shoot-out keeper: the prediction on its line, the animation parameters
// and the dive it picks, when the dive starts at each level, its spot on the
// bisector, its flight plan and the levels of the two roles.
#include "tests/game/penalty/PenaltyFixture.h"

#include <cmath>

#include <SDL.h>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/physics/Collision.h"
#include "game/penalty/PenaltyAnimations.h"
#include "game/penalty/Pole.h"

namespace {

using eng::Vec3;

class Keeper : public pentest::PenaltyFixture {};

TEST_F(Keeper, ThePredictionExtendsTheFlightToTheKeepersLine) {
  game::BallTarget* bt = game::BallTarget::share;
  const Vec3 hit = bt->Predict({1, 1, -10}, {0.5f, 0.2f, 10});
  EXPECT_NEAR(hit.z, -0.5f, 1e-4f);
  EXPECT_NEAR(hit.x, 1 + 0.5f * 0.95f, 1e-4f);
  EXPECT_NEAR(hit.y, 1 + 0.2f * 0.95f, 1e-4f);
  // Parallel to the line: level with the ball, at the line's depth.
  const Vec3 side = bt->Predict({1, 0.7f, -4}, {3, 0, 0});
  EXPECT_EQ(side, Vec3(1, 0.7f, -0.5f));
  // Far wide or high is held to the goal's surroundings; a ball at rest points at the centre.
  const Vec3 wide = bt->Predict({0, 1, -10}, {20, 10, 10});
  EXPECT_EQ(wide.x, 5);
  EXPECT_EQ(wide.y, 3);
  EXPECT_EQ(bt->Predict({2, 2, -5}, {0, 0, 0.01f}), Vec3(0, 0, 0));
}

TEST_F(Keeper, TheTargetGivesDirectionDistanceAndHeight) {
  struct Case { float dx, y, direction, distance, height; } cases[] = {
      {-0.5f, 0.3f, 0, 0.05f, 0},  // more than 0.4 m to the -x side
      {2.4f, 1.8f, 1, 1, 1},       // as far and high as the dive reaches
      {0.2f, 1.05f, 0.75f, 0, 0.5f},
      {-3, 2.5f, 0, 1, 1},
  };
  for (const Case& c : cases) {
    gk->EvaluateTarget({c.dx, c.y, -0.5f}, {0, 0, -0.5f});
    EXPECT_NEAR(gk->_direction, c.direction, 1e-4f) << c.dx;
    EXPECT_NEAR(gk->_distance, c.distance, 1e-4f) << c.dx;
    EXPECT_NEAR(gk->_height, c.height, 1e-4f) << c.dx;
  }
}

// The keeper's brain with the ball `ahead` seconds from the line at 25 m/s, aimed `dx` to its side.
class DiveWindow : public Keeper {
 protected:
  void Aim(float seconds, float dx) {
    pg->isGameOver = true;
    fly->_isShoot = false;
    gk->reset();
    gk->eventShootBegin();
    const Vec3 k = gk->transform->position();
    game::BallTarget::share->_ballTarget->transform.SetPosition({k.x + dx, 1, -0.5f});
    game::BallTarget::share->_isShoot = false;  // the marker stays where the test put it
    const Vec3 at{k.x + dx, 1, -0.5f - 25 * seconds};
    ai->transform->SetPosition(at);
    Ball()->MovePosition(at);
    Ball()->SetVelocity({0, 0, 25});
  }
  bool DivesNow() {
    gk->FixedUpdate();
    return !gk->_isShootEnd && gk->_isJumped;
  }
};

TEST_F(DiveWindow, TheDiveWaitsForTheBallToComeWithinTheLevelsWindow) {
  struct Case { int level; float factor; } cases[] = {{0, 0.3f}, {1, 0.7f}, {5, 1.0f}, {12, 1.0f}};
  for (const Case& c : cases) {
    levels->setLevel(c.level);
    EXPECT_FLOAT_EQ(gk->_delayFactor, c.factor);
    const float window = game::KeeperDiveLength(c.level) * c.factor;
    Aim(window + 0.03f, 1.5f);
    EXPECT_FALSE(DivesNow()) << "level " << c.level << " too early";
    Aim(window - 0.03f, 1.5f);
    EXPECT_TRUE(DivesNow()) << "level " << c.level << " inside the window";
    EXPECT_EQ(gk->lastDive, "save");
    // A late start is made up by starting further into the dive.
    EXPECT_NEAR(gk->_startTime, 0.03f * 2, 1e-3f);
  }
  Aim(0.05f, 0.3f);
  EXPECT_TRUE(DivesNow());
  EXPECT_EQ(gk->lastDive, "save center");  // under 0.6 m to either side
  // A ball going away never starts a dive.
  Aim(0.05f, 1.5f);
  Ball()->SetVelocity({0, 0, -3});
  EXPECT_FALSE(DivesNow());
}

TEST_F(Keeper, BeforeEachKickTheKeeperStandsOnTheBisector) {
  for (Vec3 ball : {Vec3(0.201f, 0, -27.24f), Vec3(-8, 0, -20), Vec3(12, 0, -16)}) {
    const Vec3 L{-3.72f, 0, 0.06f}, R{3.72f, 0, 0.06f};
    const Vec3 p = gk->PlaceFor(ball, L, R);
    EXPECT_NEAR(p.z, -0.5f, 1e-3f);
    // Equal angles to both posts seen from the ball.
    const float toLeft = eng::AngleBetween(L - ball, p - ball), toRight = eng::AngleBetween(R - ball, p - ball);
    EXPECT_NEAR(toLeft, toRight, 0.05f) << ball.x;
  }
  ai->reset(0.201f, -27.24f);
  gk->reset();
  EXPECT_NEAR(gk->transform->position().z, -0.5f, 1e-3f);
  EXPECT_EQ(gk->_animator->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(Keeper, TheFlightBringsTheHandsToTheCrossingPoint) {
  game::GoalKeeperClone* clone = game::GoalKeeperClone::share;
  clone->nearDistanceLeft = clone->nearDistanceRight = 1.2f;
  fly->_deltaDistance = 0.5f;
  fly->SetIsAIControl(true);
  auto plan = [&](float dx) {
    gk->_direction = dx > 0 ? 1 : 0;
    const Vec3 k = gk->transform->position();
    game::BallTarget::share->_ballTarget->transform.SetPosition({k.x + dx, 1, -0.5f});
    fly->calculateFlyingDistance();
  };
  clone->FixedUpdate();
  clone->nearDistanceLeft = clone->nearDistanceRight = 1.2f;
  plan(1);  // within reach + 0.3 x flight: no walk, the body moves 0.2 m away so the hands meet it
  EXPECT_EQ(gk->_animator->GetInteger("move"), 0);
  EXPECT_NEAR(fly->deltaX, -0.2f, 1e-4f);
  EXPECT_NEAR(fly->endX - fly->beginX, -0.2f, 1e-4f);
  plan(-3);  // beyond reach + flight: the full flight, and a walk toward it (-x is "move" +1)
  EXPECT_NEAR(fly->deltaX, 0.5f, 1e-4f);
  EXPECT_NEAR(fly->endX - fly->beginX, -0.5f, 1e-4f);
  EXPECT_EQ(gk->_animator->GetInteger("move"), 1);
}

TEST_F(Keeper, ThePlayersKeeperIsLevelThirteenAndTheComputersLevelComesBack) {
  levels->setLevel(7);
  fly->SetIsAIControl(false);
  EXPECT_EQ(levels->_level, 13);
  EXPECT_EQ(levels->_previousLevel, 7);
  fly->SetIsAIControl(true);
  EXPECT_EQ(levels->_level, 7);
  EXPECT_FLOAT_EQ(fly->_deltaDistance, 1.6f);  // level 7's flight
  // Past the last level: a log line and no change.
  levels->setLevel(14);
  EXPECT_EQ(levels->_level, 7);
  EXPECT_TRUE(eng::log::Contains("Level 14 excceed tha max level : 14"));
  // The dive length comes with each level's controller.
  levels->setLevel(12);
  EXPECT_FLOAT_EQ(gk->_animator->controller()->state(gk->_animator->controller()->FindState("save")).length,
                  game::KeeperDiveLength(12));
}

TEST_F(Keeper, AShotOffThePostStopsTheHandsReaching) {
  gk->_isTouchedTheBall = 1;
  gk->_animator->Play("save", 0, 0.5f);
  game::BallTarget::share->_ballTarget->transform.SetPosition({1.5f, 1, -0.5f});
  ai->transform->SetPosition({1.5f, 1, -3});
  EXPECT_GT(gk->HitWeight(), 0);
  eng::Collision c;
  c.gameObject = ai->gameObject;
  judge->_goalCheck = true;
  judge->_poleLeft->GetComponent<game::Pole>()->OnCollisionEnter(c);
  EXPECT_EQ(gk->_isTouchedTheBall, 0);
  EXPECT_EQ(gk->HitWeight(), 0);
}

// The player keeps goal with the keys or a controller: the shoulder buttons
// walk the keeper the same way as the arrows on the same side.
TEST_F(Keeper, TheControllersShoulderButtonsWalkTheKeeperLikeTheArrows) {
  auto pad = [](Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 2;
    e.cbutton.button = button;
    eng::Application::platformEvent.Raise(e);
  };
  auto& input = engine.GetModule<eng::Input>();
  fly->SetIsAIControl(false);
  // How far the keeper walks along x in half a second with one control held.
  auto walk = [&](const std::function<void(bool)>& hold) {
    gk->reset();
    Frames(2);
    const float x0 = gk->transform->position().x;
    hold(true);
    Frames(30);
    const int move = gk->_animator->GetInteger("move");
    hold(false);
    Frames(2);
    return std::pair{gk->transform->position().x - x0, move};
  };
  const auto leftKey = walk([&](bool d) { input.SetKey("Left", d); });
  const auto rightKey = walk([&](bool d) { input.SetKey("Right", d); });
  const auto leftPad = walk([&](bool d) { pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, d); });
  const auto rightPad = walk([&](bool d) { pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, d); });
  EXPECT_EQ(leftKey.second, -1);
  EXPECT_EQ(rightKey.second, 1);
  EXPECT_GT(std::fabs(leftKey.first), 0.1f) << "the keeper walks while a side is held";
  EXPECT_EQ(leftPad.second, leftKey.second);
  EXPECT_EQ(rightPad.second, rightKey.second);
  EXPECT_NEAR(leftPad.first, leftKey.first, 0.05f);
  EXPECT_NEAR(rightPad.first, rightKey.first, 0.05f);
  EXPECT_LT(leftPad.first * rightPad.first, 0) << "the two shoulders walk opposite ways";
}

}  // namespace
