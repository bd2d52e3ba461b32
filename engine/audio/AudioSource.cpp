#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// One-shots beyond this on one source drop the oldest, so a runaway caller cannot flood the mix.
constexpr size_t kMaxOneShots = 32;

// The end of a block: false when a voice that does not loop has run out;
// a looping one wraps to the start again.
bool WrapAtEnd(double& pos, double len, bool loop) {
  if (pos < len) return true;
  if (!loop) return false;
  pos = std::fmod(pos, len);
  return true;
}
}  // namespace

void AudioSource::SetOutput(const std::string& groupName) {
  auto& mixer = Engine::Get().GetModule<AudioMixer>();
  outputAudioMixerGroup = mixer.FindGroup(groupName);
  if (!outputAudioMixerGroup)
    log::Warn("audio source '{}': no mixer group '{}'; playing through Master", gameObject ? gameObject->name : "?", groupName);
}

bool AudioSource::Audible() const {
  if (isActiveAndEnabled()) return true;
  log::Debug("audio source '{}' is disabled or inactive: not played", gameObject ? gameObject->name : "?");
  return false;
}

void AudioSource::Play() {
  if (!clip || !Audible()) return;
  main_ = Voice{clip, 0, 1, -1, false};
  mainPlaying_ = true;
  paused_ = false;
}

void AudioSource::Stop() {
  mainPlaying_ = false;
  main_ = Voice{};
  shots_.clear();
  paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!c || !Audible()) return;
  if (shots_.size() >= kMaxOneShots) shots_.erase(shots_.begin());
  shots_.push_back(Voice{std::move(c), 0, std::max(0.0f, volumeScale), -1, false});
}

bool AudioSource::isPlaying() const { return !paused_ && (mainPlaying_ || !shots_.empty()); }

float AudioSource::time() const { return mainPlaying_ ? float(main_.pos / AudioClip::kSampleRate) : 0; }

void AudioSource::SetTime(float seconds) {
  if (!mainPlaying_ || !main_.clip) return;
  // A time past the end lands on the clip's length, where the next Render ends the clip or, when
  // looping, wraps it to the start.
  main_.pos = std::clamp(double(seconds) * AudioClip::kSampleRate, 0.0, double(main_.clip->frames()));
}

void AudioSource::OnEnable() {
  Engine::Get().GetModule<AudioSystem>().Add(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (auto* sys = Engine::Exists() ? Engine::Get().FindModule<AudioSystem>() : nullptr) sys->Remove(this);
}

AudioSource::~AudioSource() {
  if (auto* sys = Engine::Exists() ? Engine::Get().FindModule<AudioSystem>() : nullptr) sys->Remove(this);
}

void AudioSource::Render(float* out, int frames, float gain) {
  if (paused_ || frames <= 0) return;
  gain *= mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (mainPlaying_) {
    main_.loop = loop;  // the loop flag may change while the clip plays
    if (!RenderVoice(main_, out, frames, gain)) {
      mainPlaying_ = false;
      main_ = Voice{};
    }
  }
  // The predicate does the mixing; it runs once for each shot, so none is rendered twice.
  std::erase_if(shots_, [&](Voice& v) { return !RenderVoice(v, out, frames, gain); });
}

void AudioSource::Advance(int frames, float gain) {
  if (paused_ || frames <= 0) return;
  gain *= mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (mainPlaying_) {
    main_.loop = loop;
    if (!AdvanceVoice(main_, frames, gain)) {
      mainPlaying_ = false;
      main_ = Voice{};
    }
  }
  std::erase_if(shots_, [&](Voice& v) { return !AdvanceVoice(v, frames, gain); });
}

bool AudioSource::AdvanceVoice(Voice& v, int frames, float gain) {
  const size_t n = v.clip->frames();
  if (n == 0) return false;
  const double len = double(n);
  const double rate = std::max(0.0f, pitch);
  const float target = gain * v.scale;
  const float g0 = v.lastGain < 0 ? target : v.lastGain;
  v.lastGain = target;
  // A silent voice moves as the mix moves it (one multiplication). At normal
  // speed from a whole frame every step is exact, so the block's end is one
  // addition away; otherwise step as the mix does, one frame at a time, so the
  // position rounds the same way.
  if (target == 0 && g0 == 0) {
    v.pos += rate * frames;
    return WrapAtEnd(v.pos, len, v.loop);
  }
  if (rate == 1 && v.pos == std::floor(v.pos)) {
    v.pos += frames;
    return WrapAtEnd(v.pos, len, v.loop);
  }
  for (int i = 0; i < frames; ++i) {
    if (v.pos >= len) {
      if (!v.loop) return false;
      v.pos = std::fmod(v.pos, len);
    }
    v.pos += rate;
  }
  return WrapAtEnd(v.pos, len, v.loop);
}

bool AudioSource::RenderVoice(Voice& v, float* out, int frames, float gain) {
  const AudioClip& c = *v.clip;
  const size_t n = c.frames();
  if (n == 0) return false;
  const double len = double(n);
  const double rate = std::max(0.0f, pitch);
  const float target = gain * v.scale;
  const float g0 = v.lastGain < 0 ? target : v.lastGain;
  if (target == 0 && g0 == 0) return AdvanceVoice(v, frames, gain);  // muted: only time passes
  v.lastGain = target;

  // Gain changes ramp over the block so volume moves never click.
  const float dg = (target - g0) / float(frames);
  const float* d = c.data().data();
  const bool stereo = c.channels() == 2;
  for (int i = 0; i < frames; ++i) {
    if (v.pos >= len) {
      if (!v.loop) return false;
      v.pos = std::fmod(v.pos, len);
    }
    size_t i0 = size_t(v.pos);
    float t = float(v.pos - double(i0));
    size_t i1 = i0 + 1;
    bool past = i1 >= n;  // the frame after the last is silence, or the start again when looping
    if (past) i1 = 0;
    float k1 = past && !v.loop ? 0.0f : t;
    float g = g0 + dg * float(i + 1);
    float l, r;
    if (stereo) {
      l = d[2 * i0] * (1 - t) + d[2 * i1] * k1;
      r = d[2 * i0 + 1] * (1 - t) + d[2 * i1 + 1] * k1;
    } else {
      l = r = d[i0] * (1 - t) + d[i1] * k1;
    }
    out[2 * i] += l * g;
    out[2 * i + 1] += r * g;
    v.pos += rate;
  }
  return WrapAtEnd(v.pos, len, v.loop);
}

}  // namespace eng
