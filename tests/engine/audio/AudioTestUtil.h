#pragma once
// Shared fixture for the audio tests: a headless engine, clips with known
// samples, and frame stepping.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace audiotest {

constexpr float kDt = 1.0f / 60;
constexpr int kFramesPerStep = 735;  // 44100 / 60

// A mono clip holding `value` in every frame: the mix then shows gains exactly.
inline std::shared_ptr<eng::AudioClip> Level(float value, float seconds) {
  return std::make_shared<eng::AudioClip>("level", 1, std::vector<float>(size_t(seconds * 44100), value));
}

inline std::shared_ptr<eng::AudioClip> Tone(float hz, float seconds, float amp) {
  std::vector<float> s(size_t(seconds * 44100));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amp * std::sin(2 * 3.14159265f * hz * float(i) / 44100);
  return std::make_shared<eng::AudioClip>("tone", 1, std::move(s));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::AudioListener::volume = 1;
    eng::AudioListener::pause = false;
    eng::log::ClearRecent();
    system().KeepMix(true);  // the tests read the mix
  }
  void Run(float seconds) {
    int frames = int(std::lround(seconds / kDt));
    for (int i = 0; i < frames; ++i) engine->Frame(kDt);
  }
  eng::AudioSystem& system() { return engine->GetModule<eng::AudioSystem>(); }
  // The left channel of the last frame's mix at its first and last frame.
  float MixFirst() { return system().lastMix().empty() ? 0 : system().lastMix().front(); }
  float MixLast() { return system().lastMix().empty() ? 0 : system().lastMix()[system().lastMix().size() - 2]; }
  float MixPeak() {
    float p = 0;
    for (float v : system().lastMix()) p = std::max(p, std::fabs(v));
    return p;
  }
  eng::AudioSource* NewSource(std::shared_ptr<eng::AudioClip> clip = nullptr) {
    auto* s = eng::GameObject::Create("speaker")->AddComponent<eng::AudioSource>();
    s->clip = std::move(clip);
    return s;
  }

  std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
};

}  // namespace audiotest
