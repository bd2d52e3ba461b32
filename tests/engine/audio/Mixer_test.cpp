// Mixer groups and exposed parameters, heard through the mix.
#include "AudioTestUtil.h"
#include "engine/audio/AudioMixer.h"

using namespace eng;
using namespace audiotest;

namespace {

TEST_F(AudioTest, ExposedParameterSetsTheGroupGain) {
  auto& mixer = engine->GetModule<AudioMixer>();
  auto* src = NewSource(Level(0.5f, 5));
  src->outputAudioMixerGroup = mixer.FindGroup("Music");
  src->loop = true;
  src->Play();
  struct Case {
    float db;
    float gain;
  } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {6.0206f, 2}, {-80, 0}, {-120, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.db << " dB");
    ASSERT_TRUE(mixer.SetFloat("MusicVol", c.db));
    float back = 1234;
    EXPECT_TRUE(mixer.GetFloat("MusicVol", back));
    EXPECT_EQ(back, c.db);
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4);
    Run(2 * kDt);  // the first block ramps from the previous gain
    EXPECT_NEAR(MixFirst(), 0.5f * c.gain, 1e-4);
  }
  EXPECT_TRUE(src->isPlaying());  // a silenced group does not stop its sources
}

TEST_F(AudioTest, GroupsMultiplyDownTheTree) {
  auto& mixer = engine->GetModule<AudioMixer>();
  AudioMixerGroup* sounds = mixer.AddGroup("sounds", "SFX");
  EXPECT_EQ(mixer.AddGroup("sounds"), sounds);  // adding again finds it
  mixer.FindGroup("SFX")->volume = -6.0206f;
  mixer.ExposeParameter("Sounds", sounds);
  mixer.SetFloat("Sounds", -6.0206f);

  auto* fx = NewSource(Level(0.4f, 5));
  fx->SetOutput("sounds");
  auto* music = NewSource(Level(0.1f, 5));
  music->outputAudioMixerGroup = mixer.FindGroup("Music");
  fx->Play();
  music->Play();
  Run(kDt);
  EXPECT_NEAR(MixFirst(), 0.4f * 0.25f + 0.1f, 1e-5);

  mixer.SetFloat("MasterVol", -80);  // Master silences everything under it
  Run(2 * kDt);
  EXPECT_EQ(MixPeak(), 0.0f);
}

TEST_F(AudioTest, ParameterWithConverterAndUnknownNames) {
  auto& mixer = engine->GetModule<AudioMixer>();
  // A settings slider 0..10 mapped onto -80..0 dB.
  mixer.ExposeParameter("Music", mixer.FindGroup("Music"), [](float v) { return v <= 0 ? -80.0f : 20 * std::log10(v / 10); });
  EXPECT_TRUE(mixer.SetFloat("Music", 5));
  float v = 0;
  EXPECT_TRUE(mixer.GetFloat("Music", v));
  EXPECT_EQ(v, 5);
  EXPECT_NEAR(mixer.Gain(mixer.FindGroup("Music")), 0.5f, 1e-5);

  EXPECT_FALSE(mixer.SetFloat("NoSuchThing", 0));
  EXPECT_FALSE(mixer.GetFloat("NoSuchThing", v));
  EXPECT_TRUE(log::Contains("NoSuchThing"));

  auto* src = NewSource();
  src->SetOutput("Nowhere");  // unknown group: logged, plays through Master
  EXPECT_EQ(src->outputAudioMixerGroup, nullptr);
  EXPECT_TRUE(log::Contains("Nowhere"));
}

}  // namespace
