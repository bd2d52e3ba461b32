#pragma once
// A sound in memory: 32-bit float PCM at 44100 Hz, mono or stereo (stereo is
// interleaved left, right). Clips are made in code (the game's sound kit) or
// read from WAV files, and are found by resource path ("Sound/shoot").
//
// A clip registered with its shape (channels and length) is made lazily: its
// length is known at once, and its samples are synthesised the first time
// something reads them (a mix that is heard, a capture, a file write). A run
// that plays nothing audible never pays for synthesis. Clips are made and read
// on the main thread.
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

  // A clip of a known shape whose samples `make` synthesises on first read.
  // A maker that yields another shape is logged and its clip cut or padded to
  // the declared one, so a playing voice never reads past the end.
  static std::shared_ptr<AudioClip> Deferred(std::string name, int channels, size_t frames,
                                             std::function<AudioClip()> make);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return kSampleRate; }
  size_t frames() const { return frames_; }
  float length() const { return float(frames()) / kSampleRate; }
  bool empty() const { return frames() == 0; }
  // False while a deferred clip's samples are not made yet.
  bool ready() const { return !pending_; }
  const std::vector<float>& data() const {
    if (pending_) Make();
    return samples_;
  }
  // One channel's value at a frame (a mono clip answers the same for both channels).
  float Sample(size_t frame, int channel) const {
    return data()[frame * size_t(channels_) + size_t(channels_ > 1 ? channel : 0)];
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
  void Make() const;

  std::string name_;
  int channels_ = 1;
  size_t frames_ = 0;
  mutable std::vector<float> samples_;
  mutable std::function<AudioClip()> pending_;  // set while the samples are not made
};

// Clips by resource path. A maker registered under a path runs on the first
// LoadClip of that path and its clip is kept; otherwise a WAV file
// "<resource folder>/<path>.wav" is read. A missing clip logs once and yields
// an empty, silent clip (never null), so callers can always play what they get.
namespace audio {
using ClipMaker = std::function<AudioClip()>;
void RegisterClip(const std::string& path, ClipMaker maker);
// The same for a maker whose clip's shape is known: LoadClip then returns a
// deferred clip (see above) unless clips are made on load.
void RegisterClip(const std::string& path, ClipMaker maker, int channels, size_t frames);
// While on (something hears the mix), loads make deferred clips at once, so a
// first play never waits for synthesis; turning it on makes every loaded one.
void SetClipsMadeOnLoad(bool on);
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
