// Sources in the headless mix: how long they sound, loops, one-shots, volume,
// mute, pause, and what silences them.
#include "AudioTestUtil.h"

using namespace eng;
using namespace audiotest;

namespace {

TEST_F(AudioTest, ClipSoundsForItsLengthInRealTimeThenStops) {
  auto* src = NewSource(Level(0.5f, 0.5f));
  Time::timeScale = 0;  // a paused game still hears its sounds
  src->Play();
  Run(kDt);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(system().lastMix().size(), size_t(2 * kFramesPerStep));
  EXPECT_FLOAT_EQ(MixFirst(), 0.5f);
  EXPECT_FLOAT_EQ(system().lastMix()[1], 0.5f);  // mono reaches both channels
  Run(0.5f - 2 * kDt);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.5f - kDt, 1e-3);
  Run(kDt);  // the frame in which the clip runs out
  EXPECT_FALSE(src->isPlaying());
  Run(kDt);
  EXPECT_EQ(MixPeak(), 0.0f);
  EXPECT_EQ(src->time(), 0.0f);
  Time::timeScale = 1;
}

TEST_F(AudioTest, LoopKeepsPlayingAcrossTheEnd) {
  auto* src = NewSource(Level(0.25f, 0.1f));
  src->loop = true;
  src->Play();
  Run(2);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(MixFirst(), 0.25f);
  EXPECT_FLOAT_EQ(MixLast(), 0.25f);
  EXPECT_LT(src->time(), 0.1f);
  src->loop = false;  // the clip then ends at its next end
  Run(0.2f);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEachEndsOnItsOwn) {
  auto* src = NewSource();
  src->PlayOneShot(Level(0.2f, 0.2f));
  src->PlayOneShot(Level(0.2f, 0.5f), 0.5f);
  Run(kDt);
  EXPECT_FLOAT_EQ(MixFirst(), 0.3f);  // 0.2 + 0.2 * 0.5
  Run(0.3f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(MixFirst(), 0.1f);  // the short one has ended, the long one goes on
  src->PlayOneShot(Level(0.2f, 0.2f));  // a new one on top of the running one
  Run(kDt);
  EXPECT_FLOAT_EQ(MixFirst(), 0.3f);
  Run(0.5f);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, VolumeAndMuteScaleTheSource) {
  struct Case {
    float volume;
    bool mute;
    float expected;
  } cases[] = {{1, false, 0.5f}, {0.5f, false, 0.25f}, {0, false, 0}, {1, true, 0}, {2, false, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " mute " << c.mute);
    auto* src = NewSource(Level(0.5f, 1));
    src->volume = c.volume;
    src->mute = c.mute;
    src->Play();
    Run(kDt);
    EXPECT_NEAR(MixFirst(), c.expected, 1e-6);
    EXPECT_TRUE(src->isPlaying());  // silent sources still play on
    src->Stop();
  }
}

TEST_F(AudioTest, MutedSourceKeepsItsPlaceAndVolumeChangesRamp) {
  auto* src = NewSource(Level(0.5f, 2));
  src->loop = true;
  src->mute = true;
  src->Play();
  Run(0.5f);
  EXPECT_NEAR(src->time(), 0.5f, 1e-3);
  src->mute = false;
  Run(kDt);
  // Unmuting ramps up across the block instead of jumping.
  EXPECT_LT(MixFirst(), 0.01f);
  EXPECT_NEAR(MixLast(), 0.5f, 1e-5);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndPitchChangesTheRate) {
  auto* src = NewSource(Level(0.5f, 2));
  src->Play();
  Run(0.5f);
  src->Pause();
  Run(0.5f);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(MixPeak(), 0.0f);
  EXPECT_NEAR(src->time(), 0.5f, 1e-3);
  src->UnPause();
  src->pitch = 2;
  Run(0.25f);
  EXPECT_NEAR(src->time(), 1.0f, 1e-3);
}

TEST_F(AudioTest, InactiveDisabledAndDestroyedSourcesAreSilent) {
  auto* a = NewSource(Level(0.1f, 5));
  auto* b = NewSource(Level(0.2f, 5));
  auto* c = NewSource(Level(0.4f, 5));
  a->Play();
  b->Play();
  c->Play();
  Run(kDt);
  EXPECT_FLOAT_EQ(MixFirst(), 0.7f);

  a->gameObject->SetActive(false);
  b->SetEnabled(false);
  GameObject::Destroy(c->gameObject);
  Run(kDt);
  EXPECT_EQ(MixPeak(), 0.0f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(system().sources().empty());

  a->Play();  // asking an inactive source to play does nothing
  Run(kDt);
  EXPECT_EQ(MixPeak(), 0.0f);

  // Coming back with playOnAwake starts the clip again.
  a->gameObject->SetActive(true);
  Run(kDt);
  EXPECT_FLOAT_EQ(MixFirst(), 0.1f);
}

TEST_F(AudioTest, ListenerVolumeAndPauseActOnEverything) {
  auto* src = NewSource(Level(0.5f, 2));
  src->Play();
  AudioListener::volume = 0.5f;
  Run(kDt);
  EXPECT_FLOAT_EQ(MixFirst(), 0.25f);
  AudioListener::pause = true;
  float before = src->time();
  Run(0.5f);
  EXPECT_EQ(MixPeak(), 0.0f);
  EXPECT_EQ(src->time(), before);
  AudioListener::pause = false;
  AudioListener::volume = 1;
}

}  // namespace
