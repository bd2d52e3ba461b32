#pragma once
// A sound in memory: 32-bit float PCM at 44100 Hz, mono or stereo (stereo is
// interleaved left, right). Clips are made in code (the game's sound kit) or
// read from WAV files, and are found by resource path ("Sound/shoot").
//
// Who talks to it: sources play clips; the sound kit registers makers for its
// paths; scene preparation may load clips ahead so the first play costs nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip() = default;
  // `samples` holds frames * channels values; channels is 1 or 2.
  AudioClip(std::string name, int channels, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return kSampleRate; }
  size_t frames() const { return channels_ > 0 ? samples_.size() / size_t(channels_) : 0; }
  float length() const { return float(frames()) / kSampleRate; }
  bool empty() const { return frames() == 0; }
  const std::vector<float>& data() const { return samples_; }
  // One channel's value at a frame (a mono clip answers the same for both channels).
  float Sample(size_t frame, int channel) const {
    return samples_[frame * size_t(channels_) + size_t(channels_ > 1 ? channel : 0)];
  }
  // Largest absolute sample value.
  float Peak() const;

  // Reads a WAV file (PCM 8/16/24/32-bit or float, any rate: resampled to
  // 44100 Hz; more than two channels keep the first two). A missing or bad file
  // is logged with its path and yields null.
  static std::shared_ptr<AudioClip> FromWav(const std::string& path);
  // Writes the clip as 16-bit PCM WAV.
  bool WriteWav(const std::string& path) const;

 private:
  std::string name_;
  int channels_ = 1;
  std::vector<float> samples_;
};

// Clips by resource path. A maker registered under a path runs on the first
// LoadClip of that path and its clip is kept; otherwise a WAV file
// "<resource folder>/<path>.wav" is read. A missing clip logs once and yields
// an empty, silent clip (never null), so callers can always play what they get.
namespace audio {
using ClipMaker = std::function<AudioClip()>;
void RegisterClip(const std::string& path, ClipMaker maker);
// `alias` loads exactly the clip of `target` (the same object).
void RegisterClipAlias(const std::string& alias, const std::string& target);
std::shared_ptr<AudioClip> LoadClip(const std::string& path);
// True when LoadClip(path) would find something real.
bool HasClip(const std::string& path);
void SetResourceFolder(const std::string& dir);
// Forgets every loaded clip (makers and aliases stay registered).
void ClearClipCache();
}  // namespace audio

}  // namespace eng
