// One frame of the full match, headless, with the autoplay bot playing the
// user's side: the state machine, 20 field players, two keepers, the ball,
// physics, animation of 23 figures and the replay recorders. The
// "allocs/frame" counter is the heap allocations a frame makes on average,
// counted by this program's own operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/automation/Autoplay.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameMain.h"
#include "game/state/GameValues.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
  long long allocationsBefore = g_allocations.load();
  for (auto _ : state) {
    engine.Frame(1.0f / 60);
    if (eng::Time::timeScale == 0) eng::Time::timeScale = 1;  // keep playing past half time
  }
  state.counters["allocs/frame"] = benchmark::Counter(double(g_allocations.load() - allocationsBefore) /
                                                      double(std::max<benchmark::IterationCount>(1, state.iterations())));
  eng::Autoplay::Set(false);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
