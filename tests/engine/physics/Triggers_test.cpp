// Trigger reports: both sides hear every enter and exit, whatever moves.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/internal/Geometry.h"

namespace physics_test {
namespace {

// Moves objects through trigger volumes and checks that the Enter and Exit reports on the two
// sides agree. Objects with a velocity are driven by Step(), while those moved by Walker need
// engine.Frame, which calls Update. Most checks compare a Recorder's whole log, so an extra,
// missing or swapped report fails. The last two tests cover pairs that overlap without moving and
// colliders switched off and on.
class TriggersTest : public PhysicsTest {};

// Moves its object by the transform each frame, as gameplay moves players.
struct Walker : Component {
  Vec3 velocity{0};
  void Update() override { transform->Translate(velocity * Time::deltaTime, Space::World); }
};

TEST_F(TriggersTest, CapsuleBesideABoxGetsTheSearchsAnswerFromEveryShortcut) {
  // Segments round an unrotated zone and a turned one, near faces, edges and
  // corners, upright, level, slanted and as a point, each judged against
  // limits at, just under and just over its own distance: the quick answers
  // must agree with the full search every time.
  auto* zone = MakeBox("Zone", {10, 1.5f, -30}, {16.5f, 3, 40.3f}, true);
  auto* turned = MakeBox("Turned", {-40, 1, 20}, {2, 2, 6}, true);
  turned->transform.SetRotation(Euler(0, 33, 0));
  for (GameObject* go : {zone, turned}) {
    physics_detail::WorldShape box = physics_detail::MakeWorldShape(*go->GetComponent<BoxCollider>());
    Vec3 h = box.half;
    for (float ox : {-1.2f, -1.0f, -0.5f, 0.0f, 0.7f, 1.0f, 1.05f})
      for (float oz : {-1.1f, -1.0f, 0.3f, 1.0f, 1.2f})
        for (Vec3 dir : {Vec3(0, 1.8f, 0), Vec3(1.5f, 0, 0), Vec3(-1.5f, 0, 0), Vec3(0, 0, -2), Vec3(0.4f, 1.2f, -0.9f),
                         Vec3(-0.9f, 0.3f, 0.6f), Vec3(0)}) {
          Vec3 local(ox * h.x + 0.2f * std::copysign(1.0f, ox), 0.5f, oz * h.z + 0.25f * std::copysign(1.0f, oz));
          Vec3 p0 = box.center + box.axes * local;
          Vec3 p1 = p0 + dir;
          float d = physics_detail::SegmentBoxDistanceSq(p0, p1, box);
          for (float limit : {d, std::nextafter(d, 0.0f), std::nextafter(d, 1e9f), d * 0.999f, d * 1.001f, 0.09f}) {
            ASSERT_EQ(physics_detail::SegmentBoxWithin(p0, p1, box, limit), d <= limit)
                << go->name << " from " << p0.x << "," << p0.y << "," << p0.z << " limit " << limit << " d " << d;
          }
        }
  }
}

TEST_F(TriggersTest, FastBallNeverSkipsAThinGoalLine) {
  auto* line = MakeBox("GoalLine", {0, 1.22f, 0}, {7.32f, 2.44f, 0.05f}, true);
  auto* lineLog = line->AddComponent<Recorder>();
  auto* ball = MakeBall({0, 1, -5});
  auto* ballLog = ball->AddComponent<Recorder>();
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->useGravity = false;
  int shots = 0;
  // The 20 start points are 4.1 cm apart and span 0.78 m, almost one full step of 0.8 m. That puts
  // the step ends at many places around a line just 5 cm thick.
  for (int offset = 0; offset < 20; ++offset)
    for (float yaw : {-40.f, -20.f, -7.f, 0.f, 12.f, 33.f})
      for (float pitch : {-8.f, 0.f, 10.f}) {
        SCOPED_TRACE(testing::Message() << "offset " << offset << " yaw " << yaw << " pitch " << pitch);
        // Cleared before the ball is put back, so a report caused by the teleport itself would
        // stay in the log and fail the comparison.
        lineLog->calls.clear();
        ballLog->calls.clear();
        // Teleporting back across the line must not count as crossing it.
        ball->transform.SetPosition({0, 1, -3 - offset * 0.041f});
        Vec3 dir = Euler(pitch, yaw, 0) * vec3::forward;
        rb->SetVelocity(dir * 40.0f);
        // Twelve steps cover 9.6 m along the path. Even at the widest angle over 7 m of that is
        // forward, enough from the furthest start at z = -3.78.
        Step(12);
        EXPECT_GT(ball->transform.position().z, 0.5f);
        EXPECT_EQ(lineLog->calls, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
        EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"TriggerEnter:GoalLine", "TriggerExit:GoalLine"}));
        ++shots;
      }
  EXPECT_EQ(shots, 360);
}

TEST_F(TriggersTest, FastBallPassingBesideATriggerDoesNotEnterIt) {
  auto* zone = GameObject::Create("Zone");
  zone->transform.SetPosition({0, 1, 0});
  auto* sphere = zone->AddComponent<SphereCollider>();
  sphere->radius = 0.3f;
  sphere->isTrigger = true;
  auto* log = zone->AddComponent<Recorder>();
  // The ball's centre passes 0.43 from the zone's centre and the radii add up to 0.41, a clear
  // miss by 2 cm.
  auto* ball = MakeBall({0.3f + kBallRadius + 0.02f, 1, -5});
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 40});
  Step(15);
  EXPECT_TRUE(log->calls.empty());
  // Now the distance is 0.39, an overlap of 2 cm at the closest point. The velocity carries over
  // from the first pass.
  ball->transform.SetPosition({0.3f + kBallRadius - 0.02f, 1, -5});
  Step(15);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
}

TEST_F(TriggersTest, ThingsMovedByTheirTransformEnterAndLeaveTriggers) {
  enum Mover { KinematicCapsule, BodylessCapsule, TriggerRidingAKinematicBody, DisabledCapsule };
  struct Case {
    Mover mover;
    bool targetIsTrigger;  // else the mover carries the trigger and the target is a solid box
    int reports;           // enter + exit on each side
  } cases[] = {
      {KinematicCapsule, true, 2},
      {BodylessCapsule, true, 2},
      {TriggerRidingAKinematicBody, false, 2},
      {DisabledCapsule, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mover));
    auto* target = MakeBox("Area", {0, 1, 0}, {2, 2, 2}, c.targetIsTrigger);
    auto* targetLog = target->AddComponent<Recorder>();
    auto* player = MakeCapsule("Player", {-4, 1, 0}, 0.3f, 1.8f);
    player->tag = "Player";
    auto* playerLog = player->AddComponent<Recorder>();
    // The bodyless case has a collider and nothing else, yet moving its transform must still
    // produce reports.
    if (c.mover != BodylessCapsule) player->AddComponent<Rigidbody>()->isKinematic = true;
    // This case keeps its body but has no active shape, so it walks through the area without a
    // report.
    if (c.mover == DisabledCapsule) player->GetComponent<CapsuleCollider>()->SetEnabled(false);
    if (c.mover == TriggerRidingAKinematicBody) {
      // A reach trigger on a child object of the player.
      player->GetComponent<CapsuleCollider>()->SetEnabled(false);
      // The player's own capsule is off here, so this sphere is the one shape that can touch the
      // box.
      auto* reach = GameObject::Create("Reach", &player->transform);
      auto* s = reach->AddComponent<SphereCollider>();
      s->radius = 0.5f;
      s->isTrigger = true;
      EXPECT_EQ(s->attachedRigidbody(), player->GetComponent<Rigidbody>());
      // The expected reports are those of the trigger's own object, so the log under test becomes
      // the child's.
      playerLog = reach->AddComponent<Recorder>();
    }
    player->AddComponent<Walker>()->velocity = {4, 0, 0};
    float enteredAt = 0, leftAt = 0;
    // Two seconds at 4 m/s take the player from x = -4 to about 4, right through the area between
    // -1 and 1.
    for (int i = 0; i < 120; ++i) {
      engine.Frame(1 / 60.f);
      // Zero stands for not yet recorded. The real crossings lie near -1.3 and 1.3, or 1.5 for the
      // reach, so they cannot be mistaken for it.
      if (targetLog->calls.size() == 1 && enteredAt == 0) enteredAt = player->transform.position().x;
      if (targetLog->calls.size() == 2 && leftAt == 0) leftAt = player->transform.position().x;
    }
    ASSERT_EQ(int(targetLog->calls.size()), c.reports);
    ASSERT_EQ(int(playerLog->calls.size()), c.reports);
    if (c.reports) {
      std::string name = c.mover == TriggerRidingAKinematicBody ? "Reach" : "Player";
      EXPECT_EQ(targetLog->calls, (std::vector<std::string>{"TriggerEnter:" + name, "TriggerExit:" + name}));
      EXPECT_EQ(playerLog->calls, (std::vector<std::string>{"TriggerEnter:Area", "TriggerExit:Area"}));
      // Enter as the shapes first overlap (x = -1 - reach), leave once clear of the far side.
      float reach = c.mover == TriggerRidingAKinematicBody ? 0.5f : 0.3f;
      float perFrame = 4 / 60.f;
      // Some frames run no physics step, so a report can come a frame after the shapes meet. Two
      // frames of travel, about 0.13 m, cover that.
      EXPECT_NEAR(enteredAt, -1 - reach, perFrame * 2);
      EXPECT_NEAR(leftAt, 1 + reach, perFrame * 2);
    }
    GameObject::Destroy(target);
    GameObject::Destroy(player);
    // Completes both removals, so the next case does not meet the old area or player.
    engine.Frame(0);
  }
}

TEST_F(TriggersTest, SceneryThatNeverMovesReportsNothing) {
  auto* zone = MakeBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto* log = zone->AddComponent<Recorder>();
  // The wall lies fully inside the zone, but neither has a Rigidbody and neither moves, so the
  // overlap is not reported.
  MakeBox("Wall", {1, 0, 0}, {1, 1, 1});
  Step(5);
  EXPECT_TRUE(log->calls.empty());
}

TEST_F(TriggersTest, DisablingAColliderEndsItsPairsSilentlyAndEnablingEntersAgain) {
  auto* zone = MakeBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
  auto* log = zone->AddComponent<Recorder>();
  auto* player = MakeCapsule("Player", {0, 0, 0}, 0.3f, 1.8f);
  player->AddComponent<Rigidbody>()->isKinematic = true;
  Step();
  EXPECT_EQ(log->calls, (std::vector<std::string>{"TriggerEnter:Player"}));
  player->GetComponent<CapsuleCollider>()->SetEnabled(false);
  Step(3);
  // Disabling sends no Exit, so code that tracks who is inside cannot count on one.
  EXPECT_EQ(log->calls.size(), 1u);
  player->GetComponent<CapsuleCollider>()->SetEnabled(true);
  Step();
  // Two Enters in a row with no Exit between them: the pair was forgotten while the collider was
  // off, and the player, who never moved, counts as new.
  EXPECT_EQ(log->calls, (std::vector<std::string>{"TriggerEnter:Player", "TriggerEnter:Player"}));
}

TEST_F(TriggersTest, ZoneHearsRightThroughBodiesAndItselfChangingRole) {
  // A ball resting in a zone is caught (kinematic) and a player stands in it;
  // the zone turns solid and back, then the ball is released: the ball and the
  // player each enter once, and once more only when the zone is a trigger again.
  MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* zone = MakeBox("Zone", {0, 1, 0}, {6, 2, 6}, true);
  auto* log = zone->AddComponent<Recorder>();
  auto* ball = MakeBall({1, kBallRadius, 0});
  auto* player = MakeCapsule("Player", {-1, 0.9f, 0}, 0.3f, 1.8f);
  player->AddComponent<Rigidbody>()->isKinematic = true;
  Step(5);
  EXPECT_EQ(log->Count("TriggerEnter:Ball"), 1);
  EXPECT_EQ(log->Count("TriggerEnter:Player"), 1);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->isKinematic = true;
  Step(5);
  EXPECT_EQ(log->calls.size(), 2u) << "caught inside the zone";
  auto* box = zone->GetComponent<BoxCollider>();
  box->isTrigger = false;
  Step(5);
  EXPECT_EQ(log->calls.size(), 2u) << "pairs end silently";
  box->isTrigger = true;
  Step(5);
  rb->isKinematic = false;
  Step(5);
  EXPECT_EQ(log->calls.size(), 4u);
  EXPECT_EQ(log->Count("TriggerEnter:Ball"), 2);
  EXPECT_EQ(log->Count("TriggerEnter:Player"), 2);
}

}  // namespace
}  // namespace physics_test
