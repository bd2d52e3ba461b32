#pragma once
// The ad manager on a headless engine with an in-memory store and the
// simulated networks filling every load unless a test says otherwise. The
// wall clock the release date and the app-open ad read is the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/SimulatedAds.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdManager.h"
#include "game/scenes/AdsKit.h"
#include "game/state/GameValues.h"

namespace adstest {

using game::AdManager;
using game::AdNetwork;
using Clock = std::chrono::system_clock;

class AdsFixture : public ::testing::Test {
 public:
  void SetUp() override {
    eng::log::SetConsoleLevel(eng::log::Level::Error);
    eng::Time::Reset();
    eng::PlayerPrefs::OpenInMemory();
    game::GameValues::ResetToInitial();
    AdManager::now = [this] { return clock; };
    eng::InstallModules(engine);
    sim = &engine.GetModule<eng::ads::SimulatedAds>();
    sim->Schedule("all", "fill");
  }
  void TearDown() override {
    AdManager::now = [] { return Clock::now(); };
    eng::bindings::Clear();
    eng::Time::Reset();
  }
  // The scene's manager, started.
  AdManager* Start(std::function<void(AdManager*)> edit = {}) {
    engine.BeginBuild();
    AdManager* m = game::BuildAdManager();
    if (edit) edit(m);
    engine.EndBuild();
    Seconds(0.05f);
    return m;
  }
  void Seconds(float s) {
    int n = std::max(1, int(s * 60 + 0.5f));
    for (int i = 0; i < n; ++i) engine.Frame(1 / 60.f);
  }
  // The network ("A"/"B") and kind of the ad on screen, "" for none.
  std::string OnScreen() const {
    auto* o = sim->overlay();
    return o ? o->ad().network + " " + o->ad().kind : "";
  }
  // Lets the ad on screen run out and closes it as the player would.
  void CloseAd() {
    Seconds(5.5f);
    ASSERT_TRUE(sim->CloseFullScreen()) << OnScreen();
    Seconds(0.1f);
  }
  int Requests(const std::string& network, const std::string& kind) const {
    int n = 0;
    for (auto& r : sim->requests()) n += r.network == network && r.kind == kind;
    return n;
  }

  Clock::time_point clock = AdManager::LocalMidnight(2025, 3, 10) + std::chrono::hours(12);
  eng::Engine engine;
  eng::ads::SimulatedAds* sim = nullptr;
};

}  // namespace adstest
