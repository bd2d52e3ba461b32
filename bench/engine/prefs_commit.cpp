// What the end-of-frame commit of the preference store costs: one changed
// value (a payment), and a whole saved record's worth (300 values), each
// committed to the file without the backup copy; and a full save with it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

struct Store {
  fs::path dir = fs::temp_directory_path() / ("soccer-bench-prefs-" + std::to_string(getpid()));
  Store() {
    fs::remove_all(dir);
    eng::PlayerPrefs::Open(dir.string());
    for (int i = 0; i < 300; ++i) eng::PlayerPrefs::SetInt("key" + std::to_string(i), i);
    eng::PlayerPrefs::Save();
  }
  ~Store() {
    eng::PlayerPrefs::Close();
    fs::remove_all(dir);
  }
};

void BM_CommitChangedValues(benchmark::State& state) {
  Store store;
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < state.range(0); ++i) eng::PlayerPrefs::SetInt("key" + std::to_string(i), i + round);
    eng::PlayerPrefs::Commit();
  }
  state.counters["values"] = double(state.range(0));
}
BENCHMARK(BM_CommitChangedValues)->Arg(1)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SaveWithBackup(benchmark::State& state) {
  Store store;
  int round = 0;
  for (auto _ : state) {
    eng::PlayerPrefs::SetInt("key0", ++round);
    eng::PlayerPrefs::Save();
  }
}
BENCHMARK(BM_SaveWithBackup)->Unit(benchmark::kMicrosecond);

}  // namespace
