/*
 * Plays a scene's one-shot effects and looping music from two AudioSources on its own object, and
 * carries the volume settings to the mixer. Awake keeps a single instance and prepares the groups,
 * Start schedules SetAllAudiosources, and that creates the sources. Until then OneShot plays
 * nothing. CollectAllAudiosources picks between the crowd ambience and the menu music, and also
 * decides whether Start applies the saved volumes.
 */
#include "game/audio/Sound_Manager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/state/GameValues.h"

namespace game {

// Set CollectAllAudiosources before calling, since it selects the music clip, and call before
// SetAllAudiosources, which reads that clip.
void Sound_Manager::UseDefaultClips() {
  auto clip = [](const char* path) { return eng::audio::LoadClip(path); };
  GoalSound = clip("Sound/goal");
  MatchWinSound = clip("Sound/win");
  ClickSound = clip("Sound/click");
  MatchLoseSound = clip("Sound/lose");
  StartWhistleSound = clip("Sound/whistle_start");
  HalfWistleSound = clip("Sound/whistle_half");
  CompleteWistleSound = clip("Sound/whistle_full");
  DialogSound = clip("Sound/dialog");
  UnlockSound = clip("Sound/unlock");
  // Only the clip this scene's music source plays is made.
  if (CollectAllAudiosources)
    CrowdAmbience = clip("Sound/BG_crowd");
  else
    MainMusic = clip("Sound/menu_music");
}

void Sound_Manager::EnsureMixer() {
  // The scene's mixer: effects and music groups under Master, each with an
  // exposed volume parameter on the settings sliders' 0..10 scale.
  auto& mixer = eng::Engine::Get().GetModule<eng::AudioMixer>();
  auto level = [](float v) {
    v = std::clamp(v, 0.0f, 10.0f);
    // The logarithm has no finite value at 0, so that end is pinned to -80 dB. Otherwise 10 gives
    // 0 dB, 5 gives 20 * log10(0.5) * 1.6, about -9.6 dB, and 1 gives -32 dB.
    return v <= 0 ? -80.0f : 20.0f * std::log10(v / 10.0f) * 1.6f;
  };
  if (!mixer.FindGroup(sounds)) mixer.AddGroup(sounds, mixer.FindGroup("Master"));
  if (!mixer.FindGroup(music)) mixer.AddGroup(music, mixer.FindGroup("Master"));
  float probe;
  // GetFloat serves as an existence test and probe's value is ignored, so a parameter exposed
  // earlier is not exposed again.
  if (!mixer.GetFloat("Sounds", probe)) mixer.ExposeParameter("Sounds", mixer.FindGroup(sounds), level);
  if (!mixer.GetFloat("Music", probe)) mixer.ExposeParameter("Music", mixer.FindGroup(music), level);
}

void Sound_Manager::Awake() {
  // The first instance wins. A later one destroys its object and returns before touching the mixer
  // or the binding.
  if (instance && instance.get() != this) {
    eng::GameObject::Destroy(gameObject);
    return;
  }
  instance = this;
  EnsureMixer();
  BindMethod("SetAllAudiosources", [this] { SetAllAudiosources(); });
}

void Sound_Manager::Start() {
  if (instance.get() != this) return;
  auto& mixer = eng::Engine::Get().GetModule<eng::AudioMixer>();
  if (!CollectAllAudiosources) {
    if (MusicSlider) MusicSlider->SetValue(GameValues::MusicVolume);
    // Set on the mixer directly as well, so the saved level applies even when no slider is
    // assigned.
    mixer.SetFloat("Music", GameValues::MusicVolume);
    if (SoundSlider) SoundSlider->SetValue(GameValues::SoundVolume);
    mixer.SetFloat("Sounds", GameValues::SoundVolume);
  }
  // The name must match the one bound in Awake.
  Invoke("SetAllAudiosources", 0.05f);
}

void Sound_Manager::SetAllAudiosources() {
  // Runs before the two sources below exist and sends every source found to the effects group; the
  // music source gets its own group afterwards.
  for (eng::AudioSource* s : eng::FindObjectsOfType<eng::AudioSource>()) s->SetOutput(sounds);
  MusicAudiosource = gameObject->AddComponent<eng::AudioSource>();
  SoundsAudiosource = gameObject->AddComponent<eng::AudioSource>();
  SoundsAudiosource->SetOutput(sounds);
  MusicAudiosource->SetOutput(music);
  if (CollectAllAudiosources) {
    MusicAudiosource->clip = CrowdAmbience;
    MusicAudiosource->volume = 0.7f;
  } else {
    MusicAudiosource->clip = MainMusic;
    MusicAudiosource->volume = 0.65f;
  }
  MusicAudiosource->Play();
  MusicAudiosource->loop = true;
}

void Sound_Manager::OneShot(const std::shared_ptr<eng::AudioClip>& clip, float scale) {
  if (!SoundsAudiosource || !clip) return;  // before the sources exist, or an empty clip field
  SoundsAudiosource->PlayOneShot(clip, scale);
  ++oneShots_;
  lastOneShot_ = clip->name();
}

// A button's own click and the operation it runs may both ask for the click: one sound per frame.
void Sound_Manager::PlayClickSound() {
  // A second request in the same frame is dropped before it is counted.
  if (lastClickFrame_ == eng::Time::frameCount) return;
  lastClickFrame_ = eng::Time::frameCount;
  ++clicks_;
  OneShot(ClickSound);
}
void Sound_Manager::PlayGoalSound() { OneShot(GoalSound); }
void Sound_Manager::PlayMatchWin() { OneShot(MatchWinSound); }
void Sound_Manager::PlayMatchLose() { OneShot(MatchLoseSound); }
void Sound_Manager::MatchStartWhistle() { OneShot(StartWhistleSound, 0.7f); }
void Sound_Manager::MatchHalfWistle() { OneShot(HalfWistleSound); }
void Sound_Manager::MatchFullWistle() { OneShot(CompleteWistleSound); }
void Sound_Manager::DialogOpenSound() { OneShot(DialogSound); }
void Sound_Manager::PlayUnlockSound() { OneShot(UnlockSound); }

void Sound_Manager::ChangeSound(float value) {
  eng::Engine::Get().GetModule<eng::AudioMixer>().SetFloat("Sounds", value);
  // Start reads this back to set the slider and the mixer.
  GameValues::SoundVolume = value;
}

void Sound_Manager::ChangeMusic(float value) {
  eng::Engine::Get().GetModule<eng::AudioMixer>().SetFloat("Music", value);
  GameValues::MusicVolume = value;
}

void Sound_Manager::WriteState(nlohmann::json& out) const {
  out["CollectAllAudiosources"] = CollectAllAudiosources;
  out["musicPlaying"] = MusicAudiosource && MusicAudiosource->isPlaying();
  out["oneShots"] = oneShots_;
  out["lastOneShot"] = lastOneShot_;
  out["clicks"] = clicks_;
}

}  // namespace game
