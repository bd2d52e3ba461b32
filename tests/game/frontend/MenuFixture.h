#pragma once
// The game installed on a headless engine with an in-memory store, ready to
// load a front-end scene; helpers to run frames, press keys and click widgets
// by object path the way a player would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "game/GameMain.h"
#include "game/loading/Tutorial.h"
#include "game/state/GameValues.h"
#include "engine/automation/Autoplay.h"
#include "tests/game/match/MatchFixture.h"
#include "tests/game/FreshGameState.h"

namespace fronttest {

constexpr float kDt = 1.0f / 60;

class MenuFixture : public ::testing::Test {
 protected:
  // Stored values a test wants before the game installs.
  virtual void BeforeInstall() {}

  void SetUp() override {
    gametest::FreshGameState(424242);
    game::Tutorial::armed = false;
    BeforeInstall();
    engine.headless = true;
    game::Install(engine);
  }

  void Load(const std::string& scene, int frames = 3) {
    engine.scenes.LoadScene(scene);
    Frames(frames);
  }
  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  void Seconds(float s) { Frames(int(s / kDt + 0.5f)); }
  bool FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine.Frame(kDt);
    }
    return done();
  }
  eng::Input& In() { return engine.GetModule<eng::Input>(); }
  void Key(const std::string& name) {
    In().SetKey(name, true);
    Frames(1);
    In().SetKey(name, false);
    Frames(1);
  }
  // Press and release on the widget at `path`, as the script runner's `click` does.
  void Click(const std::string& path) {
    eng::ui::WidgetHit hit = eng::ui::QueryWidget(path);
    ASSERT_TRUE(hit.found && hit.visible && hit.interactable) << path << ": " << hit.reason;
    In().SetMousePosition(hit.centre);
    In().SetMouseButton(0, true);
    Frames(1);
    In().SetMouseButton(0, false);
    Frames(1);
  }
  bool Shown(const std::string& path) { return eng::ui::QueryWidget(path).visible; }

  eng::Engine engine;
};

}  // namespace fronttest
