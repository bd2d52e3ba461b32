// The menus' screen stack: one screen shown at a time, Back and Escape going
// down the stack, and Escape on the first screen asking what to do instead.
#include "game/frontend/ScreenStack.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace {

using eng::GameObject;
using game::ScreenStack;

// Builds four hidden screens under one engine and makes the first the root, so each test starts
// with Main showing at depth 1. Tests drive the stack directly or through simulated keys, then
// compare Showing() and Depth().
class ScreenStackTest : public ::testing::Test {
 protected:
  ScreenStackTest() {
    input = &engine.GetModule<eng::Input>();
    stack = GameObject::Create("Canvas")->AddComponent<ScreenStack>();
    for (const char* n : {"Main", "Teams", "Kits", "Options"}) {
      screens.push_back(GameObject::Create(n));
      // Hidden first, so whatever Showing() reports was turned on by the stack.
      screens.back()->SetActive(false);
    }
    stack->SetRoot(screens[0]);
    stack->onBackAtRoot = [this] { ++askedToQuit; };
  }
  void Frame() { engine.Frame(1 / 60.f); }
  // The second frame runs with the key up, so pressing the same key again counts as a new press.
  void PressKey(const std::string& key) {
    input->SetKey(key, true);
    Frame();
    input->SetKey(key, false);
    Frame();
  }
  // The names of the screens showing, in creation order.
  std::string Showing() const {
    std::string out;
    // Two active screens would give "Main Teams", so matching a single name also proves the others
    // are hidden.
    for (GameObject* s : screens)
      if (s && s->activeSelf()) out += (out.empty() ? "" : " ") + s->name;
    return out;
  }

  eng::Engine engine;
  eng::Input* input = nullptr;
  ScreenStack* stack = nullptr;
  std::vector<GameObject*> screens;
  int askedToQuit = 0;
};

TEST_F(ScreenStackTest, ShowAndBackGoUpAndDownTheStack) {
  EXPECT_EQ(Showing(), "Main");
  stack->Show(screens[1]);
  stack->Show(screens[2]);
  EXPECT_EQ(Showing(), "Kits");
  // The root counts: Main, Teams and Kits make 3.
  EXPECT_EQ(stack->Depth(), 3u);
  stack->Show(screens[2]);  // already on top
  EXPECT_EQ(stack->Depth(), 3u);
  EXPECT_TRUE(stack->Back());
  EXPECT_EQ(Showing(), "Teams");
  EXPECT_TRUE(stack->Back());
  EXPECT_EQ(Showing(), "Main");
  EXPECT_FALSE(stack->Back());  // the root stays
  EXPECT_EQ(Showing(), "Main");
  // Calling Back() at the root only returns false; the callback is reached through the key press.
  EXPECT_EQ(askedToQuit, 0);
}

TEST_F(ScreenStackTest, ShowingAScreenFurtherDownClosesTheOnesAboveIt) {
  stack->Show(screens[1]);
  stack->Show(screens[2]);
  stack->Show(screens[3]);
  // Teams is already second, so Options and Kits close and depth drops from 4 to 2 instead of
  // growing to 5.
  stack->Show(screens[1]);
  EXPECT_EQ(Showing(), "Teams");
  EXPECT_EQ(stack->Depth(), 2u);
  EXPECT_TRUE(stack->Back());
  EXPECT_EQ(Showing(), "Main");
}

TEST_F(ScreenStackTest, EscapeGoesBackThenAsksAtTheFirstScreen) {
  stack->Show(screens[1]);
  stack->Show(screens[3]);
  PressKey("Escape");
  EXPECT_EQ(Showing(), "Teams");
  PressKey("AC Back");  // a phone's back key
  EXPECT_EQ(Showing(), "Main");
  EXPECT_EQ(askedToQuit, 0);
  PressKey("Escape");
  EXPECT_EQ(askedToQuit, 1);
  EXPECT_EQ(Showing(), "Main");
}

TEST_F(ScreenStackTest, ADestroyedScreenIsSkipped) {
  stack->Show(screens[1]);
  stack->Show(screens[2]);
  GameObject::Destroy(screens[1]);
  // Cleared so Showing() skips this entry rather than reading a destroyed object.
  screens[1] = nullptr;
  Frame();
  EXPECT_EQ(stack->Top(), screens[2]);
  // With Teams gone, one step back from Kits lands on Main.
  EXPECT_TRUE(stack->Back());
  EXPECT_EQ(Showing(), "Main");
  GameObject::Destroy(screens[2]);
  screens[2] = nullptr;
  Frame();
  EXPECT_EQ(stack->Top(), screens[0]);
}

}  // namespace
