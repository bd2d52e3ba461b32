// The shoot-out's sound catalogue: one player per sound, one background at a
// time, the two switches, and which sounds the shoot-out's events play.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameMain.h"
#include "game/audio/SimpleSoundLogic.h"
#include "game/audio/SoundManager.h"
#include "game/state/GameValues.h"

namespace {

using game::SOUND_NAME;
using game::SoundManager;

// Each test gets its own fixture, so the players made and the switches thrown on one SoundManager
// do not carry over to the next test.
class SoundCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::SetConsoleLevel(eng::log::Level::Error);
    eng::PlayerPrefs::OpenInMemory();
    game::GameValues::ResetToInitial();
    game::Install(engine);
    engine.BeginBuild();
    // The manager and the shoot-out logic sit on one object, and the last test relies on the
    // logic's sounds landing in this manager. Both are added inside the build bracket, and one
    // frame runs before the test body starts.
    eng::GameObject* go = eng::GameObject::Create("SoundManager");
    sm = go->AddComponent<SoundManager>();
    logic = go->AddComponent<game::SimpleSoundLogic>();
    engine.EndBuild();
    engine.Frame(1.0f / 60);
  }
  static eng::AudioSource* Src(eng::GameObject* go) { return go->GetComponent<eng::AudioSource>(); }
  eng::Engine engine;
  SoundManager* sm = nullptr;
  game::SimpleSoundLogic* logic = nullptr;
};

TEST_F(SoundCatalogue, ARepeatedEffectRestartsItsOnePlayerAndOthersPlayAlongside) {
  eng::GameObject* a = sm->playSoundSFX(SOUND_NAME::Shoot);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "Shoot");
  EXPECT_EQ(a->transform.parent(), sm->transform);
  // A source with no mixer group compares as an empty name, so the check fails instead of
  // dereferencing null.
  EXPECT_EQ(Src(a)->outputAudioMixerGroup ? Src(a)->outputAudioMixerGroup->name : "", "sounds");
  // Had the second call let the sound carry on, its position would be near 0.1 s after this frame;
  // the 0.05 s bound below tells a restart from that.
  engine.Frame(0.1f);
  EXPECT_EQ(sm->playSoundSFX(SOUND_NAME::Shoot), a);
  EXPECT_LT(Src(a)->time(), 0.05f);  // from the beginning again
  eng::GameObject* b = sm->playSoundSFX(SOUND_NAME::Ball_Hit_Net);
  EXPECT_NE(b, a);
  EXPECT_TRUE(Src(a)->isPlaying());
  EXPECT_TRUE(Src(b)->isPlaying());
  // Null is the answer for a value with no sound to play, so callers must test the result before
  // using it.
  EXPECT_EQ(sm->playSoundSFX(SOUND_NAME::None), nullptr);
  EXPECT_EQ(sm->playSoundSFX(SOUND_NAME(40)), nullptr);
}

TEST_F(SoundCatalogue, OneBackgroundLoopAtATime) {
  eng::GameObject* menu = sm->playSoundBackGround(SOUND_NAME::BG_Menu);
  ASSERT_TRUE(menu);
  EXPECT_TRUE(Src(menu)->loop);
  EXPECT_EQ(sm->playSoundBackGround(SOUND_NAME::BG_Menu), nullptr);  // already the current one
  eng::GameObject* crowd = sm->playSoundBackGround(SOUND_NAME::BG_Crowd);
  EXPECT_FALSE(Src(menu)->isPlaying());
  EXPECT_TRUE(Src(crowd)->isPlaying());
  // Lowered by hand, so the volume of 1 read below can only have been set by the replay.
  Src(menu)->volume = 0.3f;
  EXPECT_EQ(sm->playSoundBackGround(SOUND_NAME::BG_Menu), menu);  // the kept object, at full volume
  EXPECT_EQ(Src(menu)->volume, 1);
  EXPECT_FALSE(Src(crowd)->isPlaying());
}

TEST_F(SoundCatalogue, TheSwitchesMuteAndAPauseRestoresThem) {
  sm->SetIsSFXOn(false);
  eng::GameObject* a = sm->playSoundSFX(SOUND_NAME::Whistle);
  EXPECT_TRUE(Src(a)->isPlaying());
  EXPECT_TRUE(Src(a)->mute);  // made and started, but silent
  eng::GameObject* bg = sm->playSoundBackGround(SOUND_NAME::BG_Crowd);
  EXPECT_FALSE(Src(bg)->mute);
  // The pause mutes music whose own switch is on. Resuming must bring back each switch's earlier
  // value: turning both on would fail the effects check, leaving both off the music check.
  sm->OnApplicationPause(true);
  EXPECT_TRUE(Src(bg)->mute);
  sm->OnApplicationPause(false);
  EXPECT_FALSE(sm->IsSFXOn());
  EXPECT_TRUE(sm->IsBGMusicOn());
  EXPECT_FALSE(Src(bg)->mute);
}

TEST_F(SoundCatalogue, AGoalInACornerPlaysTheExtraSignalAndTheCheer) {
  // A null signal means that neither goal signal may play. The last sound is the crowd's, so it
  // has to be started after the signal.
  struct Case { bool goal; game::Area area; const char* signal; const char* last; } cases[] = {
      {true, game::Area::CornerLeft, "Ball_Hit_Goal_Extra", "Crowd_Goal"},
      {true, game::Area::Top, "Ball_Hit_Goal_Extra", "Crowd_Goal"},
      {true, game::Area::Normal, "Ball_Hit_Goal", "Crowd_Goal"},
      {false, game::Area::None, nullptr, "Crowd_Out"},
  };
  for (const Case& c : cases) {
    // Without this, the Extra player from the first two rows would still be counted in the third.
    sm->clearAll();
    logic->OnShotFinished(c.goal, c.area);
    EXPECT_EQ(sm->lastPlayed, c.last);
    // For the Normal goal, Ball_Hit_Goal must be present and Ball_Hit_Goal_Extra absent. In the
    // miss row the null test short-circuits, so no string is built from a null pointer.
    for (auto s : {SOUND_NAME::Ball_Hit_Goal, SOUND_NAME::Ball_Hit_Goal_Extra})
      EXPECT_EQ(sm->soundSFX.count(s) > 0, c.signal && std::string(c.signal) == game::SoundName(s)) << c.last;
  }
}

}  // namespace
