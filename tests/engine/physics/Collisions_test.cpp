// Contacts: solids push, never tunnel, and report Enter / one Stay per step / Exit.
#include "PhysicsFixture.h"
#include "engine/physics/internal/Geometry.h"

namespace physics_test {
namespace {

// Steps small scenes and checks which contact callbacks arrive, how often, and where the bodies
// end up. Recorder components log the callbacks, often on both objects of a pair, and the tests
// compare those logs with the number of steps run. Where one test builds several scenes, it
// destroys the objects and runs engine.Frame(0) before the next, since destruction waits for the
// end of a frame.
class CollisionsTest : public PhysicsTest {};

TEST_F(CollisionsTest, BallLandingOnTheGroundReportsBothSides) {
  auto* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* groundLog = ground->AddComponent<Recorder>();
  auto* ball = MakeBall({0, 1, 0});
  auto* ballLog = ball->AddComponent<Recorder>();
  // Stops at the first callback, so the log holds the Enter and no Stay yet. The ball falls 0.89
  // m, about 0.43 s or some 22 steps, well inside the limit of 60.
  for (int i = 0; i < 60 && ballLog->calls.empty(); ++i) Step();
  ASSERT_EQ(ballLog->calls, (std::vector<std::string>{"CollisionEnter:Ground"}));
  EXPECT_EQ(groundLog->calls, (std::vector<std::string>{"CollisionEnter:Ball"}));
  const Collision& seenByBall = ballLog->lastCollision;
  // The ground has no Rigidbody, so the ball sees null here, while the ground's report below names
  // the ball's body.
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  ASSERT_FALSE(seenByBall.contacts.empty());
  EXPECT_GT(seenByBall.contacts[0].normal.y, 0.99f);  // pushes the ball up
  // The velocity is the other object's minus the receiver's: still ground minus a falling ball is
  // positive in y.
  EXPECT_GT(seenByBall.relativeVelocity.y, 3.0f);     // the ground rose to meet it at ~4.4 m/s
  const Collision& seenByGround = groundLog->lastCollision;
  EXPECT_EQ(seenByGround.rigidbody, ball->GetComponent<Rigidbody>());
  // The same contact has its normal turned round for the other side, so each receiver sees the
  // direction in which it is pushed.
  EXPECT_LT(seenByGround.contacts[0].normal.y, -0.99f);
  EXPECT_NEAR(ball->transform.position().y, kBallRadius, 0.05f);
  // Resting: one Stay per step on each side, no new Enter.
  Step(100);
  // The loop above ended on the Enter, so the Stay count starts from zero and 100 steps must give
  // exactly 100.
  EXPECT_EQ(ballLog->Count("CollisionStay:Ground"), 100);
  EXPECT_EQ(groundLog->Count("CollisionStay:Ball"), 100);
  EXPECT_EQ(ballLog->Count("CollisionEnter:Ground"), 1);
  EXPECT_NEAR(ball->transform.position().y, kBallRadius, 0.02f);
  // Picked up: Exit once.
  ball->transform.SetPosition({0, 2, 0});
  Step();
  EXPECT_EQ(ballLog->calls.back(), "CollisionExit:Ground");
  EXPECT_EQ(groundLog->calls.back(), "CollisionExit:Ball");
}

TEST_F(CollisionsTest, KinematicCapsuleAgainstARestingBallStaysEachStep) {
  // A player lying across the pitch with the ball resting on top of him.
  auto* player = MakeCapsule("Player", {0, 0.3f, 0}, 0.3f, 2.0f, 0);
  player->AddComponent<Rigidbody>()->isKinematic = true;
  auto* playerLog = player->AddComponent<Recorder>();
  // The lying capsule's top is at 0.3 + 0.3 = 0.6, so the ball starts 5 mm above it. Gravity
  // closes that gap in about two steps.
  auto* ball = MakeBall({0, 0.6f + kBallRadius + 0.005f, 0});
  auto* ballLog = ball->AddComponent<Recorder>();
  Step(10);
  ASSERT_EQ(ballLog->Count("CollisionEnter:Player"), 1);
  EXPECT_EQ(playerLog->Count("CollisionEnter:Ball"), 1);
  // Takes the count so far as a baseline, so the loop does not depend on which of the ten steps
  // made the contact.
  int stays = ballLog->Count("CollisionStay:Player");
  for (int i = 0; i < 150; ++i) {
    Step();
    // An assertion inside the loop stops at the first step without a Stay and names it.
    ASSERT_EQ(ballLog->Count("CollisionStay:Player"), stays + i + 1) << "step " << i;
    ASSERT_EQ(playerLog->Count("CollisionStay:Ball"), stays + i + 1) << "step " << i;
  }
  EXPECT_EQ(ballLog->Count("CollisionExit:Player"), 0);
  EXPECT_EQ(ballLog->lastCollision.rigidbody, player->GetComponent<Rigidbody>());
}

TEST_F(CollisionsTest, KinematicCapsuleWalkingIntoASleepingBallWakesAndPushesIt) {
  MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  // Its straight side meets the ball (a round foot would wedge it into the ground).
  auto* player = MakeCapsule("Player", {-2, 0.9f, 0}, 0.3f, 2.2f);
  player->AddComponent<Rigidbody>()->isKinematic = true;
  auto* playerLog = player->AddComponent<Recorder>();
  auto* ball = MakeBall({0, kBallRadius, 0});
  // Three seconds at rest, with the player well out of reach, let the ball fall asleep before the
  // walk begins.
  Step(150);
  EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
  int steps = 0, stepsTouching = 0;
  for (; steps < 100; ++steps) {
    // Moves the transform by 0.06 m a step, which is 3 m/s. No velocity is set on the body, yet
    // the ball must end up rolling at about that speed.
    player->transform.Translate({3 * kStep, 0, 0}, Space::World);
    Step();
    // Count is cumulative, so once the Enter has come each later step adds one. Stay must then
    // equal that number minus the Enter step, which fails if the ball ever separates. The 1.59 m
    // gap takes about 27 steps, leaving some 73 in touch.
    if (playerLog->Count("CollisionEnter:Ball")) ++stepsTouching;
  }
  EXPECT_EQ(playerLog->Count("CollisionEnter:Ball"), 1);
  EXPECT_EQ(playerLog->Count("CollisionStay:Ball"), stepsTouching - 1);
  EXPECT_GT(stepsTouching, 60);
  EXPECT_GT(ball->transform.position().x, player->transform.position().x + 0.3f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().x, 3, 0.2f);
}

// A 40 m/s ball at 0.02 s steps moves 0.8 m a step, seven times its radius.
TEST_F(CollisionsTest, FastBallNeverPassesThroughPostsBarsOrNets) {
  enum Obstacle { Post, BoxPost, Crossbar, Net };
  const float postRadius = 0.06f;
  for (Obstacle which : {Post, BoxPost, Crossbar, Net}) {
    SCOPED_TRACE(int(which));
    GameObject* obstacle = nullptr;
    switch (which) {
      case Post: obstacle = MakeCapsule("Post", {0, 1.22f, 0}, postRadius, 2.44f); break;
      case BoxPost: obstacle = MakeBox("Post", {0, 1.22f, 0}, {0.12f, 2.44f, 0.12f}); break;
      case Crossbar: obstacle = MakeCapsule("Bar", {0, 2.44f, 0}, postRadius, 7.32f, 0); break;
      case Net: {
        // A vertical grid of triangles at z = 0, facing the shot.
        obstacle = GameObject::Create("Net");
        std::vector<Vec3> v;
        std::vector<uint32_t> idx;
        const int n = 8;
        for (int y = 0; y <= n; ++y)
          for (int x = 0; x <= n; ++x) v.push_back({-4 + 8.0f * x / n, 8.0f * y / n - 2, 0});
        for (int y = 0; y < n; ++y)
          for (int x = 0; x < n; ++x) {
            // Corners of one cell: a and b below, c and d above them. With 9 vertices a row, the
            // first cell has a=0, b=1, c=9, d=10 and gives triangles 0,9,1 and 1,9,10, whose
            // winding faces -z, where the shots come from.
            uint32_t a = uint32_t(y * (n + 1) + x), b = a + 1, c = a + uint32_t(n + 1), d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
          }
        obstacle->AddComponent<MeshCollider>()->SetTriangles(v, idx);
        break;
      }
    }
    auto* ball = MakeBall({0, 1, -5});
    auto* rb = ball->GetComponent<Rigidbody>();
    // Without gravity the path is straight, so the aim computed below is where the ball really
    // goes.
    rb->useGravity = false;
    int hits = 0;
    // Each offset starts the ball 3.7 cm further back, so the ends of its 0.8 m steps fall at
    // different depths around the obstacle. The across values stay below 0.06 + 0.11 = 0.17 m, the
    // distance at which ball and post touch.
    for (int offset = 0; offset < 12; ++offset)
      for (float across : {-0.15f, -0.1f, -0.04f, 0.0f, 0.05f, 0.12f})
        for (float yaw : {-25.f, 0.f, 18.f}) {
          SCOPED_TRACE(testing::Message() << "offset " << offset << " across " << across << " yaw " << yaw);
          // Aim so the straight path meets the obstacle `across` metres off its axis.
          Vec3 dir = Euler(0, yaw, 0) * vec3::forward;
          Vec3 aim = which == Crossbar ? Vec3(0, 2.44f + across, 0) : Vec3(across, 1, 0);
          float back = 3 + offset * 0.037f;
          ball->transform.SetPosition(aim - dir * back);
          rb->SetVelocity(dir * 40.0f);
          // The ball is reused, so spin picked up in the last shot has to be cleared.
          rb->SetAngularVelocity(Vec3(0));
          // Taken after the teleport, so the first swept segment does not start where the last
          // shot ended.
          Vec3 prev = ball->transform.position();
          bool hit = false;
          // Ten steps cover 8 m, more than the longest run-up of about 3.4 m.
          for (int s = 0; s < 10; ++s) {
            Step();
            Vec3 p = ball->transform.position();
            if (which == Net) {
              EXPECT_LT(p.z, 0.0f);
            } else {
              // The ball's centre never sweeps through the obstacle's core.
              Vec3 a0 = which == Crossbar ? Vec3(-3.66f, 2.44f, 0) : Vec3(0, 0, 0);
              Vec3 a1 = which == Crossbar ? Vec3(3.66f, 2.44f, 0) : Vec3(0, 2.44f, 0);
              // Measures from the whole segment moved in this step. Checking the end points alone
              // would miss a ball that jumped from one side of the post to the other.
              float d = std::sqrt(physics_detail::SegmentSegmentDistanceSq(prev, p, a0, a1));
              // Touching distance is 0.17 m. The limit of 0.115 m leaves room for shallow
              // penetration but not for passing through the middle.
              EXPECT_GT(d, postRadius + kBallRadius * 0.5f);
            }
            if (Distance(rb->velocity(), dir * 40.0f) > 1) hit = true;
            prev = p;
          }
          hits += hit;
        }
    // Every aimed shot meets it.
    EXPECT_EQ(hits, 12 * 6 * 3);
    GameObject::Destroy(obstacle);
    GameObject::Destroy(ball);
    engine.Frame(0);
  }
}

TEST_F(CollisionsTest, IgnoredPairsPassThroughEachOther) {
  for (bool ignore : {false, true}) {
    auto* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* ball = MakeBall({0, 1, 0});
    auto* log = ball->AddComponent<Recorder>();
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>(), ignore);
    Step(60);
    // The flag is itself the expected outcome. In 60 steps a free ball drops about 7.2 m, far
    // below -1, while the other run must stop on the ground.
    EXPECT_EQ(ball->transform.position().y < -1, ignore);
    EXPECT_EQ(log->calls.empty(), ignore);
    GameObject::Destroy(ground);
    GameObject::Destroy(ball);
    engine.Frame(0);
  }
}

TEST_F(CollisionsTest, ChildCollidersArePartOfTheBody) {
  MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* cart = GameObject::Create("Cart");
  cart->transform.SetPosition({0, 3, 0});
  auto* rb = cart->AddComponent<Rigidbody>();
  auto* wheel = GameObject::Create("Wheel", &cart->transform);
  wheel->transform.SetLocalPosition({0, -0.5f, 0});
  auto* box = wheel->AddComponent<BoxCollider>();
  box->size = {1, 0.2f, 1};
  // The wheel has no body of its own, so its collider attaches to the one on its parent.
  EXPECT_EQ(box->attachedRigidbody(), rb);
  Step(150);
  // The body came to rest with its child's box on the ground.
  EXPECT_NEAR(wheel->transform.position().y, 0.1f, 0.03f);
  // The box is 0.2 high, so its centre rests at 0.1, and the cart sits 0.5 above the wheel.
  EXPECT_NEAR(cart->transform.position().y, 0.6f, 0.03f);
}

TEST_F(CollisionsTest, EachPartOfABodyReportsItsOwnContactsInOrder) {
  // A bench on two feet (child boxes) resting on the ground: the ground is told
  // of each foot once a step, first-made foot first, with only that foot's points.
  struct Sides : Component {
    std::vector<const Collider*> order;  // the foot each call was about, call by call
    bool pointsMixed = false, noPoints = false;
    void OnCollisionStay(const Collision& c) override {
      order.push_back(c.collider);
      noPoints = noPoints || c.contacts.empty();
      for (const ContactPoint& cp : c.contacts)
        pointsMixed = pointsMixed || cp.otherCollider != c.collider || cp.thisCollider->gameObject != gameObject;
    }
  };
  auto* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* sides = ground->AddComponent<Sides>();
  auto* bench = GameObject::Create("Bench");
  bench->transform.SetPosition({0, 0.6f, 0});
  bench->AddComponent<Rigidbody>();
  BoxCollider* feet[2];
  for (int i = 0; i < 2; ++i) {
    auto* foot = GameObject::Create(i ? "Right" : "Left", &bench->transform);
    foot->transform.SetLocalPosition({i ? 0.8f : -0.8f, -0.5f, 0});
    feet[i] = foot->AddComponent<BoxCollider>();
    feet[i]->size = {0.3f, 0.2f, 0.6f};
  }
  Step(100);  // settled
  sides->order.clear();
  Step(20);
  ASSERT_EQ(sides->order.size(), 40u);
  for (size_t i = 0; i < sides->order.size(); ++i) EXPECT_EQ(sides->order[i], feet[i % 2]) << "call " << i;
  EXPECT_FALSE(sides->pointsMixed);
  EXPECT_FALSE(sides->noPoints);
}

TEST_F(CollisionsTest, DestroyingAnObjectInItsCallbackStopsItsCalls) {
  struct SelfDestruct : Component {
    int calls = 0;
    void OnCollisionEnter(const Collision&) override {
      ++calls;
      GameObject::Destroy(gameObject);
    }
    void OnCollisionStay(const Collision&) override { ++calls; }
  };
  MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* ball = MakeBall({0, 0.5f, 0});
  auto* sd = ball->AddComponent<SelfDestruct>();
  for (int i = 0; i < 30 && sd->calls == 0; ++i) Step();
  EXPECT_EQ(sd->calls, 1);
  Step(3);  // still waiting for the end of the frame: no more calls into it
  EXPECT_EQ(sd->calls, 1);
  // Ends the frame and completes the destruction, so sd must not be read from here on. The ground
  // has no Rigidbody, hence zero bodies below.
  engine.Frame(0);
  Step(3);
  EXPECT_EQ(world.stats().bodies, 0);
}

}  // namespace
}  // namespace physics_test
