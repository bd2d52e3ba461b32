// The virtual controls: the keyboard's mapping, a game controller's, and how
// several sources combine into one stick and three buttons.
#include "engine/input/VirtualControls.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace eng {
namespace {

// Each test feeds input in through simulated keys, per-source setters or raised SDL events, runs a
// frame, and then reads the combined stick and buttons through the static VirtualControls queries.
// The frame between writing and reading matters, because the down and up edges are checked per
// frame. A source's value stays in force until it is changed or cleared, so later steps of a test
// build on earlier ones. Every test gets a new fixture and with it its own Engine.
class VirtualControlsTest : public ::testing::Test {
 protected:
  void Frame() { engine.Frame(1.0f / 60); }
  Engine engine;
  // Members are initialised in declaration order, so engine has to stay above the two references
  // taken from it.
  VirtualControls& controls = engine.GetModule<VirtualControls>();
  Input& input = engine.GetModule<Input>();
};

TEST_F(VirtualControlsTest, KeyboardMapsToAxesAndButtons) {
  struct Case {
    std::vector<const char*> keys;
    float horizontal, vertical;
    const char* button;  // held, or null
  };
  // Opposite keys cancel to 0, and a diagonal gives the full 1 on both axes rather than being
  // scaled to unit length.
  const Case cases[] = {
      {{"Up"}, 0, 1, nullptr},        {{"W"}, 0, 1, nullptr},     {{"Down"}, 0, -1, nullptr},
      {{"S"}, 0, -1, nullptr},        {{"Right"}, 1, 0, nullptr}, {{"D"}, 1, 0, nullptr},
      {{"Left"}, -1, 0, nullptr},     {{"A"}, -1, 0, nullptr},    {{"Left", "Right"}, 0, 0, nullptr},
      {{"Up", "D"}, 1, 1, nullptr},   {{"Space"}, 0, 0, "pass"},  {{"J"}, 0, 0, "pass"},
      {{"K"}, 0, 0, "shoot"},         {{"P"}, 0, 0, "pause"},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const char* k : c.keys) label += std::string(k) + " ";
    SCOPED_TRACE(label);
    for (const char* k : c.keys) input.SetKey(k, true);
    Frame();
    EXPECT_EQ(VirtualControls::GetAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(VirtualControls::GetAxis("Vertical"), c.vertical);
    for (const char* b : {"pass", "shoot", "pause"}) {
      // The std::string makes this a comparison of text; two const char pointers would compare
      // addresses.
      bool want = c.button && std::string(b) == c.button;
      EXPECT_EQ(VirtualControls::GetButton(b), want) << b;
      EXPECT_EQ(VirtualControls::GetButtonDown(b), want) << b;
    }
    for (const char* k : c.keys) input.SetKey(k, false);
    // This frame with the keys released gives the up edge and also resets the state for the next
    // case. Space and J both mean pass, so without it J would continue the hold and show no new
    // down edge.
    Frame();
    if (c.button) {
      EXPECT_TRUE(VirtualControls::GetButtonUp(c.button));
    }
  }

  controls.keyboardEnabled = false;
  input.SetKey("Up", true);
  Frame();
  EXPECT_EQ(VirtualControls::GetAxis("Vertical"), 0);
}

TEST_F(VirtualControlsTest, SourcesCombine) {
  // An axis is the source pushed furthest, whichever way.
  controls.SetAxis(ControlSource::Script, "Horizontal", 0.3f);
  // The larger magnitude wins with its sign kept: 0.3 against -0.6 gives -0.6, not the sum -0.3.
  controls.SetAxis(ControlSource::Screen, "Horizontal", -0.6f);
  controls.SetAxis(ControlSource::Bot, "Vertical", 2.0f);  // out of range: clamped
  Frame();
  EXPECT_FLOAT_EQ(VirtualControls::GetAxis("Horizontal"), -0.6f);
  EXPECT_FLOAT_EQ(VirtualControls::GetAxis("Vertical"), 1.0f);
  // Script's 0.3 was set before the first frame and never repeated, yet it shows again once the
  // stronger source is gone.
  controls.ClearSource(ControlSource::Screen);
  Frame();
  EXPECT_FLOAT_EQ(VirtualControls::GetAxis("Horizontal"), 0.3f);

  // A button is held while any source holds it; the edges come once.
  controls.SetButton(ControlSource::Screen, "shoot", true);
  Frame();
  EXPECT_TRUE(VirtualControls::GetButtonDown("shoot"));
  controls.SetButton(ControlSource::Script, "shoot", true);
  // One source takes over as the other lets go within the same frame, so the combined button stays
  // held and neither edge fires.
  controls.SetButton(ControlSource::Screen, "shoot", false);
  Frame();
  EXPECT_TRUE(VirtualControls::GetButton("shoot"));
  EXPECT_FALSE(VirtualControls::GetButtonDown("shoot"));
  EXPECT_FALSE(VirtualControls::GetButtonUp("shoot"));
  controls.SetButton(ControlSource::Script, "shoot", false);
  Frame();
  EXPECT_TRUE(VirtualControls::GetButtonUp("shoot"));

  // A tap between two frames is held for exactly one.
  controls.TapButton(ControlSource::Bot, "pass");
  Frame();
  EXPECT_TRUE(VirtualControls::GetButtonDown("pass"));
  Frame();
  EXPECT_TRUE(VirtualControls::GetButtonUp("pass"));
  Frame();
  EXPECT_FALSE(VirtualControls::GetButton("pass") || VirtualControls::GetButtonUp("pass"));
}

TEST_F(VirtualControlsTest, GamepadStickAndButtons) {
  // Raising the event directly needs no real controller. Both helpers use the same device id, so
  // the events read as coming from one gamepad.
  auto axis = [](Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 4;
    e.caxis.axis = which;
    e.caxis.value = value;
    Application::platformEvent.Raise(e);
  };
  auto button = [](Uint8 which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 4;
    e.cbutton.button = which;
    Application::platformEvent.Raise(e);
  };
  controls.keyboardEnabled = false;

  // SDL's stick y grows downwards, so a full push up is negative and must come out as +1.
  axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // stick pushed up
  Frame();
  EXPECT_FLOAT_EQ(VirtualControls::GetAxis("Vertical"), 1.0f);
  // Centres the stick's y again, as an axis keeps its last reported value.
  axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  axis(SDL_CONTROLLER_AXIS_LEFTX, 32767 / 10);  // inside the dead zone
  Frame();
  EXPECT_EQ(VirtualControls::GetAxis("Horizontal"), 0);
  // Multiplying before dividing keeps the integer maths useful: 196602 / 10 = 19660, just under
  // 0.6 of full range, hence the tolerance below. A result of 0.5 fits a linear rescale from a
  // dead zone of 0.2: (0.6 - 0.2) / 0.8.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 32767 * 6 / 10);  // past it: rescaled, 0.6 -> 0.5
  Frame();
  EXPECT_NEAR(VirtualControls::GetAxis("Horizontal"), 0.5f, 1e-3);

  const std::pair<Uint8, const char*> buttons[] = {{SDL_CONTROLLER_BUTTON_A, "pass"},
                                                   {SDL_CONTROLLER_BUTTON_X, "shoot"},
                                                   {SDL_CONTROLLER_BUTTON_B, "shoot"},
                                                   {SDL_CONTROLLER_BUTTON_START, "pause"},
                                                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
                                                   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"}};
  for (auto [b, name] : buttons) {
    SCOPED_TRACE(name);
    button(b, true);
    button(b, false);  // a quick press still shows for a frame
    Frame();
    EXPECT_TRUE(VirtualControls::GetButtonDown(name));
    // A frame without events ends the press, so the second of the two shoot buttons starts from
    // released and gets its own down edge.
    Frame();
    EXPECT_TRUE(VirtualControls::GetButtonUp(name));
  }
}

}  // namespace
}  // namespace eng
