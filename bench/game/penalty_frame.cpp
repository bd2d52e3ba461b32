// The penalty shoot-out, headless, with the autoplay bot playing the player's
// side: one frame (the ball at 125 physics steps a second, the keeper's brain
// and its fourteen hitboxes, two animated figures and the hidden copy, the
// judge and the pacing), and one whole shoot-out of ten kicks.
#include <benchmark/benchmark.h>

#include "engine/automation/Autoplay.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameMain.h"
#include "game/penalty/PaneltyGamePlay.h"

namespace {

void Open(eng::Engine& engine) {
  eng::log::SetConsoleLevel(eng::log::Level::Error);
  engine.headless = true;
  eng::PlayerPrefs::OpenInMemory();
  eng::PlayerPrefs::SetInt("flag_oplayer_no", 5);
  eng::Random::InitState(1);
  eng::InstallModules(engine);
  game::Install(engine);
}

void BM_PenaltyFrame(benchmark::State& state) {
  eng::Engine engine;
  Open(engine);
  engine.scenes.LoadScene("Penalty");
  engine.Frame(1.0f / 60);
  eng::Autoplay::Set(true);  // the bot plays again a while after each result
  for (auto _ : state) engine.Frame(1.0f / 60);
  eng::Autoplay::Set(false);
}
BENCHMARK(BM_PenaltyFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BM_PenaltyShootout(benchmark::State& state) {
  eng::Engine engine;
  Open(engine);
  long frames = 0;
  for (auto _ : state) {
    engine.scenes.LoadScene("Penalty");
    engine.Frame(1.0f / 60);
    eng::Autoplay::Set(true);
    game::PaneltyGamePlay* pg = game::PaneltyGamePlay::instance;
    while (pg && !pg->GameOverScreen->activeSelf() && frames < 100000000) {
      engine.Frame(1.0f / 60);
      ++frames;
    }
    eng::Autoplay::Set(false);
  }
  state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PenaltyShootout)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
