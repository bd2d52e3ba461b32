/*
 * Builds the sound clips the audio code plays and resolves resource paths to them. A clip's
 * samples arrive whole, from a WAV file resampled to the fixed rate, or from a maker function that
 * the first data() call runs. The registry below keeps one map each for makers, aliases and loaded
 * clips, and a path is looked up in the loaded clips first, then aliases, then makers, then the
 * disk. Its public functions take the registry's lock; the helpers Load, Has and FilePath expect
 * it to be held already.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
  if (channels != 1 && channels != 2) log::Error("audio clip '{}': {} channels, treated as mono", name_, channels);
  // Drops a trailing partial frame, so samples_ holds exactly frames_ * channels_ values: 5 stereo
  // values become 4, which is 2 frames.
  samples_.resize(samples_.size() - samples_.size() % size_t(channels_));
  frames_ = samples_.size() / size_t(channels_);
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, size_t frames,
                                               std::function<AudioClip()> make) {
  auto clip = std::make_shared<AudioClip>(std::move(name), channels, std::vector<float>{});
  clip->frames_ = frames;
  clip->pending_ = std::move(make);
  // Without a maker nothing is pending and data() would never fill the clip, so silence of the
  // declared length goes in now.
  if (!clip->pending_) clip->samples_.assign(frames * size_t(clip->channels_), 0.0f);
  return clip;
}

void AudioClip::Make() const {
  auto make = std::move(pending_);
  // A moved-from std::function is in an unspecified state, and ready() and data() test pending_,
  // so it is emptied explicitly. This comes before the maker runs, so a read of this clip from
  // inside the maker does not start it again.
  pending_ = nullptr;
  AudioClip made = make();
  if (made.channels_ != channels_ || made.frames_ != frames_)
    log::Error("audio clip '{}': made {} channel(s) x {} frames, declared {} x {}; fitted to the declared shape",
               name_, made.channels_, made.frames_, channels_, frames_);
  if (made.channels_ == channels_) {
    samples_ = std::move(made.samples_);
  } else {
    samples_.clear();
    // Mono made for a stereo clip is copied to both sides; stereo made for a mono clip keeps only
    // the left channel.
    for (size_t f = 0; f < made.frames_; ++f)
      for (int c = 0; c < channels_; ++c) samples_.push_back(made.Sample(f, c));
  }
  // Cuts or pads with silence: 80 mono frames made for a declared 100 gain 20 zeros.
  samples_.resize(frames_ * size_t(channels_), 0.0f);
}

float AudioClip::Peak() const {
  float p = 0;
  for (float v : data()) p = std::max(p, std::fabs(v));
  return p;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& path) {
  wav::Data d;
  std::string error;
  if (!wav::Read(path, d, error)) {
    log::Error("audio: cannot read WAV '{}': {}", path, error);
    return nullptr;
  }
  int outCh = std::min(d.channels, 2);
  size_t inFrames = d.samples.size() / size_t(d.channels);
  std::vector<float> kept(inFrames * size_t(outCh));
  for (size_t f = 0; f < inFrames; ++f)
    for (int c = 0; c < outCh; ++c) kept[f * size_t(outCh) + size_t(c)] = d.samples[f * size_t(d.channels) + size_t(c)];
  if (d.channels > 2) log::Info("audio: '{}' has {} channels; the first two are kept", path, d.channels);

  if (d.sampleRate != kSampleRate && inFrames > 0) {
    // Linear interpolation is enough for effects recorded at 22050 or 48000 Hz.
    double step = double(d.sampleRate) / kSampleRate;
    // Counts the output positions that still fall on or before the last input frame. 100 frames at
    // 22050 Hz give step 0.5 and floor(99 / 0.5) + 1 = 199 frames, the last reading input frame
    // 99. The inFrames > 0 test above keeps the unsigned inFrames - 1 from wrapping.
    size_t outFrames = size_t(std::floor(double(inFrames - 1) / step)) + 1;
    std::vector<float> res(outFrames * size_t(outCh));
    for (size_t o = 0; o < outFrames; ++o) {
      double src = double(o) * step;
      size_t i = size_t(src);
      float t = float(src - double(i));
      // At the last input frame there is no next one, so it is blended with itself.
      size_t j = std::min(i + 1, inFrames - 1);
      for (int c = 0; c < outCh; ++c) {
        float a = kept[i * size_t(outCh) + size_t(c)], b = kept[j * size_t(outCh) + size_t(c)];
        res[o * size_t(outCh) + size_t(c)] = a + (b - a) * t;
      }
    }
    kept = std::move(res);
  }
  std::string name = std::filesystem::path(path).stem().string();
  return std::make_shared<AudioClip>(name, outCh, std::move(kept));
}

bool AudioClip::WriteWav(const std::string& path) const {
  if (!wav::Write16(path, data().data(), frames(), channels_, kSampleRate)) {
    log::Error("audio: cannot write WAV '{}'", path);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Clips by resource path
// ---------------------------------------------------------------------------

namespace audio {
namespace {
struct Registry {
  std::recursive_mutex mutex;  // a maker may load other clips
  struct Maker {
    ClipMaker make;
    int channels = 0;  // 0: shape unknown, made on load
    size_t frames = 0;
  };
  std::map<std::string, Maker> makers;
  bool madeOnLoad = false;
  std::map<std::string, std::string> aliases;
  std::map<std::string, std::shared_ptr<AudioClip>> cache;
  // Paths already warned about, so that a missing clip is logged once until the entry is cleared.
  std::set<std::string> reportedMissing;
  std::string folder;
};
Registry& R() {
  static Registry r;
  return r;
}

// With folder "Res", "Sound/shoot" becomes "Res/Sound/shoot.wav"; a path already ending in ".wav"
// gets no second ending.
std::string FilePath(const std::string& path) {
  std::string base = R().folder.empty() ? path : R().folder + "/" + path;
  if (base.size() < 4 || base.compare(base.size() - 4, 4, ".wav") != 0) base += ".wav";
  return base;
}
}  // namespace

void RegisterClip(const std::string& path, ClipMaker maker) { RegisterClip(path, std::move(maker), 0, 0); }

void RegisterClip(const std::string& path, ClipMaker maker, int channels, size_t frames) {
  std::lock_guard lock(R().mutex);
  R().makers[path] = Registry::Maker{std::move(maker), channels, frames};
  // Load looks at the cache and the aliases before the makers, so an old entry in either would
  // hide the new maker.
  R().aliases.erase(path);
  R().cache.erase(path);
  R().reportedMissing.erase(path);
}

void RegisterClipAlias(const std::string& alias, const std::string& target) {
  std::lock_guard lock(R().mutex);
  R().aliases[alias] = target;
  R().makers.erase(alias);
  R().cache.erase(alias);
  R().reportedMissing.erase(alias);
}

namespace {
constexpr int kMaxAliasDepth = 8;  // guards against an alias loop

// An alias loop ends at the depth limit: the innermost call makes the silent clip, and each outer
// call caches and returns that same object.
std::shared_ptr<AudioClip> Load(const std::string& path, int depth) {
  Registry& r = R();
  if (auto it = r.cache.find(path); it != r.cache.end()) return it->second;

  std::shared_ptr<AudioClip> clip;
  if (auto a = r.aliases.find(path); a != r.aliases.end()) {
    if (depth < kMaxAliasDepth)
      clip = Load(a->second, depth + 1);
    else
      log::Error("audio: clip alias loop at '{}'", path);
  } else if (auto m = r.makers.find(path); m != r.makers.end()) {
    Registry::Maker maker = m->second;  // the maker may register or load other clips
    if (maker.channels > 0) {
      // Named like a file's clip: after the path's last part.
      clip = AudioClip::Deferred(path.substr(path.rfind('/') + 1), maker.channels, maker.frames, maker.make);
      if (r.madeOnLoad) clip->data();
    } else {
      clip = std::make_shared<AudioClip>(maker.make());
      if (clip->empty()) log::Warn("audio: the maker of '{}' made an empty clip", path);
    }
  } else if (std::error_code ec; std::filesystem::is_regular_file(FilePath(path), ec)) {
    clip = AudioClip::FromWav(FilePath(path));
  }
  if (!clip) {
    if (r.reportedMissing.insert(path).second) log::Warn("audio: no clip '{}'; playing silence", path);
    clip = std::make_shared<AudioClip>(path, 1, std::vector<float>{});
  }
  r.cache[path] = clip;
  return clip;
}

// Answers without running a maker, so a registered path counts as present even if its clip would
// turn out empty. A cached empty clip answers false without a look at the disk.
bool Has(const std::string& path, int depth) {
  Registry& r = R();
  if (auto a = r.aliases.find(path); a != r.aliases.end()) return depth < kMaxAliasDepth && Has(a->second, depth + 1);
  if (r.makers.count(path)) return true;
  if (auto it = r.cache.find(path); it != r.cache.end()) return !it->second->empty();
  std::error_code ec;
  return std::filesystem::is_regular_file(FilePath(path), ec);
}
}  // namespace

std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
  std::lock_guard lock(R().mutex);
  return Load(path, 0);
}

bool HasClip(const std::string& path) {
  std::lock_guard lock(R().mutex);
  return Has(path, 0);
}

void SetClipsMadeOnLoad(bool on) {
  std::lock_guard lock(R().mutex);
  R().madeOnLoad = on;
  if (!on) return;
  // A maker run here may load further clips: inserting into a std::map keeps the iterators valid,
  // and as the flag is already set, Load makes those at once.
  for (auto& [path, clip] : R().cache) clip->data();
}

void SetResourceFolder(const std::string& dir) {
  std::lock_guard lock(R().mutex);
  R().folder = dir;
  // Cached clips may come from the old folder. Sources still holding one keep it alive through
  // their shared_ptr.
  R().cache.clear();
  R().reportedMissing.clear();
}

void ClearClipCache() {
  std::lock_guard lock(R().mutex);
  R().cache.clear();
  R().reportedMissing.clear();
}

}  // namespace audio
}  // namespace eng
