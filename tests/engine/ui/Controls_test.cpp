// The drawn stick and buttons feed VirtualControls, with several fingers at once.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/VirtualControls.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/UiQuery.h"

using namespace eng;
using namespace eng::ui;

// Each test drives the drawn controls through Input and reads the result from VirtualControls. The
// constructor builds the canvas and controls, then measures the stick in pixels once, so the
// screen size must stay fixed within a test. Touches set a finger's state and run a frame, after
// which the axes, buttons and knob can be checked.
class ControlsTest : public UiTest {
 protected:
  ControlsTest() {
    canvas = Canvas::Create();
    controls = OnScreenControls::Create(canvas->transform);
    stickCentre = QueryWidget("Canvas/Controls/Stick").centre;
    // Half the drawn width in pixels, so touches can be given as fractions of full travel.
    radius = controls->stick()->rectTransform()->ScreenRect().width() / 2;
  }
  // A whole frame passes per call, so a button's down or up edge has to be checked before the next
  // touch.
  void Touch(int finger, TouchPhase phase, Vec2 at) {
    input->SetTouch(finger, phase, at);
    Frame();
  }
  static float H() { return VirtualControls::GetAxis("Horizontal"); }
  static float V() { return VirtualControls::GetAxis("Vertical"); }

  Canvas* canvas;
  OnScreenControls* controls;
  Vec2 stickCentre;
  float radius;
};

TEST_F(ControlsTest, StickAndShootWorkWithTwoFingers) {
  Vec2 shoot = QueryWidget("Canvas/Controls/Shoot").centre;
  ASSERT_GT(shoot.x, 1280 / 2);  // lower right
  ASSERT_LT(stickCentre.x, 1280 / 2);

  // Half a radius to the right of centre reads as 0.5 on the horizontal axis.
  Touch(1, TouchPhase::Began, stickCentre + Vec2(radius * 0.5f, 0));
  EXPECT_NEAR(H(), 0.5f, 1e-3f);
  EXPECT_NEAR(V(), 0, 1e-3f);

  Touch(2, TouchPhase::Began, shoot);
  EXPECT_TRUE(VirtualControls::GetButtonDown("shoot"));
  EXPECT_NEAR(H(), 0.5f, 1e-3f);  // the first finger still holds the stick

  // Past the rim the knob stops at the edge, straight up is +1.
  Touch(1, TouchPhase::Moved, stickCentre + Vec2(0, radius * 3));
  EXPECT_NEAR(V(), 1, 1e-3f);
  EXPECT_NEAR(H(), 0, 1e-3f);
  Vec2 knob = controls->stick()->knob->ScreenRect().centre();
  EXPECT_NEAR(knob.x, stickCentre.x, 0.01f);
  EXPECT_NEAR(knob.y, stickCentre.y + radius, 0.01f);
  EXPECT_TRUE(VirtualControls::GetButton("shoot"));

  Touch(2, TouchPhase::Ended, shoot);
  EXPECT_TRUE(VirtualControls::GetButtonUp("shoot"));
  // The finger lifts well outside the stick, yet both axes must drop to exactly 0 and the knob
  // return to the centre.
  Touch(1, TouchPhase::Ended, stickCentre + Vec2(0, radius * 3));
  EXPECT_EQ(H(), 0);
  EXPECT_EQ(V(), 0);
  EXPECT_EQ(controls->stick()->knob->ScreenRect().centre(), stickCentre);
}

TEST_F(ControlsTest, MouseTapsAButtonForOneFrame) {
  Vec2 pass = QueryWidget("Canvas/Controls/Pass").centre;
  input->SetMousePosition(pass);
  input->SetMouseButton(0, true);
  input->SetMouseButton(0, false);  // pressed and released between two frames
  Frame();
  EXPECT_TRUE(VirtualControls::GetButtonDown("pass"));
  // The release shows up one frame after the press, so a fast tap still gives both edges.
  Frame();
  EXPECT_FALSE(VirtualControls::GetButton("pass"));
  EXPECT_TRUE(VirtualControls::GetButtonUp("pass"));
}

TEST_F(ControlsTest, HidingLetsGoAndTakesNoInput) {
  Vec2 pause = QueryWidget("Canvas/Controls/Pause").centre;
  Touch(1, TouchPhase::Began, stickCentre + Vec2(-radius * 0.9f, 0));
  Touch(2, TouchPhase::Began, pause);
  EXPECT_NEAR(H(), -0.9f, 1e-3f);
  EXPECT_TRUE(VirtualControls::GetButton("pause"));

  controls->SetVisible(false);  // a replay starts with fingers down
  Frame();
  EXPECT_EQ(H(), 0);
  EXPECT_FALSE(VirtualControls::GetButton("pause"));
  EXPECT_FALSE(QueryWidget("Canvas/Controls/Pause").visible);
  // Finger 2 lifts and finger 3 taps while hidden, so neither is still down when the controls
  // return.
  Touch(2, TouchPhase::Ended, pause);
  Touch(3, TouchPhase::Began, pause);
  EXPECT_FALSE(VirtualControls::GetButton("pause"));
  Touch(3, TouchPhase::Ended, pause);

  controls->SetVisible(true);
  // A new finger id gives a fresh press; finger 1 has been down since before the hiding.
  Touch(4, TouchPhase::Began, pause);
  EXPECT_TRUE(VirtualControls::GetButton("pause"));
  // Each part draws (a disc), the stick's base and knob, and three button labels.
  EXPECT_GE(ui().BuildDrawList().size(), 5u);
}

// Played by keys, the drawn controls show it: the knob follows the arrows, a
// button looks pressed while its key is held, and each part names its key;
// with the pointer the hints give way to the stick's touch prompt.
TEST_F(ControlsTest, KeysShowOnTheDrawnControls) {
  Frame();
  EXPECT_EQ(controls->hintShown("pass"), "");  // nothing used yet
  input->SetKey("Right", true);
  input->SetKey("Space", true);
  Frame();
  ui().BuildDrawList();  // lays out the parts as drawing does
  Vec2 knob = controls->stick()->knob->ScreenRect().centre();
  EXPECT_NEAR(knob.x, stickCentre.x + radius, 1.0f);
  EXPECT_NEAR(knob.y, stickCentre.y, 1.0f);
  VirtualButton* pass = controls->button("pass");
  EXPECT_EQ(pass->currentTint(), pass->pressedColor);
  EXPECT_EQ(controls->button("shoot")->currentTint(), controls->button("shoot")->normalColor);
  EXPECT_EQ(controls->hintShown("pass"), "SPACE / J");
  EXPECT_EQ(controls->hintShown("stick"), "ARROWS / WASD");

  input->SetKey("Right", false);
  input->SetKey("Space", false);
  Frame();
  ui().BuildDrawList();
  EXPECT_NEAR(controls->stick()->knob->ScreenRect().centre().x, stickCentre.x, 1.0f);

  MoveMouse({600, 300});
  EXPECT_EQ(controls->hintShown("pass"), "");
  EXPECT_EQ(controls->hintShown("stick"), "DRAG TO RUN");
}
