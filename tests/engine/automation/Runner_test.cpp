// The runner against a small menu scene: clicks and taps reach a button
// through the same input path as a mouse, script coordinates are top-left
// pixels, and `call` runs the operation the button is wired to.
#include "engine/automation/Runner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualControls.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::automation {
namespace {

class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() {
    Screen::width = 1280;
    Screen::height = 720;
    engine.GetModule<VirtualControls>();
    // A "Play" button near the top of the screen: 1280x720 is 2/3 of the canvas,
    // so it spans 67..127 pixels from the top, 213 pixels wide around x = 640.
    engine.scenes.Add(0, "Menu", [this] {
      ui::Canvas* canvas = ui::Canvas::Create();
      ui::Button* play = ui::Button::Create(canvas->transform, "Play", "Play", "Menu.Play");
      play->rectTransform()->SetRect({0.5f, 1}, {0, -100}, {320, 90});
      bindings::Bind("Menu.Play", [this](const bindings::Args& args) {
        ++plays;
        lastArgs = args;
      }, play);
      ui::Button* locked = ui::Button::Create(canvas->transform, "Locked", "Locked");
      locked->interactable = false;
    });
  }
  ~RunnerTest() override { bindings::Clear(); }

  int Run(const std::string& text) {
    Script script;
    ScriptError error;
    EXPECT_TRUE(ParseScript(text, script, error)) << error.message;
    Runner runner(engine, RunOptions{}, out, err);
    return runner.Run(script);
  }

  Engine engine;
  std::ostringstream out, err;
  int plays = 0;
  bindings::Args lastArgs;
};

TEST_F(RunnerTest, ClicksAndTapsReachTheButton) {
  EXPECT_EQ(Run("scene Menu\nclick Canvas/Play\n"), kExitOk) << err.str();
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(Run("tap 640 96\n"), kExitOk);  // on the button, counted from the top
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(Run("tap 640 624\n"), kExitOk);  // the same height counted from the bottom: nothing there
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(Run("swipe 640 300 640 96 0.2\n"), kExitOk);  // ends on it, but began elsewhere
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(Run("call Menu.Play left 2\n"), kExitOk);
  EXPECT_EQ(plays, 3);
  EXPECT_EQ(lastArgs, (bindings::Args{"left", "2"}));
}

TEST_F(RunnerTest, ClickFailsOnMissingOrLockedWidgets) {
  EXPECT_EQ(Run("scene Menu\nclick Canvas/Nothing\nclick Canvas/Locked\nframes 1\n"), kExitFailed);
  EXPECT_NE(err.str().find("expect failed: line 2: click Canvas/Nothing"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("expect failed: line 3: click Canvas/Locked"), std::string::npos) << err.str();
  EXPECT_EQ(plays, 0);
}

TEST_F(RunnerTest, ScriptedControlsFollowTheirTiming) {
  // `button` is down for one frame and up the next; `hold` keeps it down.
  int downs = 0, ups = 0, heldFrames = 0;
  engine.scenes.Add(1, "Count", [&] {
    struct Counter : Component {
      int *downs, *ups, *held;
      void Update() override {
        *downs += VirtualControls::GetButtonDown("shoot");
        *ups += VirtualControls::GetButtonUp("shoot");
        *held += VirtualControls::GetButton("shoot");
      }
    };
    auto* c = GameObject::Create("Counter")->AddComponent<Counter>();
    c->downs = &downs;
    c->ups = &ups;
    c->held = &heldFrames;
  });
  EXPECT_EQ(Run("scene Count\nbutton shoot\nframes 3\nhold shoot 0.5\nframes 2\naxis Vertical 0.25\nframes 1\n"),
            kExitOk);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(heldFrames, 1 + 30);
  EXPECT_FLOAT_EQ(VirtualControls::GetAxis("Vertical"), 0.25f);
}

// `until` on one field asks its entry for just that field every frame, so a
// writer skips its costly list; `expect` on the list and `state` still see it,
// and a timed-out `until` still says what it found.
TEST_F(RunnerTest, UntilOnOneFieldLeavesTheOtherCostlyFieldsOut) {
  int lists = 0;
  engine.scenes.Add(1, "Probe", [&] {
    struct Probe : Component {
      int* lists;
      int ticks = 0;
      void Update() override { ++ticks; }
      const char* StateName() const override { return "Probe"; }
      void WriteState(nlohmann::json& out) const override {
        out["ticks"] = ticks;
        if (!StateWants("list")) return;
        ++*lists;
        out["list"] = {1, 2, 3};
      }
    };
    GameObject::Create("Probe")->AddComponent<Probe>()->lists = &lists;
  });
  EXPECT_EQ(Run("scene Probe\nuntil /Probe/ticks >= 20 1\nexpect /Probe/list contains 2\n"), kExitOk)
      << err.str();
  EXPECT_EQ(lists, 1);  // the expect only
  EXPECT_EQ(Run("state\nuntil /Probe/ticks < 0 0.1\n"), kExitFailed);
  EXPECT_EQ(lists, 2);  // the state line
  EXPECT_NE(err.str().find("until /Probe/ticks < 0 within 0.1 s (got "), std::string::npos) << err.str();
  EXPECT_NE(out.str().find("\"list\":[1,2,3]"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace eng::automation
