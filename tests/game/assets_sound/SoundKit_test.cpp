// The sound kit: every clip exists at a sane level, loops join without a seam,
// the whistles blow the right blasts, and making sounds is deterministic and
// leaves the game's random stream alone.
//
// SOUNDKIT_DUMP=<folder> also writes every clip there as a WAV to listen to.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/assets/sound/Crowd.h"
#include "game/assets/sound/Music.h"
#include "game/assets/sound/SoundKit.h"

using eng::AudioClip;

namespace {

class SoundKitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game::RegisterSoundKit();
    game::RegisterSoundKit();  // twice is harmless
    auto begin = std::chrono::steady_clock::now();
    for (const char* p : game::kSoundKitPaths) {
      auto t0 = std::chrono::steady_clock::now();
      auto clip = eng::audio::LoadClip(p);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      std::printf("  %-36s %6.2f s  peak %.3f  made in %6.1f ms\n", p, clip->length(), clip->Peak(), ms);
    }
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("  whole kit made in %.3f s\n", total);
    if (const char* dir = std::getenv("SOUNDKIT_DUMP")) Dump(dir);
  }
  static void Dump(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const char* p : game::kSoundKitPaths) {
      std::string name = std::string(p).substr(std::string(p).find('/') + 1);
      eng::audio::LoadClip(p)->WriteWav(dir + "/" + name + ".wav");
    }
    std::printf("  kit written to %s\n", dir.c_str());
  }
};

float Rms(const AudioClip& c, size_t from, size_t to, int ch) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += double(c.Sample(i, ch)) * c.Sample(i, ch);
  return to > from ? float(std::sqrt(s / double(to - from))) : 0;
}

TEST_F(SoundKitTest, EveryClipLoadsAtASaneLevelAndLength) {
  struct Expect {
    const char* path;
    float minSeconds, maxSeconds;
  } table[] = {
      {"Sound/whistle_start", 1.5f, 3}, {"Sound/whistle_half", 1.5f, 3}, {"Sound/whistle_full", 2.5f, 4},
      {"Sound/shoot", 0.2f, 1}, {"Sound/kick", 0.2f, 1}, {"Sound/pass", 0.1f, 1}, {"Sound/catch", 0.1f, 1},
      {"Sound/post", 1, 3}, {"Sound/net", 0.4f, 1.5f}, {"Sound/wall", 0.2f, 1},
      {"Sound/BG_crowd", 8, 10}, {"Sound/goal", 5, 7}, {"Sound/disappointment", 1.5f, 3.5f},
      {"Sound/click", 0.02f, 0.2f}, {"Sound/dialog", 0.4f, 1.5f}, {"Sound/unlock", 0.6f, 2},
      {"Sound/win", 1.5f, 3}, {"Sound/lose", 1.5f, 3}, {"Sound/menu_music", 15, 17}, {"Sound/menu_fast", 7, 9},
      {"Sound/ball_hit_goal_signal", 0.5f, 1.5f}, {"Sound/ball_hit_goal_extra_signal", 0.8f, 2},
  };
  ASSERT_EQ(std::size(table), game::kSoundKitPaths.size());
  for (const Expect& e : table) {
    SCOPED_TRACE(e.path);
    auto clip = eng::audio::LoadClip(e.path);
    ASSERT_TRUE(clip && !clip->empty());
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    float peak = clip->Peak();
    EXPECT_GE(peak, 0.3f);  // heard at a useful level...
    EXPECT_LE(peak, 0.95f);  // ...with headroom, never clipping
    EXPECT_GT(Rms(*clip, 0, clip->frames(), 0), 0.02f);
    for (float v : clip->data()) ASSERT_TRUE(std::isfinite(v));
  }
  for (auto [alias, target] : game::kSoundKitAliases) EXPECT_EQ(eng::audio::LoadClip(alias), eng::audio::LoadClip(target)) << alias;
}

TEST_F(SoundKitTest, LoopsJoinWithoutAJump) {
  struct Loop {
    const char* path;
    float seconds;
    bool steady;  // a texture keeps its loudness across the seam; music may start on a louder downbeat
  } loops[] = {{"Sound/BG_crowd", game::sound::kCrowdLoopSeconds, true},
               {"Sound/menu_music", game::sound::kMenuLoopSeconds, false},
               {"Sound/menu_fast", game::sound::kFastLoopSeconds, false}};
  for (const Loop& l : loops) {
    SCOPED_TRACE(l.path);
    auto clip = eng::audio::LoadClip(l.path);
    const size_t n = clip->frames();
    EXPECT_EQ(n, size_t(l.seconds * AudioClip::kSampleRate + 0.5f));
    const size_t w = AudioClip::kSampleRate / 50;  // 20 ms windows
    for (int ch = 0; ch < 2; ++ch) {
      // The step from the last frame to the first is no bigger than the clip's own big steps.
      std::vector<float> steps;
      for (size_t i = 1; i < n; ++i) steps.push_back(std::fabs(clip->Sample(i, ch) - clip->Sample(i - 1, ch)));
      std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
      float bigStep = steps[steps.size() * 999 / 1000];
      EXPECT_LE(std::fabs(clip->Sample(0, ch) - clip->Sample(n - 1, ch)), bigStep);
      // Loudness carries across the seam: no gap, and for a texture no swell either.
      float before = Rms(*clip, n - w, n, ch), after = Rms(*clip, 0, w, ch);
      EXPECT_GT(before, 0.02f);
      EXPECT_GT(after, before * 0.5f);
      if (l.steady) {
        EXPECT_LT(after, before * 2.0f);
      }
    }
  }
}

// The referee's signals, told apart by their blasts: counted from a 30 ms loudness curve.
TEST_F(SoundKitTest, WhistlesBlowTheirBlastsAtAPeaWhistlePitch) {
  struct Case {
    const char* path;
    int blasts;
  } cases[] = {{"Sound/whistle_start", 1}, {"Sound/whistle_half", 2}, {"Sound/whistle_full", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto clip = eng::audio::LoadClip(c.path);
    const size_t hop = AudioClip::kSampleRate * 3 / 100;  // about one turn of the pea
    std::vector<float> level;
    for (size_t i = 0; i + hop <= clip->frames(); i += hop) level.push_back(Rms(*clip, i, i + hop, 0));
    float top = *std::max_element(level.begin(), level.end());
    std::vector<std::pair<size_t, size_t>> blasts;  // [first, last] window above a third of the top
    for (size_t i = 0; i < level.size(); ++i) {
      if (level[i] < top * 0.33f) continue;
      if (!blasts.empty() && i - blasts.back().second <= 2) blasts.back().second = i;
      else blasts.emplace_back(i, i);
    }
    ASSERT_EQ(int(blasts.size()), c.blasts);
    auto len = [](auto b) { return b.second - b.first; };
    for (auto& b : blasts) EXPECT_LE(len(b), len(blasts.back()));  // the last is the longest

    // Zero crossings in the middle of the last blast: about twice the tone's frequency.
    size_t mid = (blasts.back().first + blasts.back().second) / 2 * hop, span = AudioClip::kSampleRate / 10;
    int crossings = 0;
    for (size_t i = mid + 1; i < mid + span; ++i)
      crossings += (clip->Sample(i - 1, 0) < 0) != (clip->Sample(i, 0) < 0);
    float hz = float(crossings) / 2 / 0.1f;
    EXPECT_GT(hz, 2400);
    EXPECT_LT(hz, 3300);
  }
}

TEST_F(SoundKitTest, SameSoundsEveryTimeWithoutTouchingTheGameRandomStream) {
  eng::Random::InitState(1234);
  uint32_t expected = eng::Random::NextU32();
  eng::Random::InitState(1234);
  auto first = eng::audio::LoadClip("Sound/net")->data();
  auto crowd = eng::audio::LoadClip("Sound/disappointment")->data();
  eng::audio::ClearClipCache();
  // Made again in the other order: the same samples.
  EXPECT_EQ(eng::audio::LoadClip("Sound/disappointment")->data(), crowd);
  EXPECT_EQ(eng::audio::LoadClip("Sound/net")->data(), first);
  EXPECT_EQ(eng::Random::NextU32(), expected);
}

}  // namespace

// Loads hand out clips whose length is known before any synthesis; the
// declared shape beside each maker must be what the maker makes, or a clip
// would be cut or padded when it is first heard.
TEST(SoundKitShapes, EveryClipIsDeclaredWithTheShapeItsMakerMakes) {
  game::RegisterSoundKit();
  eng::audio::SetClipsMadeOnLoad(false);
  eng::audio::ClearClipCache();
  ASSERT_EQ(game::SoundKitClips().size(), game::kSoundKitPaths.size());
  for (const game::SoundKitClip& c : game::SoundKitClips()) {
    SCOPED_TRACE(std::string(c.path));
    auto loaded = eng::audio::LoadClip(std::string(c.path));
    EXPECT_FALSE(loaded->ready());  // nothing synthesised by the load
    EXPECT_EQ(loaded->frames(), c.frames);
    AudioClip made = c.make();
    EXPECT_EQ(made.channels(), c.channels) << "declared " << c.channels;
    EXPECT_EQ(made.frames(), c.frames) << "declared " << c.frames;
    EXPECT_EQ(loaded->data(), made.data());
    EXPECT_EQ(loaded->name(), made.name());
  }
}
