// World conventions: x right, y up, z forward; Euler order z, x, y; scale in points only.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace eng;

namespace {

void Near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, TurnsAndPitchesFollowTheWorldFrame) {
  Engine engine;
  auto* go = GameObject::Create("t");
  go->transform.SetEulerAngles({0, 90, 0});
  Near(go->transform.forward(), {1, 0, 0});  // a positive turn about y swings forward toward +x
  go->transform.SetEulerAngles({30, 0, 0});
  EXPECT_LT(go->transform.forward().y, 0);  // positive x pitches down
  go->transform.SetEulerAngles({10, 20, 30});
  Near(go->transform.eulerAngles(), {10, 20, 30});
  Near(Euler(10, 20, 30) * vec3::forward, go->transform.forward());
  EXPECT_NEAR(SignedAngle(vec3::forward, vec3::right, vec3::up), 90, 1e-3f);
}

TEST(TransformTest, HierarchyPointsIncludeScaleDirectionsDoNot) {
  Engine engine;
  auto* parent = GameObject::Create("p");
  parent->transform.SetPosition({10, 0, 0});
  parent->transform.SetLocalScale({2, 2, 2});
  parent->transform.SetEulerAngles({0, 90, 0});
  auto* child = GameObject::Create("c", &parent->transform);
  child->transform.SetLocalPosition({0, 0, 1});
  Near(child->transform.position(), {12, 0, 0});
  Near(parent->transform.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  Near(parent->transform.TransformDirection({0, 0, 1}), {1, 0, 0});
  child->transform.SetParent(nullptr);
  Near(child->transform.position(), {12, 0, 0});
  Near(child->transform.localScale(), {2, 2, 2});
}

}  // namespace
