#pragma once
// The game installed on a headless engine with an empty in-memory store and
// the record loaded from it, as on a first run; objects for a test are made
// by the test itself.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameMain.h"
#include "game/state/GameValues.h"

namespace careertest {

class CareerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::SetConsoleLevel(eng::log::Level::Error);
    eng::Random::InitState(7);
    eng::PlayerPrefs::OpenInMemory();
    game::GameValues::ResetToInitial();
    engine.headless = true;
    game::Install(engine);
    game::GameValues::LoadValues();
    eng::log::ClearRecent();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
  }
  eng::Engine engine;
};

}  // namespace careertest
