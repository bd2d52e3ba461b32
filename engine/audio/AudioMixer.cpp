/*
 * Keeps the group tree, lets named parameters drive group volumes, and turns decibels into the
 * linear gain a source is mixed at. SetFloat stores a clamped volume in the group; Gain reads the
 * volumes afresh on each call, so a change is heard from the next mixed block.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

AudioMixer::AudioMixer() {
  auto m = std::make_unique<AudioMixerGroup>();
  m->name = "Master";
  // Master has to go in first: master() and Gain take the front of the list as the root.
  groups_.push_back(std::move(m));
  ExposeParameter("MasterVol", master());
  ExposeParameter("MusicVol", AddGroup("Music"));
  ExposeParameter("SFXVol", AddGroup("SFX"));
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
  if (AudioMixerGroup* g = FindGroup(name)) return g;
  auto g = std::make_unique<AudioMixerGroup>();
  g->name = name;
  g->parent = parent ? parent : master();
  groups_.push_back(std::move(g));
  return groups_.back().get();
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
  AudioMixerGroup* p = FindGroup(parent);
  if (!p) log::Warn("audio mixer: no parent group '{}' for '{}'; using Master", parent, name);
  return AddGroup(name, p);
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
  for (auto& g : groups_)
    if (g->name == name) return g.get();
  return nullptr;
}

bool AudioMixer::ExposeParameter(const std::string& name, AudioMixerGroup* group, ToDecibels toDb) {
  if (!group) {
    log::Error("audio mixer: parameter '{}' exposed without a group", name);
    return false;
  }
  params_[name] = Parameter{group, std::move(toDb), group->volume};
  return true;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  auto it = params_.find(name);
  if (it == params_.end()) {
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
      reported_.push_back(name);
      log::Warn("audio mixer: no exposed parameter '{}'", name);
    }
    return false;
  }
  if (!std::isfinite(value)) {
    log::Warn("audio mixer: parameter '{}' set to a non-finite value; ignored", name);
    return false;
  }
  Parameter& p = it->second;
  // Kept as written, before conversion and clamping: after setting 30 without a converter,
  // GetFloat answers 30 while the group's volume is 20.
  p.value = value;
  float db = p.toDb ? p.toDb(value) : value;
  // A converter that takes the logarithm of 0 gives minus infinity, which becomes silence here.
  p.group->volume = std::clamp(std::isfinite(db) ? db : kSilentDb, kSilentDb, kMaxDb);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  value = it->second.value;
  return true;
}

float AudioMixer::DecibelsToGain(float db) {
  // Written as a negation so that NaN is silent too.
  if (!(db > kSilentDb)) return 0;
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
  if (!(gain > 0)) return kSilentDb;
  return std::clamp(20.0f * std::log10(gain), kSilentDb, kMaxDb);
}

float AudioMixer::Gain(const AudioMixerGroup* group) const {
  float g = 1;
  int depth = 0;
  // Two groups at -6 dB give about 0.5 * 0.5 = 0.25. The depth limit ends the walk if parents form
  // a loop.
  for (const AudioMixerGroup* at = group ? group : groups_.front().get(); at && depth < 64; at = at->parent, ++depth)
    g *= DecibelsToGain(at->volume);
  return g;
}

}  // namespace eng
