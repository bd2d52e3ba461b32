// Nothing listening (no device, no capture, nobody keeping the mix): sources
// only advance, and must move exactly as a heard mix moves them, or a headless
// run would hear a clip end on another frame than a windowed one.
#include "AudioTestUtil.h"

namespace {

using namespace audiotest;

struct Case {
  const char* what;
  float pitch, volume, seconds;
  bool loop;
  float startAt;  // SetTime before the run (a position between frames)
};

// Per frame: the main clip's time and whether the source still plays.
std::vector<std::pair<float, bool>> Track(const Case& c, bool listening) {
  std::vector<std::pair<float, bool>> out;
  eng::Engine engine;
  engine.headless = true;
  auto& sys = engine.GetModule<eng::AudioSystem>();
  sys.KeepMix(listening);
  auto* s = eng::GameObject::Create("speaker")->AddComponent<eng::AudioSource>();
  s->clip = Level(0.5f, c.seconds);
  s->pitch = c.pitch;
  s->volume = c.volume;
  s->loop = c.loop;
  s->playOnAwake = false;
  s->Play();
  s->PlayOneShot(Level(0.25f, c.seconds * 0.5f));
  if (c.startAt > 0) s->SetTime(c.startAt);
  for (int i = 0; i < 120; ++i) {
    engine.Frame(kDt);
    out.emplace_back(s->time(), s->isPlaying());
  }
  EXPECT_EQ(sys.lastMix().empty(), !listening);
  return out;
}

TEST(AudioListening, PlaybackMovesTheSameWhetherHeardOrNot) {
  const Case cases[] = {
      {"normal speed to its end", 1, 1, 0.7f, false, 0},
      {"looping", 1, 1, 0.3f, true, 0},
      {"faster, ending between frames", 1.37f, 1, 0.9f, false, 0},
      {"slower, looping", 0.61f, 0.5f, 0.4f, true, 0},
      {"muted at an odd speed", 1.21f, 0, 1.1f, false, 0},
      {"started between frames", 1, 1, 1.3f, true, 0.123457f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Track(c, false), Track(c, true));
  }
}

TEST(AudioListening, ADeferredClipIsSynthesisedOnlyWhenHeard) {
  int made = 0;
  eng::audio::SetClipsMadeOnLoad(false);
  eng::audio::RegisterClip(
      "Test/deferred",
      [&] {
        ++made;
        return eng::AudioClip("deferred", 1, std::vector<float>(4410, 0.5f));
      },
      1, 4410);
  {
    eng::Engine engine;
    engine.headless = true;
    auto* s = eng::GameObject::Create("speaker")->AddComponent<eng::AudioSource>();
    s->clip = eng::audio::LoadClip("Test/deferred");
    EXPECT_FLOAT_EQ(s->clip->length(), 0.1f);  // known without synthesis
    for (int i = 0; i < 10; ++i) engine.Frame(kDt);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(s->isPlaying());  // ran to its end unheard
    engine.GetModule<eng::AudioSystem>().KeepMix(true);  // someone listens: loaded clips are made
    EXPECT_EQ(made, 1);
    s->Play();
    engine.Frame(kDt);
    EXPECT_FLOAT_EQ(engine.GetModule<eng::AudioSystem>().lastMix()[0], 0.5f);
  }
  eng::audio::ClearClipCache();
  EXPECT_TRUE(eng::audio::LoadClip("Test/deferred")->ready());  // made on load while something listens
  EXPECT_EQ(made, 2);
  eng::audio::SetClipsMadeOnLoad(false);
}

TEST(AudioListening, AMakerOfAnotherShapeIsFittedToTheDeclaredOne) {
  auto clip = eng::AudioClip::Deferred("short", 2, 100, [] { return eng::AudioClip("short", 1, std::vector<float>(60, 1)); });
  EXPECT_EQ(clip->data().size(), 200u);
  EXPECT_EQ(clip->Sample(59, 1), 1.0f);
  EXPECT_EQ(clip->Sample(60, 0), 0.0f);
  EXPECT_TRUE(eng::log::Contains("declared 2 x 100"));
}

}  // namespace
