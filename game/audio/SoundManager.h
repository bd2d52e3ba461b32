#pragma once
// SoundManager: the shoot-out's sound catalogue. Plays named sounds
// (SOUND_NAME) loaded by resource path, one player object per sound created
// on first use and reused after (a repeated effect restarts rather than
// overlaps), one background loop at a time, and separate on/off switches for
// background music and effects. Effects play through the mixer's "sounds"
// group and backgrounds through "music", so the saved volumes apply.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class GameObject;
}  // namespace eng

namespace game {

enum class SOUND_NAME {
  Shoot = 0,
  GoalKeeper_Catch = 1,
  Whistle = 2,
  Crowd_Goal = 3,
  Crowd_Out = 4,
  Button = 5,
  Ball_Hit_Bar = 6,
  Ball_Hit_Net = 7,
  Ball_Hit_Player_Wall = 8,
  Ball_Hit_Goal = 9,
  Ball_Hit_Goal_Extra = 10,
  BG_Crowd = 11,
  BG_Menu = 12,
  BG_Menu1 = 13,
  None = 14,
};
const char* SoundName(SOUND_NAME s);
// The resource path of a sound's clip ("" for None and anything outside 0..13).
const char* SoundPath(SOUND_NAME s);

class SoundManager : public eng::Component {
 public:
  static inline eng::Ref<SoundManager> share;
  static inline eng::Notification<bool, bool> EventRecheckAllSound;

  std::map<SOUND_NAME, eng::GameObject*> soundBG;
  std::map<SOUND_NAME, eng::GameObject*> soundSFX;
  SOUND_NAME currentThemeSound = SOUND_NAME::None;
  std::string sfxGroup = "sounds", musicGroup = "music";  // scene-set mixer groups

  bool IsSFXOn() const { return isSFXOn; }
  void SetIsSFXOn(bool on);
  bool IsBGMusicOn() const { return isBGMusicOn; }
  void SetIsBGMusicOn(bool on);

  eng::GameObject* playSoundSFX(SOUND_NAME type);
  eng::GameObject* playSoundBackGround(SOUND_NAME type);
  std::shared_ptr<eng::AudioClip> getSound(SOUND_NAME type);
  void recheckAllSound();
  void turnOffSoundTemporary();
  void recoverSoundState();
  void clearAll();
  void onClick_Button() { playSoundSFX(SOUND_NAME::Button); }

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  const char* StateName() const override { return "SoundManager"; }
  void WriteState(nlohmann::json& out) const override;
  int played = 0;
  std::string lastPlayed;

 private:
  eng::GameObject* MakePlayer(SOUND_NAME type, bool loop);
  bool isSFXOn = true, isBGMusicOn = true;
  bool _backUpStateSFX = true, _backUpStateBG = true;
};

}  // namespace game
