// Reading an automation script: one line of many words, so the cost per word
// shows whether the parser stays linear as a line grows.
#include <benchmark/benchmark.h>

#include "engine/automation/Script.h"

namespace {

void BM_ParseLongLine(benchmark::State& state) {
  std::string text = "call Bench.Words";
  for (long i = 0; i < state.range(0); ++i) text += " w";
  text += "\n";
  for (auto _ : state) {
    eng::automation::Script script;
    eng::automation::ScriptError error;
    benchmark::DoNotOptimize(eng::automation::ParseScript(text, script, error));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLongLine)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
