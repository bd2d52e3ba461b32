/*
 * Turns a SOUND_NAME into a playing AudioSource. The name indexes kSounds for a path, getSound
 * loads the clip, and MakePlayer wraps it in a child object that soundSFX or soundBG keeps for the
 * next request. Each play that gets past the early returns ends in recheckAllSound, which sets the
 * mute of the live players in both tables from the two switches, so a new player obeys a switch
 * that is already off. Awake has to run before others can reach the manager through share or the
 * operations it binds.
 */
#include "game/audio/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/penalty/Operations.h"

namespace game {

namespace {

struct Entry {
  const char* name;
  const char* path;
};
// Indexed by the enum's value, so row order must match SOUND_NAME: Crowd_Out is 4 and finds the
// fifth row, "Sound/crowd_out".
constexpr Entry kSounds[] = {
    {"Shoot", "Sound/shoot"},
    {"GoalKeeper_Catch", "Sound/goalkeeper_catch"},
    {"Whistle", "Sound/whistle"},
    {"Crowd_Goal", "Sound/crowd_goal"},
    {"Crowd_Out", "Sound/crowd_out"},
    {"Button", "Sound/button"},
    {"Ball_Hit_Bar", "Sound/ball_hit_bar"},
    {"Ball_Hit_Net", "Sound/ball_hit_net"},
    {"Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall"},
    {"Ball_Hit_Goal", "Sound/ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal"},
    {"BG_Crowd", "Sound/BG_crowd"},
    {"BG_Menu", "Sound/BG_Football_Menu"},
    {"BG_Menu1", "Sound/BG_Football_Fast"},
};

// 14 is both the number of rows and the value of None, so None is refused; a new sound has to move
// both. The bound operations cast plain ints to SOUND_NAME, hence the check at either end.
bool Known(SOUND_NAME s) { return int(s) >= 0 && int(s) < 14; }

eng::AudioSource* SourceOf(eng::GameObject* go) { return go ? go->GetComponent<eng::AudioSource>() : nullptr; }

// A table entry whose object is still alive, or null (a dead entry is dropped).
eng::GameObject* Live(std::map<SOUND_NAME, eng::GameObject*>& table, SOUND_NAME type) {
  auto it = table.find(type);
  if (it == table.end()) return nullptr;
  if (it->second && !it->second->destroyed()) return it->second;
  table.erase(it);
  return nullptr;
}

}  // namespace

const char* SoundName(SOUND_NAME s) { return Known(s) ? kSounds[int(s)].name : "None"; }
const char* SoundPath(SOUND_NAME s) { return Known(s) ? kSounds[int(s)].path : ""; }

void SoundManager::Awake() {
  share = this;
  // The shoot-out's effects and backgrounds go through the scene's mixer groups
  // (the audio manager sets their saved volumes); made here when missing.
  auto& mixer = eng::Engine::Get().GetModule<eng::AudioMixer>();
  for (const std::string& g : {sfxGroup, musicGroup})
    if (!mixer.FindGroup(g)) mixer.AddGroup(g, mixer.FindGroup("Master"));
  ops::BindInt("SoundManager.playSoundSFX", [this](int t) { playSoundSFX(SOUND_NAME(t)); }, this);
  ops::BindInt("SoundManager.playSoundBackGround", [this](int t) { playSoundBackGround(SOUND_NAME(t)); }, this);
  ops::Bind("SoundManager.recheckAllSound", [this] { recheckAllSound(); }, this);
  ops::Bind("SoundManager.turnOffSoundTemporary", [this] { turnOffSoundTemporary(); }, this);
  ops::Bind("SoundManager.recoverSoundState", [this] { recoverSoundState(); }, this);
  ops::Bind("SoundManager.clearAll", [this] { clearAll(); }, this);
  ops::Bind("SoundManager.onClick_Button", [this] { onClick_Button(); }, this);
  ops::BindBool("SoundManager.IsSFXOn", [this](bool v) { SetIsSFXOn(v); }, this);
  ops::BindBool("SoundManager.IsBGMusicOn", [this](bool v) { SetIsBGMusicOn(v); }, this);
}

void SoundManager::Start() {
  _backUpStateSFX = isSFXOn;
  _backUpStateBG = isBGMusicOn;
}

void SoundManager::SetIsSFXOn(bool on) {
  isSFXOn = on;
  recheckAllSound();
}

void SoundManager::SetIsBGMusicOn(bool on) {
  isBGMusicOn = on;
  recheckAllSound();
}

std::shared_ptr<eng::AudioClip> SoundManager::getSound(SOUND_NAME type) {
  if (!Known(type)) return nullptr;
  return eng::audio::LoadClip(SoundPath(type));
}

// Only builds the player; with playOnAwake off, it is left to the caller to call Play. The loop
// flag also decides the mixer group.
eng::GameObject* SoundManager::MakePlayer(SOUND_NAME type, bool loop) {
  eng::GameObject* go = eng::GameObject::Create(SoundName(type), transform);
  auto* src = go->AddComponent<eng::AudioSource>();
  src->clip = getSound(type);
  src->playOnAwake = false;
  src->spatialBlend = 0;
  src->loop = loop;
  src->SetOutput(loop ? musicGroup : sfxGroup);
  return go;
}

eng::GameObject* SoundManager::playSoundSFX(SOUND_NAME type) {
  if (!Known(type)) return nullptr;
  eng::GameObject* go = Live(soundSFX, type);
  if (!go) {
    go = MakePlayer(type, false);
    soundSFX[type] = go;
  }
  if (eng::AudioSource* s = SourceOf(go)) {
    s->Stop();
    s->Play();  // from the beginning: a repeat restarts the sound
  }
  // Counts muted plays too: the switch is applied only afterwards, by recheckAllSound.
  ++played;
  lastPlayed = SoundName(type);
  recheckAllSound();
  return go;
}

eng::GameObject* SoundManager::playSoundBackGround(SOUND_NAME type) {
  // Asking for the current theme again changes nothing, and the null result does not mean failure.
  if (type == currentThemeSound) return nullptr;
  // None and unknown values leave go null but carry on, so playSoundBackGround(SOUND_NAME::None)
  // stops the current loop and starts nothing.
  eng::GameObject* go = Known(type) ? Live(soundBG, type) : nullptr;
  if (go) {
    if (eng::AudioSource* s = SourceOf(go)) {
      s->Play();
      s->volume = 1;
    }
  } else if (Known(type)) {
    go = MakePlayer(type, true);
    SourceOf(go)->volume = 1;
    soundBG[type] = go;
    SourceOf(go)->Play();
  }
  // currentThemeSound still names the previous theme here, so this must stay ahead of the
  // assignment below; after it, the new loop would be the one stopped.
  if (currentThemeSound != SOUND_NAME::None)
    if (eng::GameObject* old = Live(soundBG, currentThemeSound))
      if (eng::AudioSource* s = SourceOf(old)) s->Stop();
  currentThemeSound = type;
  recheckAllSound();
  return go;
}

void SoundManager::recheckAllSound() {
  // Listeners get the music switch first, then the effects switch; both are bools, so a swap would
  // still compile.
  EventRecheckAllSound.Raise(isBGMusicOn, isSFXOn);
  // Dead objects are skipped, not erased; Live drops them on the next request, which keeps this
  // loop from changing the map it walks.
  for (auto& [t, go] : soundBG)
    if (eng::AudioSource* s = go && !go->destroyed() ? SourceOf(go) : nullptr) s->mute = !isBGMusicOn;
  for (auto& [t, go] : soundSFX)
    if (eng::AudioSource* s = go && !go->destroyed() ? SourceOf(go) : nullptr) s->mute = !isSFXOn;
}

void SoundManager::turnOffSoundTemporary() {
  // Must be saved before the setters clear the switches. There is one backup, holding the state at
  // the latest call.
  _backUpStateSFX = isSFXOn;
  _backUpStateBG = isBGMusicOn;
  SetIsSFXOn(false);
  SetIsBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
  SetIsSFXOn(_backUpStateSFX);
  SetIsBGMusicOn(_backUpStateBG);
}

void SoundManager::clearAll() {
  soundBG.clear();
  soundSFX.clear();
}

void SoundManager::OnApplicationPause(bool paused) {
  eng::log::Info("Pause : {}", paused ? "True" : "False");
  if (paused) turnOffSoundTemporary();
  else recoverSoundState();
}

void SoundManager::WriteState(nlohmann::json& out) const {
  out["played"] = played;
  out["lastPlayed"] = lastPlayed;
  out["currentThemeSound"] = SoundName(currentThemeSound);
  out["IsSFXOn"] = isSFXOn;
  out["IsBGMusicOn"] = isBGMusicOn;
}

}  // namespace game
