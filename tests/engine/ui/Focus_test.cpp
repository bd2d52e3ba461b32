// Panels and menus without a mouse: the focus moves by arrows, D-pad and
// stick, Return/Space/A press, Escape/B go back, keys the focus used do not
// reach the match, and the focus frame shows only while keys are in use.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/VirtualControls.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

using namespace eng;
using namespace eng::ui;

namespace {

// 1280x720 is 2/3 of the canvas: canvas (x, y) is pixel (x, y) * 2/3.
Vec2 Px(Vec2 canvasPoint) { return canvasPoint * (2.0f / 3); }

class FocusTest : public UiTest {
 protected:
  FocusTest() { engine.GetModule<VirtualControls>(); }

  // A button at `centre` (canvas units from the bottom-left) logging its clicks.
  Button* Add(Transform* parent, const std::string& name, Vec2 centre, Vec2 size = {300, 100}) {
    Button* b = Button::Create(parent, name, name);
    b->rectTransform()->SetRect({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  void Key(const char* k) {
    input->SetKey(k, true);
    Frame();
    input->SetKey(k, false);
    Frame();
  }
  void Pad(Uint8 button) {
    SDL_Event e{};
    e.cbutton.which = 7;
    e.cbutton.button = button;
    e.type = SDL_CONTROLLERBUTTONDOWN;
    Application::platformEvent.Raise(e);
    e.type = SDL_CONTROLLERBUTTONUP;
    Application::platformEvent.Raise(e);
    Frame();
  }
  void Stick(float x, float y) {  // up +1
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = Sint16(x * 32767);
    Application::platformEvent.Raise(e);
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = Sint16(-y * 32767);
    Application::platformEvent.Raise(e);
  }
  std::string Focused() {
    Selectable* s = ui().focusedWidget();
    return s ? s->gameObject->name : "";
  }
  // Quads of the focus frame's colour in the frame's draw list.
  int FrameQuads() {
    int n = 0;
    for (const Quad2D& q : ui().BuildDrawList())
      if (q.color == Color::Rgb8(255, 214, 40) && !q.texture) ++n;
    return n;
  }

  // Two rows of buttons and a wide one under them:
  //   A  B  C
  //   D     F
  //   [ Wide  ]
  Canvas* Grid() {
    Canvas* canvas = Canvas::Create();
    Transform* c = canvas->transform;
    Add(c, "A", {500, 800});
    Add(c, "B", {960, 800});
    Add(c, "C", {1420, 800});
    Add(c, "D", {500, 600});
    Add(c, "F", {1420, 600});
    Add(c, "Wide", {900, 400}, {1300, 100});
    return canvas;
  }

  std::vector<std::string> clicks;
};


TEST_F(FocusTest, ArrowsWalkTheLayoutAndReturnPresses) {
  Grid();
  Frame();
  EXPECT_EQ(Focused(), "A");  // the first in draw order
  struct Step {
    const char* key;
    const char* focus;
  };
  const Step walk[] = {{"Right", "B"}, {"Right", "C"}, {"Right", "C"},  // no wrapping at the edge
                       {"Down", "F"},  {"Left", "D"},  {"Down", "Wide"}, {"Up", "D"},
                       {"Up", "A"},    {"Up", "A"},    {"Tab", "B"}};
  for (const Step& s : walk) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.focus) << "after " << s.key;
  }
  for (const char* k : {"Return", "Space", "Keypad Enter"}) Key(k);
  EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B", "B"}));
}

TEST_F(FocusTest, OnlyThePanelOnTopIsReachedAndClosingItHandsTheFocusBack) {
  Canvas* grid = Grid();
  Panel* p = Panel::Create(grid->transform, "Pause");
  Add(&p->gameObject->transform, "Resume", {960, 700})->cancel = true;
  Add(&p->gameObject->transform, "Menu", {960, 500})->preferFocus = true;
  Frame();
  EXPECT_EQ(Focused(), "Menu");  // preferred over the first in draw order
  for (const char* k : {"Up", "Left", "Right", "Down", "Up"}) Key(k);
  EXPECT_EQ(Focused(), "Resume");  // the grid behind the panel is never reached

  // Escape presses the cancel button and is kept from the game.
  clicks.clear();
  input->SetKey("Escape", true);
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"Resume"});
  EXPECT_FALSE(UiSystem::BackPressed());
  EXPECT_FALSE(Input::GetKeyDown("Escape"));
  input->SetKey("Escape", false);
  Frame();

  p->gameObject->SetActive(false);
  Frame();
  EXPECT_EQ(Focused(), "A");
  // No cancel button on screen: Escape is the game's.
  input->SetKey("Escape", true);
  Frame();
  EXPECT_TRUE(UiSystem::BackPressed());
  EXPECT_TRUE(Input::GetKeyDown("Escape"));
  input->SetKey("Escape", false);
  Frame();
}

TEST_F(FocusTest, TheFocusGoesBackToTheButtonThatOpenedAPanelOrAScreen) {
  Canvas* canvas = Canvas::Create();
  Transform* c = canvas->transform;
  // Screen one: Go leads to screen two, Buy turns into Select in its place, Info opens a panel.
  GameObject* one = GameObject::Create("One", c);
  GameObject* two = GameObject::Create("Two", c);
  for (GameObject* s : {one, two}) RectTransform::Of(s)->StretchToParent();
  Button* go = Add(&one->transform, "Go", {500, 800});
  Button* buy = Add(&one->transform, "Buy", {960, 800});
  Button* select = Add(&one->transform, "Select", {960, 800});
  Button* info = Add(&one->transform, "Info", {1420, 800});
  Button* back = Add(&two->transform, "Back", {500, 300});
  Add(&two->transform, "Next", {1420, 300})->preferFocus = true;
  Panel* panel = Panel::Create(c, "Panel");
  Add(&panel->gameObject->transform, "Ok", {960, 500});
  Button* close = Add(&panel->gameObject->transform, "Close", {960, 300});
  two->SetActive(false);
  select->gameObject->SetActive(false);
  panel->gameObject->SetActive(false);
  go->onClick.AddListener([&] { one->SetActive(false), two->SetActive(true); });
  back->onClick.AddListener([&] { two->SetActive(false), one->SetActive(true); });
  info->onClick.AddListener([&] { panel->gameObject->SetActive(true); });
  close->onClick.AddListener([&] { panel->gameObject->SetActive(false); });
  buy->onClick.AddListener([&] { buy->gameObject->SetActive(false), select->gameObject->SetActive(true); });
  Frame();

  struct Step {
    const char* key;
    const char* focus;
  };
  const Step walk[] = {
      {"Right", "Buy"},    {"Right", "Info"}, {"Return", "Ok"},  // a panel starts on its first button
      {"Down", "Close"},   {"Return", "Info"},                    // and hands the focus back on closing
      {"Left", "Buy"},     {"Return", "Select"},                  // a button swapped in place takes over
      {"Left", "Go"},      {"Return", "Next"},                    // a new screen starts on its preferred button
      {"Left", "Back"},    {"Return", "Go"},                      // stepping back lands on the way in
      {"Return", "Next"},                                         // and going again is not the way out
  };
  for (const Step& s : walk) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.focus) << "after " << s.key;
  }

  // A panel closed by the pointer gives the focus back too, and an opener the player left is forgotten.
  Key("Left");
  Key("Return");
  ASSERT_EQ(Focused(), "Go");
  Key("Right");
  Key("Right");
  Key("Return");
  ASSERT_EQ(Focused(), "Ok");
  Click(Px({960, 300}));
  Key("Left");
  EXPECT_EQ(Focused(), "Info");
  Click(Px({500, 800}));  // Go by the pointer, with Info reachable: Info waits no more
  Key("Down");
  EXPECT_EQ(Focused(), "Next");
}

TEST_F(FocusTest, TheControllerMovesPressesAndGoesBack) {
  Canvas* grid = Grid();
  Add(grid->transform, "Back", {1700, 1000})->cancel = true;
  Frame();
  Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(Focused(), "B");
  Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Focused(), "Wide");
  Stick(0, 0.9f);  // the stick pushed up
  Frame();
  EXPECT_EQ(Focused(), "D");
  Stick(0, 0.1f);  // let go (inside the dead zone)
  Frame();
  Stick(0.8f, 0.2f);  // mostly right
  Frame();
  EXPECT_EQ(Focused(), "F");
  Stick(0, 0);
  Frame();

  Pad(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(clicks, std::vector<std::string>{"F"});
  EXPECT_FALSE(VirtualControls::GetButton("pass") || VirtualControls::GetButtonDown("pass"));
  Pad(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(clicks, (std::vector<std::string>{"F", "Back"}));
  EXPECT_FALSE(VirtualControls::GetButtonDown("shoot"));
}

TEST_F(FocusTest, AHeldDirectionRepeatsAfterADelay) {
  Canvas* c = Canvas::Create();
  for (int i = 0; i < 8; ++i) Add(c->transform, "B" + std::to_string(i), {960, 1000 - 120.0f * i}, {300, 90});
  Frame();
  input->SetKey("Down", true);
  Frame();
  EXPECT_EQ(Focused(), "B1");  // at once
  // 0.4 s until the first repeat, then one every 0.12 s: 0.8 s more held gives 4 more steps.
  for (int f = 0; f < 48; ++f) Frame();
  EXPECT_EQ(Focused(), "B5");
  input->SetKey("Down", false);
  Frame();
  EXPECT_EQ(Focused(), "B5");
}

TEST_F(FocusTest, KeysThatPressedAButtonDoNotReachTheMatch) {
  Canvas* c = Canvas::Create();
  OnScreenControls::Create(c->transform);
  Button* next = Add(c->transform, "Next", {960, 540});
  next->onClick.AddListener([next] { next->gameObject->SetActive(false); });  // the panel closes
  Frame();
  EXPECT_EQ(Focused(), "Next");  // the match's stick and buttons never take the focus

  input->SetKey("Space", true);
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"Next"});
  for (int f = 0; f < 3; ++f) {  // still held: hidden until released
    EXPECT_FALSE(VirtualControls::GetButton("pass"));
    EXPECT_FALSE(Input::GetKey("Space"));
    Frame();
  }
  input->SetKey("Space", false);
  Frame();
  EXPECT_FALSE(VirtualControls::GetButtonUp("pass"));
  input->SetKey("Space", true);  // a fresh press is a pass again: no widget left to press
  Frame();
  EXPECT_TRUE(VirtualControls::GetButtonDown("pass"));
  EXPECT_EQ(clicks.size(), 1u);
  input->SetKey("Space", false);
  Frame();

  // Arrows in open play (no widget on screen) move the player as before.
  input->SetKey("Left", true);
  Frame();
  EXPECT_FLOAT_EQ(VirtualControls::GetAxis("Horizontal"), -1);
}

TEST_F(FocusTest, TheFrameShowsOnlyWhileKeysAreInUse) {
  Grid();
  Frame();
  EXPECT_EQ(FrameQuads(), 0);  // nothing used yet
  Key("Right");
  EXPECT_EQ(Focused(), "B");
  EXPECT_EQ(FrameQuads(), 4);
  EXPECT_TRUE(ui().focusShown());

  MoveMouse(Px({200, 200}));
  EXPECT_EQ(FrameQuads(), 0);
  // The pointer pressed C: the focus is there; the first arrow after the pointer only shows it.
  Click(Px({1420, 800}));
  EXPECT_EQ(Focused(), "C");
  Key("Left");
  EXPECT_EQ(Focused(), "C");
  EXPECT_EQ(FrameQuads(), 4);
  Key("Left");
  EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusTest, AFocusedSliderStepsAlongItsBar) {
  Canvas* c = Canvas::Create();
  Slider* s = Slider::Create(c->transform, "Volume", 0, 1, 0.5f);
  s->rectTransform()->SetRect({0, 0}, {0, 0}, {0.5f, 0.5f}, {960, 700}, {600, 40});
  Add(c->transform, "Done", {960, 400});
  Frame();
  ASSERT_EQ(Focused(), "Volume");
  Key("Right");
  Key("Right");
  EXPECT_NEAR(s->value(), 0.7f, 1e-5);
  Key("Left");
  EXPECT_NEAR(s->value(), 0.6f, 1e-5);
  Key("Return");  // pressing a slider does nothing
  Key("Down");
  EXPECT_EQ(Focused(), "Done");
  EXPECT_TRUE(clicks.empty());
}

// Where the focus goes from rectangle 0, for small layouts (pixels).
TEST(FocusPick, NearestWidgetThatWay) {
  auto R = [](float x, float y, float w = 100, float h = 40) { return Rect{{x, y}, {x + w, y + h}}; };
  struct Case {
    const char* name;
    std::vector<Rect> rects;
    Vec2 dir;
    int expected;
  };
  const Case cases[] = {
      {"row: the next to the right", {R(0, 0), R(300, 0), R(150, 0)}, {1, 0}, 2},
      {"row: nothing to the left", {R(0, 0), R(300, 0)}, {-1, 0}, -1},
      {"column: the next below", {R(0, 200), R(0, 0), R(0, 100)}, {0, -1}, 2},
      {"in line beats nearer but off to the side", {R(0, 0), R(120, 300), R(500, 10)}, {1, 0}, 2},
      {"wide above: the one under its middle", {R(0, 200, 600), R(0, 0), R(250, 0), R(500, 0)}, {0, -1}, 2},
      {"same row is never up or down", {R(0, 0), R(300, 0)}, {0, 1}, -1},
      {"off the row: the closer diagonal", {R(0, 0), R(300, 200), R(300, 90)}, {1, 0}, 2},
      {"overlapping widget still counts", {R(0, 0), R(60, 0)}, {1, 0}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(FocusNavigator::Pick(c.rects, 0, c.dir), c.expected) << c.name;
}

}  // namespace
