// Forces, drag, gravity and the fixed step: the numbers gameplay tuning relies on.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Compares velocities and positions after a known number of steps with formulas worked out from
// mass, step length and input. FreeBody supplies a ball high up with gravity off, so that just the
// effect under test changes its motion. Most tests step the world directly, while the ones about
// Update and the time scale go through engine.Frame, where frames and fixed steps do not line up.
class ForcesTest : public PhysicsTest {
 protected:
  Rigidbody* FreeBody(float mass) {
    auto* rb = MakeBall({0, 10, 0})->GetComponent<Rigidbody>();
    rb->mass = mass;
    rb->useGravity = false;
    return rb;
  }
};

TEST_F(ForcesTest, EachForceModeChangesVelocityByItsRuleOnce) {
  const float mass = 2;
  const Vec3 f(10, -4, 6);
  // For the x part of f, 10 with mass 2, the rows give 10 * 0.02 / 2 = 0.1, then 10 * 0.02 = 0.2,
  // then 10 / 2 = 5, and finally 10 unchanged.
  struct Case {
    ForceMode mode;
    Vec3 change;     // velocity change it must cause
    bool immediate;  // visible before the step
  } cases[] = {
      {ForceMode::Force, f * kStep / mass, false},
      {ForceMode::Acceleration, f * kStep, false},
      {ForceMode::Impulse, f / mass, true},
      {ForceMode::VelocityChange, f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Rigidbody* rb = FreeBody(mass);
    Step();
    rb->SetVelocity({1, 2, 3});
    rb->AddForce(f, c.mode);
    // Force and Acceleration wait for the next step, so until then the velocity must read as it
    // was set.
    Vec3 before = c.immediate ? Vec3(1, 2, 3) + c.change : Vec3(1, 2, 3);
    EXPECT_NEAR(Distance(rb->velocity(), before), 0, 1e-5f);
    Step();
    EXPECT_NEAR(Distance(rb->velocity(), Vec3(1, 2, 3) + c.change), 0, 1e-5f);
    Step(3);  // acts once: nothing more afterwards
    EXPECT_NEAR(Distance(rb->velocity(), Vec3(1, 2, 3) + c.change), 0, 1e-5f);
    GameObject::Destroy(rb->gameObject);
    engine.Frame(0);
  }
}

TEST_F(ForcesTest, ForceAddedInOneUpdateActsAtOneStep) {
  struct Kicker : Component {
    Rigidbody* rb = nullptr;
    bool kicked = false;
    void Update() override {
      if (!kicked) rb->AddForce({0, 0, 100}, ForceMode::Force);
      kicked = true;
    }
  };
  Rigidbody* rb = FreeBody(0.5f);
  rb->gameObject->AddComponent<Kicker>()->rb = rb;
  // Thirty frames last 0.5 s and hold about 25 steps, so some frames run none. A force added in
  // such a frame must be kept for the next step and then used once: 100 * 0.02 / 0.5 = 4 m/s.
  for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.f);
  EXPECT_NEAR(rb->velocity().z, 100 * kStep / 0.5f, 1e-4f);
}

TEST_F(ForcesTest, DragDampsByOneOverOnePlusDragTimesStep) {
  Rigidbody* rb = FreeBody(1);
  rb->drag = 2;
  rb->angularDrag = 0.5f;
  rb->SetVelocity({10, 0, 0});
  rb->SetAngularVelocity({0, 4, 0});
  Step();
  // The speed is divided, not reduced by a share: 10 / 1.04 is about 9.615. The spin below follows
  // the same rule, 4 / 1.01 being about 3.960.
  EXPECT_NEAR(rb->velocity().x, 10 / (1 + 2 * kStep), 1e-4f);
  EXPECT_NEAR(rb->angularVelocity().y, 4 / (1 + 0.5f * kStep), 1e-4f);
}

TEST_F(ForcesTest, GravityFallsTheExpectedDistanceInASecond) {
  auto* ball = MakeBall({0, 100, 0});
  Step(50);
  // Velocity first, then position, each step: g * dt^2 * n(n+1)/2 for n steps.
  float expected = 9.81f * kStep * kStep * 50 * 51 / 2;
  // The stepped sum is about 5.003 m against 4.905 m for continuous motion. The next check allows
  // 0.15 for that gap, while this one pins the order of integration.
  EXPECT_NEAR(100 - ball->transform.position().y, expected, 1e-3f);
  EXPECT_NEAR(100 - ball->transform.position().y, 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);

  // Without gravity the ball must keep the speed it has, neither gaining nor losing any.
  Physics::SetGravity({0, 0, 0});
  Vec3 v = ball->GetComponent<Rigidbody>()->velocity();
  Step(5);
  EXPECT_NEAR(Distance(ball->GetComponent<Rigidbody>()->velocity(), v), 0, 1e-5f);
}

TEST_F(ForcesTest, TimeScaleZeroRunsNoPhysicsStep) {
  struct FixedCounter : Component {
    int n = 0;
    void FixedUpdate() override { ++n; }
  };
  auto* ball = MakeBall({0, 10, 0});
  auto* counter = ball->AddComponent<FixedCounter>();
  Time::timeScale = 0;
  for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.f);
  EXPECT_EQ(counter->n, 0);
  EXPECT_EQ(ball->transform.position(), Vec3(0, 10, 0));
  // Frames are still counted while time stands still.
  EXPECT_EQ(Time::frameCount, 60);

  Time::timeScale = 1;
  for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.f);
  // One second holds 50 steps of 0.02 s, even though it was delivered in 60 frames.
  EXPECT_EQ(counter->n, 50);
  EXPECT_LT(ball->transform.position().y, 10);
}

TEST_F(ForcesTest, KinematicBodyIgnoresForcesAndStopsWhenCaught) {
  Rigidbody* rb = FreeBody(1);
  rb->SetVelocity({0, 0, 20});
  Step();
  rb->isKinematic = true;
  // The impulse must be dropped, not stored: if it or the old 20 m/s survived, it would show in
  // the throw below.
  rb->AddForce({0, 0, 1000}, ForceMode::Impulse);
  Vec3 p = rb->position();
  Step(5);
  EXPECT_EQ(rb->position(), p);
  // Released: it starts from rest, so a throw is exactly the throw.
  rb->isKinematic = false;
  rb->AddForce({0, 100, 0}, ForceMode::Force);
  Step();
  // The throw alone gives 100 * 0.02 / 1 = 2 m/s upwards.
  EXPECT_NEAR(Distance(rb->velocity(), Vec3(0, 100 * kStep, 0)), 0, 1e-5f);
}

TEST_F(ForcesTest, TorqueImpulseUsesTheBodysInertia) {
  Rigidbody* rb = FreeBody(2);
  rb->angularDrag = 0;
  Step();
  // A solid sphere: I = 2/5 m r^2.
  float inertia = 0.4f * 2 * kBallRadius * kBallRadius;
  rb->AddTorque({0, 0.01f, 0}, ForceMode::Impulse);
  // The inertia is 0.4 * 2 * 0.0121 = 0.00968, so the spin is about 1.033 rad/s. It is read
  // without another step because an impulse acts at once.
  EXPECT_NEAR(rb->angularVelocity().y, 0.01f / inertia, 1e-3f);
}

}  // namespace
}  // namespace physics_test
