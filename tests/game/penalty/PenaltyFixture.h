#pragma once
// The whole shoot-out stage in the test process: the game installed on a
// headless engine with an in-memory store, the penalty scene built and
// started, and its controllers found the way its components find each other.
#include <gtest/gtest.h>

#include <functional>

#include "engine/automation/Autoplay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiQuery.h"
#include "game/loading/LoadingManager.h"
#include "game/GameMain.h"
#include "game/penalty/BallTarget.h"
#include "game/penalty/CameraManager.h"
#include "game/penalty/DemoShoot.h"
#include "game/penalty/GoalDetermine.h"
#include "game/penalty/GoalKeeper.h"
#include "game/penalty/GoalKeeperClone.h"
#include "game/penalty/GoalKeeperHorizontalFly.h"
#include "game/penalty/GoalKeeperLevel.h"
#include "game/penalty/PaneltyGamePlay.h"
#include "game/penalty/ShootAI.h"
#include "game/penalty/SlowMotion.h"
#include "game/state/GameValues.h"
#include "tests/game/FreshGameState.h"

namespace pentest {

constexpr float kDt = 1.0f / 60;

class PenaltyFixture : public ::testing::Test {
 protected:
  virtual void BeforeScene() {}

  void SetUp() override {
    gametest::FreshGameState(seed);
    eng::PlayerPrefs::SetInt("flag_player_no", 0);
    eng::PlayerPrefs::SetInt("flag_oplayer_no", 5);
    engine.headless = true;
    game::Install(engine);
    BeforeScene();
    eng::log::ClearRecent();
    Reload();
  }
  // Loads the shoot-out afresh and finds its controllers.
  void Reload() {
    engine.scenes.LoadScene("Penalty");
    Frames(3);
    pg = game::PaneltyGamePlay::instance;
    ai = game::ShootAI::shareAI;
    judge = game::GoalDetermine::share;
    gk = game::GoalKeeper::share;
    fly = game::GoalKeeperHorizontalFly::share;
    levels = game::GoalKeeperLevel::share;
    ASSERT_TRUE(pg && ai && judge && gk && fly && levels);
  }
  void TearDown() override { eng::Autoplay::Set(false); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  bool FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine.Frame(kDt);
    }
    return done();
  }
  // Leaving goes through the general loader: once it is ready, tap it as a player does.
  void TapThroughLoader() {
    ASSERT_TRUE(FramesUntil(
        [] {
          auto* lm = eng::FindObjectOfType<game::LoadingManager>();
          return lm && lm->_progress >= 1;
        },
        600));
    eng::ui::WidgetHit hit = eng::ui::QueryWidget("Canvas/LoadingScreen/TapToContinue");
    ASSERT_TRUE(hit.found && hit.visible) << hit.reason;
    auto& in = engine.GetModule<eng::Input>();
    in.SetMousePosition(hit.centre);
    in.SetMouseButton(0, true);
    Frames(1);
    in.SetMouseButton(0, false);
    Frames(2);
  }
  eng::Rigidbody* Ball() { return ai->_ball; }
  eng::Vec3 BallPos() { return ai->transform->position(); }
  // Where a world point shows on the screen (pixels, origin bottom-left).
  eng::Vec2 OnScreen(eng::Vec3 p) {
    eng::Vec3 s = ai->_mainCam->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  // The ball on its way from `at` with `v`, judged as a live shot.
  void Launch(eng::Vec3 at, eng::Vec3 v) {
    ai->transform->SetPosition(at);
    Ball()->MovePosition(at);
    Ball()->SetVelocity(v);
    ai->_isShoot = false;  // no forward-speed hold: the ball flies as thrown
    judge->eventShoot();
  }
  // Runs until the judge gives its verdict; false when it never does.
  bool UntilVerdict(int limit = 600) {
    const int before = judge->verdicts;
    return FramesUntil([&] { return judge->verdicts > before; }, limit);
  }

  uint64_t seed = 20240601;
  eng::Engine engine;
  game::PaneltyGamePlay* pg = nullptr;
  game::ShootAI* ai = nullptr;
  game::GoalDetermine* judge = nullptr;
  game::GoalKeeper* gk = nullptr;
  game::GoalKeeperHorizontalFly* fly = nullptr;
  game::GoalKeeperLevel* levels = nullptr;
};

}  // namespace pentest
