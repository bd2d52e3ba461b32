// Raw input: per-frame edges, the mouse and the primary touch standing in for
// each other, and the window's events turned into keys and touches.
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {

// Feeds raw input in through the setters or as SDL events, runs a frame, and reads the result
// through Input's static getters. Changes are queued until Frame, which turns them into the down,
// held and up states seen during that frame; a test that forgets it reads the previous state.
// Mouse and touch mirror each other: the primary touch drives the pointer and button 0, and a
// press of button 0 shows as touch 0. Positions are in pixels with the origin at the bottom-left.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::width = 1280;
    Screen::height = 720;
  }
  void Frame() { engine.Frame(1.0f / 60); }
  Engine engine;
  // Declared after `engine` because members are initialised in order and this one is taken from
  // the engine.
  Input& input = engine.GetModule<Input>();
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  input.SetKey("Q", true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("Q"));
  EXPECT_TRUE(Input::GetKey("Q"));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("Q"));
  EXPECT_TRUE(Input::GetKey("Q"));
  input.SetKey("Q", false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp("Q"));
  EXPECT_FALSE(Input::GetKey("Q"));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp("Q"));
}

// Both edges arrive before one frame, yet neither may be lost. The press shows in the first frame,
// with the key reading as held although it is already up, and the release is put off to the
// second.
TEST_F(InputTest, PressAndReleaseBetweenFramesCountsOnce) {
  input.SetKey("Escape", true);
  input.SetKey("Escape", false);
  input.SetMouseButton(1, true);
  input.SetMouseButton(1, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("Escape"));
  EXPECT_TRUE(Input::GetKey("Escape"));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("Escape"));
  EXPECT_TRUE(Input::GetKeyUp("Escape"));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  Frame();
  EXPECT_FALSE(Input::GetKey("Escape") || Input::GetKeyDown("Escape") || Input::GetKeyUp("Escape"));
}

TEST_F(InputTest, TouchDrivesPointerAndButtonZero) {
  input.SetTouch(0, TouchPhase::Began, {100, 200});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));
  ASSERT_EQ(Input::touchCount(), 1);  // the real touch, not a second one from the mouse
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  input.SetTouch(0, TouchPhase::Moved, {130, 180});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vec2(130, 180));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is measured from the last frame's position: 130 - 100 = 30 and 180 - 200 = -20.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -20));
  Frame();
  // A touch with no new event stays listed and turns Stationary.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // A second finger does not take the pointer.
  input.SetTouch(1, TouchPhase::Began, {900, 50});
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::mousePosition(), Vec2(130, 180));

  input.SetTouch(0, TouchPhase::Ended, {130, 180});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // An ended touch remains in the list for this one frame, so that its end can be seen.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // GetTouch takes a place in the list, not a finger id: with finger 0 gone, finger 1 moves to
  // place 0 and keeps its id.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

// With no real touch down, the mouse press must stand in for one through its whole life, from
// Began through Moved to Ended.
TEST_F(InputTest, MousePressShowsAsTouchZero) {
  input.SetMousePosition({10, 20});
  input.SetMouseButton(0, true);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 20));

  input.SetMousePosition({15, 20});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));

  input.SetMouseButton(0, false);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);

  // Moving the mouse with no button down is no touch.
  input.SetMousePosition({50, 50});
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// A tap shorter than a frame is spread over two, like the short key press, and button 0 follows it
// with a down and then an up.
TEST_F(InputTest, TapBetweenFramesShowsBeganThenEnded) {
  input.SetTouch(0, TouchPhase::Began, {5, 5});
  input.SetTouch(0, TouchPhase::Ended, {5, 5});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, WindowEventsBecomeKeysTouchesAndText) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Application::platformEvent.Raise(key);

  // Fingers come normalised with the origin at the top-left.
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 123456;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  Application::platformEvent.Raise(finger);
  SDL_Event second = finger;
  // Same touch device and place, but another finger id, so it has to count as a separate touch.
  second.tfinger.fingerId = 99;
  Application::platformEvent.Raise(second);

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ab");
  Application::platformEvent.Raise(text);

  Frame();
  EXPECT_TRUE(Input::GetKeyDown("Escape"));
  EXPECT_EQ(Input::inputString(), "ab");
  ASSERT_EQ(Input::touchCount(), 2);
  // The device's ids are replaced by small ones in order of arrival: 123456 becomes 0 and 99
  // becomes 1.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  // x is 0.25 * 1280 = 320. y is flipped from top-left to bottom-left: (1 - 0.25) * 720 = 540.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 540));
  EXPECT_EQ(Input::mousePosition(), Vec2(320, 540));

  // The copy keeps the device's touch and finger ids, by which the release finds its way to touch
  // 0.
  SDL_Event up = finger;
  up.type = SDL_FINGERUP;
  Application::platformEvent.Raise(up);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Typed text lasts for one frame, as key edges do.
  EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace eng
