// Component lookups remember their answers; every change to an object's live
// components (an add, a destroy, the end-of-frame removal) must show at once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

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

// The kept hierarchy answer against a walk up the parents, through a long
// mixed run of activations, re-parenting (worldPositionStays both ways),
// destroys and the end-of-frame removals, on a forest of eight objects.
TEST(ComponentLookups, ActiveInHierarchyFollowsActivationParentsAndDestroys) {
  Engine engine;
  Random::InitState(7);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 8; ++i)
    objects.push_back(GameObject::Create("o" + std::to_string(i), i > 0 ? &objects[size_t(i - 1) / 2]->transform : nullptr));
  auto walked = [](const GameObject* go) {
    for (const Transform* t = &go->transform; t; t = t->parent())
      if (!t->gameObject->activeSelf()) return false;
    return !go->destroyed();
  };
  for (int step = 0; step < 2000; ++step) {
    GameObject* go = objects[size_t(Random::Range(0, int(objects.size())))];
    int what = Random::Range(0, 10);
    if (what < 5) {
      go->SetActive(!go->activeSelf());
    } else if (what < 9) {
      GameObject* parent = objects[size_t(Random::Range(0, int(objects.size())))];
      // No cycles: a parent may not sit below the child; sometimes none at all.
      if (what == 8 || parent == go) parent = nullptr;
      if (!parent || !parent->transform.IsChildOf(&go->transform))
        go->transform.SetParent(parent ? &parent->transform : nullptr, what % 2 == 0);
    } else if (step % 7 == 0) {
      GameObject::Destroy(go);
      // The object and everything under it go at the end of the frame; fresh ones take their places.
      std::erase_if(objects, [](GameObject* o) { return o->destroyed(); });
      engine.Frame(0.02f);
      while (objects.size() < 8) {
        GameObject* under = objects.empty() ? nullptr : objects[size_t(Random::Range(0, int(objects.size())))];
        objects.push_back(GameObject::Create("n", under ? &under->transform : nullptr));
      }
    }
    for (GameObject* o : objects)
      ASSERT_EQ(o->activeInHierarchy(), walked(o)) << o->name << " after step " << step;
  }
}

}  // namespace
