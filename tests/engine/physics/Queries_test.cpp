// Ray casts and overlap queries, as the camera's tap-to-select and the AI use them.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Places shapes and then casts rays or overlaps a sphere against them without running a single
// physics step. The queries must therefore find objects as soon as they are created, moved or
// disabled. Expected distances come from the near face of each shape, and the tests also check
// which collider, body and transform a hit names.
class QueriesTest : public PhysicsTest {};

TEST_F(QueriesTest, RaycastReturnsTheFirstSolidAndSkipsTriggersUnlessAsked) {
  auto* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  ground->tag = "Pitch";
  MakeBox("Zone", {0, 2, 0}, {4, 2, 4}, true);
  RaycastHit hit;
  // The zone fills y from 1 to 3, so the ray crosses it before the ground. The hit must still be
  // the ground, 10 m down.
  ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0.5f}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.gameObject, ground);
  EXPECT_TRUE(hit.collider->CompareTag("Pitch"));
  EXPECT_NEAR(hit.distance, 10, 1e-3f);
  EXPECT_NEAR(Distance(hit.point, Vec3(0.5f, 0, 0.5f)), 0, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, &ground->transform);

  // Any ray-like type converts, as the camera's ScreenPointToRay result does.
  struct CameraLikeRay {
    Vec3 origin, direction;
  } tap{{0.5f, 10, 0.5f}, {0, -2, 0}};
  // The direction has length 2, yet the distance comes out as 10 - 3 = 7. It is measured in world
  // units, not in multiples of the direction.
  ASSERT_TRUE(Physics::Raycast(tap, hit, 100, true));
  EXPECT_EQ(hit.gameObject->name, "Zone");
  EXPECT_NEAR(hit.distance, 7, 1e-3f);

  // The ground is 10 away, so a ray of 9.9 ends just short of it.
  EXPECT_FALSE(Physics::Raycast({0.5f, 10, 0.5f}, {0, -1, 0}, 9.9f));
  EXPECT_FALSE(Physics::Raycast({0.5f, 10, 0.5f}, {0, 1, 0}));

  auto all = Physics::RaycastAll({0.5f, 10, 0.5f}, {0, -1, 0}, 100, true);
  ASSERT_EQ(all.size(), 2u);
  // Results run from near to far: the zone at 7, then the ground at 10.
  EXPECT_EQ(all[0].gameObject->name, "Zone");
  EXPECT_EQ(all[1].gameObject, ground);
}

TEST_F(QueriesTest, RaycastSeesObjectsWhereTheyAreNow) {
  auto* wall = MakeBox("Wall", {0, 0, 5}, {2, 2, 0.2f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), vec3::forward, 100, hit));
  // The wall is 0.2 thick, so its near face is at 5 - 0.1.
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
  // No step follows the move, so the next ray must pick up the new transform by itself.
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
  // Raises the capsule so that the second ray, at height 0.9, meets its side, while the first, at
  // height 2, meets the head.
  player->AddComponent<CapsuleCollider>()->center = {0, 0.9f, 0};
  auto* head = GameObject::Create("Head", &player->transform);
  head->transform.SetLocalPosition({0, 2, 0});
  auto* sphere = head->AddComponent<SphereCollider>();
  sphere->radius = 0.2f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, 0}, vec3::forward, 100, hit));
  EXPECT_EQ(hit.collider, sphere);
  EXPECT_EQ(hit.rigidbody, rb);
  // The collider is the child's own, but the transform is that of the body it belongs to, so a hit
  // on the head leads to the player.
  EXPECT_EQ(hit.transform, &player->transform);
  EXPECT_NEAR(hit.distance, 4.8f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0, 0.9f, 0}, vec3::forward, 100, hit));
  EXPECT_EQ(hit.collider, player->GetComponent<CapsuleCollider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(QueriesTest, OverlapSphereListsCollidersInEnableOrder) {
  auto* a = MakeBox("A", {0, 0, 0}, {1, 1, 1});
  auto* b = MakeBall({1.2f, 0, 0});
  auto* zone = MakeBox("Zone", {0, 0, 0}, {10, 10, 10}, true);
  MakeBox("Far", {20, 0, 0}, {1, 1, 1});
  // The sphere spans x from 0 to 1.2. A reaches 0.5, the ball starts at 1.09, the zone surrounds
  // everything and Far begins at 19.5.
  auto found = Physics::OverlapSphere({0.6f, 0, 0}, 0.6f);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->gameObject, a);
  EXPECT_EQ(found[1]->gameObject, b);
  EXPECT_EQ(found[2]->gameObject, zone);
  // Leaving triggers out drops the zone and keeps the two solids.
  EXPECT_EQ(Physics::OverlapSphere({0.6f, 0, 0}, 0.6f, false).size(), 2u);
}

}  // namespace
}  // namespace physics_test
