#pragma once
// A whole match stage in the test process: the game installed on a headless
// engine with an in-memory store, the match scene built and started, and the
// match's controllers looked up the way the scene's own components find them.
// Statics that outlive a scene (the clock, the half flags, the match record,
// the replay mode, autoplay) are put back first, so every test starts from a
// fresh kick-off whatever ran before it in this process.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/automation/Autoplay.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualControls.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameMain.h"
#include "game/match/GoalKeeper_Script.h"
#include "game/match/InGameState_Script.h"
#include "game/match/MatchStatics.h"
#include "game/match/Player_Script.h"
#include "game/match/Score.h"
#include "game/match/Sphere.h"
#include "game/matchflow/ReplayRecord.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"
#include "tests/game/FreshGameState.h"

namespace matchtest {

constexpr float kDt = 1.0f / 60;

class MatchFixture : public ::testing::Test {
 protected:
  // Stored values and statics a test wants in place before the game installs
  // and the scene is built (the store is already open and holds the quick-match keys).
  virtual void BeforeInstall() {}

  void SetUp() override {
    gametest::FreshGameState(20240601);
    game::Launch::QuickMatch(0, 5);  // what the main menu writes when it starts a quick match
    BeforeInstall();
    engine.headless = true;
    eng::InstallModules(engine);
    game::Install(engine);
    eng::log::ClearRecent();
    engine.scenes.LoadScene("GamePlay");
    Frames(3);
    FindControllers();
  }

  void FindControllers() {
    using eng::GameObject;
    GameObject* cam = GameObject::FindWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    ig = cam->GetComponent<game::InGameState_Script>();
    ASSERT_NE(ig, nullptr);
    GameObject* b = GameObject::Find("soccer_ball");
    ASSERT_NE(b, nullptr);
    ball = b->GetComponent<game::Sphere>();
    users = GameObject::FindGameObjectsWithTag("PlayerTeam1");
    comps = GameObject::FindGameObjectsWithTag("OponentTeam");
    userKeeper = GameObject::FindWithTag("GoalKeeper")->GetComponent<game::GoalKeeper_Script>();
    compKeeper = GameObject::FindWithTag("GoalKeeper_Oponent")->GetComponent<game::GoalKeeper_Script>();
  }

  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  // Runs frames until `done` holds (true) or `limit` frames have passed (false).
  bool FramesUntil(const std::function<bool()>& done, int limit, float dt = kDt) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine.Frame(dt);
    }
    return done();
  }

  static game::Player_Script* P(eng::GameObject* go) { return go->GetComponent<game::Player_Script>(); }

  // Every field player resting and unselectable, so nobody chases or touches the ball.
  void FreezeField() {
    for (auto* list : {&users, &comps})
      for (eng::GameObject* go : *list) {
        P(go)->state = game::Player_State::RESTING;
        P(go)->timeToBeSelectable = 100;
        P(go)->temporallyUnselectable = true;
      }
  }

  eng::VirtualControls& Controls() { return engine.GetModule<eng::VirtualControls>(); }
  void TapPass() { Controls().TapButton(eng::ControlSource::Script, "pass"); }

  // The ball loose at `at`, moving with `velocity` (as if just kicked).
  void SendBall(eng::Vec3 at, eng::Vec3 velocity) {
    ball->owner = nullptr;
    ball->body->isKinematic = false;
    ball->transform->SetPosition(at);
    ball->body->SetVelocity(velocity);
  }

  // A field player standing at (x, z) facing `forward`, with that spot as its home.
  void Stand(eng::GameObject* go, float x, float z, eng::Vec3 forward) {
    go->transform.SetPosition({x, 0.086f, z});
    go->transform.SetForward(forward);
    P(go)->initialPosition = go->transform.position();
  }

  bool UntilState(game::InGameState s, int limit) {
    return FramesUntil([&] { return ig->state == s; }, limit);
  }

  // The match states passed through, in order, until `done` holds.
  std::vector<game::InGameState> Trail(const std::function<bool()>& done, int limit,
                                       const std::function<void()>& eachFrame = {}) {
    std::vector<game::InGameState> trail{ig->state};
    for (int i = 0; i < limit && !done(); ++i) {
      if (eachFrame) eachFrame();
      engine.Frame(kDt);
      if (ig->state != trail.back()) trail.push_back(ig->state);
    }
    return trail;
  }

  // The object carrying a side's tag: a field player or that side's keeper.
  eng::GameObject* ByTag(const std::string& tag) {
    if (tag == "PlayerTeam1") return users[0];
    if (tag == "OponentTeam") return comps[0];
    if (tag == "GoalKeeper") return userKeeper->gameObject;
    if (tag == "GoalKeeper_Oponent") return compKeeper->gameObject;
    return nullptr;
  }

  eng::Engine engine;
  game::InGameState_Script* ig = nullptr;
  game::Sphere* ball = nullptr;
  std::vector<eng::GameObject*> users, comps;
  game::GoalKeeper_Script* userKeeper = nullptr;
  game::GoalKeeper_Script* compKeeper = nullptr;
};

}  // namespace matchtest
