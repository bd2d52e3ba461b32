// Ray casts and overlap queries, as the camera's tap-to-select and the AI use them.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/internal/Geometry.h"

namespace physics_test {
namespace {

class QueriesTest : public PhysicsTest {};

TEST_F(QueriesTest, RaycastReturnsTheFirstSolidAndSkipsTriggersUnlessAsked) {
  // Centred at y = -0.5 and 1 high, so its top face lies at y = 0: a ray going down from y = 10
  // travels 10. The trigger box spans y = 1 to 3 and is met first, at 7.
  auto* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  ground->tag = "Pitch";
  MakeBox("Zone", {0, 2, 0}, {4, 2, 4}, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0.5f}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.gameObject, ground);
  EXPECT_TRUE(hit.collider->CompareTag("Pitch"));
  EXPECT_NEAR(hit.distance, 10, 1e-3f);
  EXPECT_NEAR(Distance(hit.point, Vec3(0.5f, 0, 0.5f)), 0, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  // With no Rigidbody above the collider, the hit has a null body and its transform is the
  // collider's own object.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, &ground->transform);

  // Any ray-like type converts, as the camera's ScreenPointToRay result does.
  struct CameraLikeRay {
    // The direction has length 2 on purpose. The hit is still expected at 10 - 3 = 7, so distance
    // is in world units, not in multiples of the direction's length.
    Vec3 origin, direction;
  } tap{{0.5f, 10, 0.5f}, {0, -2, 0}};
  ASSERT_TRUE(Physics::Raycast(tap, hit, 100, true));
  EXPECT_EQ(hit.gameObject->name, "Zone");
  EXPECT_NEAR(hit.distance, 7, 1e-3f);

  // 9.9 stops just short of the ground at 10, and the zone at 7 doesn't count because triggers are
  // skipped by default.
  EXPECT_FALSE(Physics::Raycast({0.5f, 10, 0.5f}, {0, -1, 0}, 9.9f));
  EXPECT_FALSE(Physics::Raycast({0.5f, 10, 0.5f}, {0, 1, 0}));

  // Results come nearest first, 7 before 10, although the ground was made before the zone.
  auto all = Physics::RaycastAll({0.5f, 10, 0.5f}, {0, -1, 0}, 100, true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject->name, "Zone");
  EXPECT_EQ(all[1].gameObject, ground);
}

TEST_F(QueriesTest, RaycastSeesObjectsWhereTheyAreNow) {
  // The near face is half the depth before the centre: 5 - 0.1 = 4.9, and 8 - 0.1 = 7.9 after the
  // move. No physics step runs in between, so the queries themselves must pick up the move and the
  // disabling.
  auto* wall = MakeBox("Wall", {0, 0, 5}, {2, 2, 0.2f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), vec3::forward, 100, hit));
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
  wall->transform.SetPosition({0, 0, 8});
  ASSERT_TRUE(Physics::Raycast(Vec3(0), vec3::forward, 100, hit));
  EXPECT_NEAR(hit.distance, 7.9f, 1e-3f);
  wall->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vec3(0), vec3::forward, 100, hit));
}

TEST_F(QueriesTest, RayHitsAChildColliderAsPartOfItsBody) {
  auto* player = GameObject::Create("Player");
  player->transform.SetPosition({0, 0, 5});
  auto* rb = player->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  player->AddComponent<CapsuleCollider>()->center = {0, 0.9f, 0};
  auto* head = GameObject::Create("Head", &player->transform);
  head->transform.SetLocalPosition({0, 2, 0});
  auto* sphere = head->AddComponent<SphereCollider>();
  sphere->radius = 0.2f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, 0}, vec3::forward, 100, hit));
  EXPECT_EQ(hit.collider, sphere);
  EXPECT_EQ(hit.rigidbody, rb);
  // The collider reported is the child's, but the transform is that of the object holding the
  // Rigidbody.
  EXPECT_EQ(hit.transform, &player->transform);
  EXPECT_NEAR(hit.distance, 4.8f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0, 0.9f, 0}, vec3::forward, 100, hit));
  EXPECT_EQ(hit.collider, player->GetComponent<CapsuleCollider>());
  // The capsule's surface is its radius before the axis at z = 5, so 4.5 means a default radius of
  // 0.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(QueriesTest, OverlapSphereListsCollidersInEnableOrder) {
  auto* a = MakeBox("A", {0, 0, 0}, {1, 1, 1});
  auto* b = MakeBall({1.2f, 0, 0});
  auto* zone = MakeBox("Zone", {0, 0, 0}, {10, 10, 10}, true);
  MakeBox("Far", {20, 0, 0}, {1, 1, 1});
  // The query covers x = 0 to 1.2. The zone contains it entirely, which still counts as overlap,
  // and is listed last although it holds the query's centre, so the order isn't by distance.
  auto found = Physics::OverlapSphere({0.6f, 0, 0}, 0.6f);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->gameObject, a);
  EXPECT_EQ(found[1]->gameObject, b);
  EXPECT_EQ(found[2]->gameObject, zone);
  EXPECT_EQ(Physics::OverlapSphere({0.6f, 0, 0}, 0.6f, false).size(), 2u);
}

TEST_F(QueriesTest, ColliderBoundsFollowEveryChangeBeforeTheNextStep) {
  // A zone on a stand, read after each kind of change with no step between:
  // the box must be where the shape is now, never where the last step left it.
  auto* stand = GameObject::Create("Stand");
  auto* zone = GameObject::Create("Zone", &stand->transform);
  zone->transform.SetLocalPosition({1, 0, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {2, 2, 2};
  auto* ball = MakeBall({5, 5, 5});
  auto* sphere = ball->GetComponent<SphereCollider>();
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes build on one another and are never undone, so their order matters. The lambdas
  // hold the locals above by reference.
  const Change changes[] = {
      {"nothing", [] {}},
      {"size", [&] { box->size = {4, 1, 3}; }},
      {"centre", [&] { box->center = {0, 1, 0}; }},
      {"own move", [&] { zone->transform.SetLocalPosition({2, 0, 1}); }},
      {"parent move", [&] { stand->transform.SetPosition({0, 3, 0}); }},
      {"parent turn", [&] { stand->transform.SetRotation(Euler(0, 40, 0)); }},
      {"parent scale", [&] { stand->transform.SetLocalScale({2, 1, 1}); }},
      {"ball radius", [&] { sphere->radius = 0.3f; }},
      {"ball moved", [&] { ball->transform.SetPosition({-3, 1, 2}); }},
  };
  for (const Change& c : changes) {
    // Stepping before the change, not after it, leaves any bounds kept from the step out of date
    // when they are read.
    Step();
    c.make();
    // Both colliders are read after each change, so the one left alone is checked too.
    for (const Collider* col : {static_cast<Collider*>(box), static_cast<Collider*>(sphere)}) {
      physics_detail::WorldShape fresh = physics_detail::MakeWorldShape(*col);
      Bounds b = col->bounds();
      // The comparison is exact, with no tolerance: bounds() must give the very floats that a
      // newly built shape gives.
      EXPECT_EQ(b.min, fresh.lo) << c.what << " on " << col->gameObject->name;
      EXPECT_EQ(b.max, fresh.hi) << c.what << " on " << col->gameObject->name;
    }
  }
}

}  // namespace
}  // namespace physics_test
