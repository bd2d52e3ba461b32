#pragma once
// The engine-wide audio mixer: a tree of named groups under "Master", each
// with a volume in decibels, and named float parameters exposed for the game
// to drive (the settings sliders write "MusicVol" and the like).
//
// Every source plays through one group (its outputAudioMixerGroup, Master when
// unset); its loudness is multiplied by the gain of that group and of every
// group above it. -80 dB or lower is silence; volumes are kept within -80..+20 dB.
// Groups live as long as the engine, so sources and scenes may keep pointers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

struct AudioMixerGroup {
  std::string name;
  AudioMixerGroup* parent = nullptr;  // null only for Master
  float volume = 0;                   // decibels
};

class AudioMixer : public Module {
 public:
  static constexpr float kSilentDb = -80;
  static constexpr float kMaxDb = 20;

  // Starts with "Master" and, under it, "Music" and "SFX"; the parameters
  // "MasterVol", "MusicVol" and "SFXVol" drive their volumes.
  AudioMixer();
  ModuleSlot Slot() const override { return ModuleSlot::AudioMixer; }

  AudioMixerGroup* master() { return groups_.front().get(); }
  // Adds a group under `parent` (Master when null or not found). Adding a name
  // that exists returns the existing group unchanged.
  AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* AddGroup(const std::string& name, const std::string& parent);
  AudioMixerGroup* FindGroup(const std::string& name) const;  // null when absent

  // Maps a value written with SetFloat to decibels; without one the value is decibels.
  using ToDecibels = std::function<float(float)>;
  // Makes `name` drive `group`'s volume. False (logged) for a null group.
  bool ExposeParameter(const std::string& name, AudioMixerGroup* group, ToDecibels toDb = {});
  // False (logged once per name) when no such parameter is exposed.
  bool SetFloat(const std::string& name, float value);
  // The value last set with SetFloat (at first, the group's volume); false when absent.
  bool GetFloat(const std::string& name, float& value) const;

  // Linear gain of a group including its ancestors (null means Master).
  float Gain(const AudioMixerGroup* group) const;
  static float DecibelsToGain(float db);
  static float GainToDecibels(float gain);

 private:
  struct Parameter {
    AudioMixerGroup* group;
    ToDecibels toDb;
    float value;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, Parameter> params_;
  mutable std::vector<std::string> reported_;
};

}  // namespace eng
