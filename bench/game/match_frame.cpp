// One frame of the full match, headless, with the autoplay bot playing the
// user's side: the state machine, 20 field players, two keepers, the ball,
// physics, animation of 23 figures and the replay recorders. The
// "allocs/frame" counter is the heap allocations a frame makes on average,
// counted by this program's own operator new.
#include <benchmark/benchmark.h>

#include "engine/automation/Autoplay.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameMain.h"
#include "game/state/GameValues.h"
#include "tests/HeapCount.h"

namespace {

void BM_MatchFrame(benchmark::State& state) {
  eng::log::SetConsoleLevel(eng::log::Level::Error);
  eng::Engine engine;
  engine.headless = true;
  eng::PlayerPrefs::OpenInMemory();
  eng::PlayerPrefs::SetInt("is_match_start", 1);
  eng::PlayerPrefs::SetInt("flag_oplayer_no", 5);
  eng::Random::InitState(1);
  eng::InstallModules(engine);
  game::Install(engine);
  engine.scenes.LoadScene("GamePlay");
  engine.Frame(1.0f / 60);
  eng::Autoplay::Set(true);
  for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // kick-off settles
  long long allocationsBefore = heapcount::allocations.load();
  for (auto _ : state) {
    engine.Frame(1.0f / 60);
    if (eng::Time::timeScale == 0) eng::Time::timeScale = 1;  // keep playing past half time
  }
  state.counters["allocs/frame"] = benchmark::Counter(double(heapcount::allocations.load() - allocationsBefore) /
                                                      double(std::max<benchmark::IterationCount>(1, state.iterations())));
  eng::Autoplay::Set(false);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
