// Component lookups remember their answers; every change to an object's live
// components (an add, a destroy, the end-of-frame removal) must show at once.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace eng;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

TEST(ComponentLookups, AnswersFollowAddsAndDestroys) {
  Engine engine;
  GameObject* go = GameObject::Create("thing");
  EXPECT_EQ(go->GetComponent<Base>(), nullptr);  // remembered as none...
  EXPECT_EQ(FindObjectOfType<Base>(true), nullptr);
  auto* d = go->AddComponent<Derived>();
  EXPECT_EQ(go->GetComponent<Base>(), d);  // ...until a component is added
  EXPECT_EQ(go->GetComponent<Derived>(), d);
  EXPECT_EQ(FindObjectOfType<Base>(true), d);
  EXPECT_EQ(go->GetComponent<Other>(), nullptr);

  auto* b = go->AddComponent<Base>();
  EXPECT_EQ(go->GetComponent<Base>(), d);  // still the first one
  GameObject::Destroy(d);
  EXPECT_EQ(go->GetComponent<Base>(), b);  // a destroyed one is gone at once
  EXPECT_EQ(go->GetComponent<Derived>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Base>(true), b);
  engine.Frame(0.02f);  // the removal at the end of the frame
  EXPECT_EQ(go->GetComponent<Base>(), b);

  GameObject* second = GameObject::Create("second");
  auto* o = second->AddComponent<Other>();
  EXPECT_EQ(FindObjectOfType<Other>(true), o);
  GameObject::Destroy(second);
  EXPECT_EQ(FindObjectOfType<Other>(true), nullptr);
  EXPECT_EQ(second->GetComponent<Other>(), nullptr);
  engine.Frame(0.02f);
  EXPECT_EQ(FindObjectOfType<Other>(true), nullptr);
}

}  // namespace
