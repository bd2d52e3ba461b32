// Painting the pictures a match's first frame shows: the pitch, lines, ball,
// boards, crowd, sky, net, both teams' kits with the players' numbers, the
// keepers' and the referee's kits and two flags, each with its mip levels.
// Once on one thread, once through the picture workers as the window's first
// frame does it (Prepare all, then take each); wall time per set.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/assets/Textures.h"

namespace {

const std::vector<std::string> kPictures = {
    "Textures/grass_1", "Textures/pitch_lines", "Balls/0",          "Textures/adboards", "Textures/crowd",
    "Textures/sky",     "Textures/net",         "Kits/keeper_2",    "Kits/keeper_4",     "Kits/referee",
    "Flags/0",          "Flags/5"};
const std::vector<std::string> kTeamKits = {"Kits/team_0", "Kits/team_5"};
constexpr int kPlayersPerSide = 11;

void OneThread(benchmark::State& state) {
  for (auto _ : state) {
    size_t bytes = 0;
    auto keep = [&](const eng::Image& img) { bytes += img.rgba.size() + img.MipLevels().size(); };
    for (const auto& p : kPictures) keep(game::MakeArtImage(p));
    for (const auto& kit : kTeamKits) {
      eng::Image base = game::MakeArtImage(kit);
      for (int n = 1; n <= kPlayersPerSide; ++n) keep(game::WithShirtNumber(base, n));
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void Workers(benchmark::State& state) {
  using eng::Texture;
  for (auto _ : state) {
    std::vector<std::shared_ptr<Texture>> all;
    for (const auto& p : kPictures)
      all.push_back(Texture::Lazy([p] { return game::MakeArtImage(p); }, p, Texture::Painter::AnyThread));
    for (const auto& kit : kTeamKits) {
      auto base = Texture::Lazy([kit] { return game::MakeArtImage(kit); }, kit, Texture::Painter::AnyThread);
      for (int n = 1; n <= kPlayersPerSide; ++n)
        all.push_back(Texture::Lazy([base, n] { return game::WithShirtNumber(base->image(), n); }, kit,
                                    Texture::Painter::AnyThread));
    }
    for (auto& t : all) t->Prepare();
    size_t bytes = 0;
    for (auto& t : all) bytes += t->image().rgba.size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(Workers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
