#pragma once
// Sound_Manager: the one audio controller of each scene. Owns a looping music
// source and a one-shot effect source, routes every sound source of the scene
// through the mixer's "sounds" or "music" group, keeps the two saved volumes in
// step with the mixer and the settings sliders, and offers one operation per
// named game sound. Other components never hold clips; they call these.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class AudioSource;
namespace ui {
class Slider;
}
}  // namespace eng

namespace game {

class Sound_Manager : public eng::Component {
 public:
  std::string sounds = "sounds";  // scene-set: mixer group for effects
  std::string music = "music";    // scene-set: mixer group for music
  eng::ui::Slider* MusicSlider = nullptr;
  eng::ui::Slider* SoundSlider = nullptr;
  std::shared_ptr<eng::AudioClip> GoalSound, MatchWinSound, ClickSound, MatchLoseSound, StartWhistleSound,
      HalfWistleSound, CompleteWistleSound, DialogSound, UnlockSound, MainMusic, CrowdAmbience;
  bool CollectAllAudiosources = false;  // scene-set: true in the match (crowd ambience)

  static inline eng::Ref<Sound_Manager> instance;
  eng::AudioSource* MusicAudiosource = nullptr;
  eng::AudioSource* SoundsAudiosource = nullptr;

  // Fills every clip from the sound kit's resource paths (set CollectAllAudiosources first).
  void UseDefaultClips();

  void Awake() override;
  void Start() override;
  void SetAllAudiosources();

  void PlayClickSound();
  void PlayGoalSound();
  void PlayMatchWin();
  void PlayMatchLose();
  void MatchStartWhistle();
  void MatchHalfWistle();
  void MatchFullWistle();
  void DialogOpenSound();
  void PlayUnlockSound();
  void ChangeSound(float value);
  void ChangeMusic(float value);

  const char* StateName() const override { return "Sound_Manager"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void EnsureMixer();
  void OneShot(const std::shared_ptr<eng::AudioClip>& clip, float scale = 1);
  int oneShots_ = 0;
  std::string lastOneShot_;
  long long lastClickFrame_ = -1;
  int clicks_ = 0;
};

}  // namespace game
