// The swipe kick: which swipes kick and how the ball leaves, the bending
// window, and a ball that meets the net.
#include "tests/game/penalty/PenaltyFixture.h"

#include "engine/physics/Collision.h"

namespace {

using eng::Vec2;
using eng::Vec3;

class SwipeShot : public pentest::PenaltyFixture {
 protected:
  // A swipe from `from` whose finger moves through `moves`, by the ball's own handlers.
  void Swipe(Vec2 from, std::initializer_list<Vec2> moves) {
    ai->beginPos = ai->_prePos = ai->_curPos = from;
    for (Vec2 m : moves) ai->mouseMove(m);
  }
  Vec2 BallOnScreen() { return OnScreen(BallPos()); }
};

TEST_F(SwipeShot, OnlyAnUpwardSwipeLongEnoughThatLeftTheBallKicks) {
  const Vec2 ball = BallOnScreen();
  const Vec2 goal = OnScreen({1.5f, 1, 0});
  const float min = ai->minDistance;  // 100 px per 960 px of screen height
  EXPECT_FLOAT_EQ(min, 720 * 100.0f / 960);
  struct Case {
    const char* what;
    Vec2 from, to;
    bool kicks;
  } cases[] = {
      {"downward", goal, goal - Vec2(0, 200), false},
      {"sideways", goal, goal + Vec2(300, 0), false},
      {"too short", goal - Vec2(0, min - 5), goal, false},
      {"still on the ball", ball - Vec2(0, 200), ball, false},
      {"long enough, off the ball", goal - Vec2(0, min + 5), goal, true},
  };
  for (const Case& c : cases) {
    ai->reset(0.201f, -27.24f);
    const int kicks = ai->swipeKicks;
    Swipe(c.from, {c.to});
    EXPECT_EQ(ai->swipeKicks > kicks, c.kicks) << c.what;
    EXPECT_EQ(ai->_isShoot, c.kicks) << c.what;
  }
}

TEST_F(SwipeShot, TheKickWaitsForTheFirstMoveThatLeavesTheBall) {
  const Vec2 ball = BallOnScreen();
  Swipe(ball - Vec2(0, 150), {ball, ball + Vec2(0, 1)});
  EXPECT_FALSE(ai->_isShoot);  // the finger is still on the ball
  ai->mouseMove(OnScreen({0.2f, 1, 0}));
  EXPECT_TRUE(ai->_isShoot);
}

TEST_F(SwipeShot, TheBallHeadsAlongTheGroundAtThePointUnderTheFinger) {
  // Straight ahead: along the shooting frame, no sideways speed, no spin.
  ai->_ballParent->transform.SetEulerAngles({0, 0, 0});  // frame along +z for an exact check
  Vec2 p = OnScreen({BallPos().x, 1.0f, 2.0f});
  // Find the screen point whose ray hits straight ahead of the ball.
  eng::RaycastHit hit;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(eng::Physics::Raycast(ai->_mainCam->ScreenPointToRay(p), hit, 100));
    p.x += (BallPos().x - hit.point.x) * 20;
  }
  Swipe(p - Vec2(0, 200), {p});
  ASSERT_TRUE(ai->_isShoot);
  const Vec3 v = Ball()->velocity();
  EXPECT_NEAR(v.x, 0, 0.05f);
  EXPECT_NEAR(v.z, ai->_zVelocity, 1e-3f);
  EXPECT_NEAR(v.y, 200 * ai->factorUp, 1e-3f);  // rise speed by the swipe's height
  EXPECT_NEAR(Ball()->angularVelocity().y, 0, 0.05f);

  // Aimed right: the sideways ratio is the ratio of the point under the finger.
  ai->reset(0.201f, -27.24f);
  Vec2 q = OnScreen({2.5f, 1.0f, 0});
  Swipe(q - Vec2(0, 200), {q});
  ASSERT_TRUE(ai->_isShoot);
  const Vec3 local = ai->ToFrame(ai->_hit.point - BallPos());
  const Vec3 w = ai->ToFrame(Ball()->velocity());
  EXPECT_NEAR(w.x / w.z, local.x / local.z, 1e-3f);
  EXPECT_NEAR(Ball()->angularVelocity().y, ai->_zVelocity * local.x / local.z, 1e-2f);
}

TEST_F(SwipeShot, TheFingerBendsTheBallOnlyWhileTheWindowIsOpen) {
  Vec2 q = OnScreen({0.5f, 1.0f, 0});
  Swipe(q - Vec2(0, 200), {q});
  ASSERT_TRUE(ai->_isShoot);
  const float vx = ai->ToFrame(Ball()->velocity()).x;
  ai->mouseMove(q + Vec2(40, 0));  // 40 px to the right, ball still far out
  const float bent = ai->ToFrame(Ball()->velocity()).x;
  EXPECT_NEAR(bent - vx, ai->factorLeftRight * 40 * ai->factorLeftRightMultiply, 1e-4f);
  // Once the ball is inside the limit the window closes for the rest of the turn.
  Vec3 p = BallPos();
  ai->transform->SetPosition({p.x, p.y, -ai->_ballControlLimit + 0.5f});
  ai->mouseMove(q + Vec2(80, 0));
  EXPECT_FALSE(ai->_canControlBall);
  ai->transform->SetPosition(p);  // moving back changes nothing
  const float after = ai->ToFrame(Ball()->velocity()).x;
  ai->mouseMove(q + Vec2(140, 0));
  EXPECT_FLOAT_EQ(ai->ToFrame(Ball()->velocity()).x, after);
}

TEST_F(SwipeShot, TheNetTakesTwoThirdsOfTheSpeedAndEndsTheHold) {
  Vec2 q = OnScreen({0.5f, 1.0f, 0});
  Swipe(q - Vec2(0, 200), {q});
  ASSERT_TRUE(ai->_isShooting);
  eng::GameObject* net = eng::GameObject::FindWithTag("Net");
  ASSERT_TRUE(net);
  const Vec3 v = Ball()->velocity();
  eng::Collision c;
  c.gameObject = net;
  ai->OnCollisionEnter(c);
  EXPECT_FALSE(ai->_isShooting);
  EXPECT_NEAR(eng::Magnitude(Ball()->velocity()), eng::Magnitude(v) / 3, 1e-3f);
}

}  // namespace
