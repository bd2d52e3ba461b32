#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
constexpr int kDeviceBlock = 1024;  // frames per device callback
constexpr int kQueueTarget = 2048;  // ~46 ms kept queued ahead of the speakers
constexpr int kMaxBlockSeconds = 60;

// While it lives, what the sound drivers print on the error stream is kept
// aside: with no sound card the system's sound library prints a screenful of
// lines before SDL gives up, where one line of ours says it better.
class DriverChatter {
 public:
  DriverChatter() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = file_ ? dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) dup2(fileno(file_), STDERR_FILENO);
  }
  ~DriverChatter() { Restore(); }
  // Puts the error stream back and returns the first line printed meanwhile.
  std::string Restore() {
    std::string first;
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
      std::rewind(file_);
      char line[256];
      if (std::fgets(line, sizeof line, file_)) first = line;
      while (!first.empty() && (first.back() == '\n' || first.back() == '\r')) first.pop_back();
    }
    if (file_) std::fclose(file_);
    file_ = nullptr;
    return first;
  }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

// The capture that exit must finish if the engine is never torn down.
wav::Writer* g_openCapture = nullptr;
void FinishCaptureAtExit() {
  if (g_openCapture) g_openCapture->Close();
}
}  // namespace

AudioSystem::AudioSystem() { mixer_ = &Engine::Get().GetModule<AudioMixer>(); }

AudioSystem::~AudioSystem() {
  StopCapture();
  if (device_) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioSystem::OpenDevice() {
  DriverChatter chatter;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::string said = chatter.Restore();
    log::Warn("audio: no audio driver ({}{}); playing silently", SDL_GetError(), said.empty() ? "" : "; " + said);
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kDeviceBlock;
  // No callback: the main thread queues each frame's block, so the mix needs no lock.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  std::string said = chatter.Restore();
  if (!device_) {
    log::Warn("audio: cannot open an audio device ({}); playing silently", SDL_GetError());
    // The audio subsystem stays up until SDL_Quit at exit: quitting it now
    // waits for the sound library's device-watch thread to wake from its
    // 100 ms sleep, and that wait would land on the first frame.
    return;
  }
  if (!said.empty()) log::Info("audio: the sound driver said: {}", said);
  audio::SetClipsMadeOnLoad(true);
  log::Info("audio: device open ({} driver)", SDL_GetCurrentAudioDriver());
  SDL_PauseAudioDevice(device_, 0);
}

void AudioSystem::Add(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) { std::erase(sources_, s); }

int AudioSystem::FramesThisFrame() {
  carry_ += double(std::max(0.0f, Time::unscaledDeltaTime)) * kSampleRate;
  carry_ = std::min(carry_, double(kMaxBlockSeconds) * kSampleRate);
  int frames = int(std::floor(carry_ + 1e-6));
  carry_ = std::max(0.0, carry_ - frames);
  if (!device_) return frames;
  // Follow the device: top the queue up to the target, and skip a block when
  // it is far ahead (after a long hitch the device may have been starved, too).
  int queued = int(SDL_GetQueuedAudioSize(device_) / (sizeof(float) * kChannels));
  if (queued + frames < kQueueTarget) frames = kQueueTarget - queued;
  if (queued > 3 * kQueueTarget) frames = 0;
  return frames;
}

void AudioSystem::EndFrame() {
  // Decided at the first frame, not at creation: sources may be made before
  // the entry point has said whether this run has a window.
  if (!deviceTried_ && !Engine::Get().headless) OpenDevice();
  deviceTried_ = true;
  int frames = FramesThisFrame();
  if (!listening()) {
    block_.clear();
    if (frames > 0) Advance(frames);
    return;
  }
  block_.resize(size_t(frames) * kChannels);
  if (frames == 0) return;
  Mix(block_.data(), frames);
  if (device_) SDL_QueueAudio(device_, block_.data(), Uint32(block_.size() * sizeof(float)));
}

void AudioSystem::Mix(float* out, int frames) {
  std::fill(out, out + size_t(frames) * kChannels, 0.0f);
  framesMixed_ += frames;
  if (!AudioListener::pause) {
    float listener = std::max(0.0f, AudioListener::volume);
    // Rendering calls no game code, so the list cannot change during the walk.
    for (AudioSource* s : sources_) {
      if (s->destroyed() || !s->isActiveAndEnabled()) continue;
      s->Render(out, frames, listener * mixer_->Gain(s->outputAudioMixerGroup));
    }
  }
  if (capture_ && capture_->isOpen()) capture_->Write(out, size_t(frames));
}

void AudioSystem::Advance(int frames) {
  framesMixed_ += frames;
  if (AudioListener::pause) return;
  float listener = std::max(0.0f, AudioListener::volume);
  for (AudioSource* s : sources_) {
    if (s->destroyed() || !s->isActiveAndEnabled()) continue;
    s->Advance(frames, listener * mixer_->Gain(s->outputAudioMixerGroup));
  }
}

void AudioSystem::KeepMix(bool on) {
  keepMix_ = on;
  if (on) audio::SetClipsMadeOnLoad(true);
}

bool AudioSystem::StartCapture(const std::string& wavPath) {
  StopCapture();
  auto w = std::make_unique<wav::Writer>();
  if (!w->Open(wavPath, kChannels, kSampleRate)) {
    log::Error("audio: cannot write the mix to '{}'", wavPath);
    return false;
  }
  capture_ = std::move(w);
  audio::SetClipsMadeOnLoad(true);
  static bool hooked = (std::atexit(FinishCaptureAtExit), true);
  (void)hooked;
  g_openCapture = capture_.get();
  log::Info("audio: recording the mix to '{}'", wavPath);
  return true;
}

void AudioSystem::StopCapture() {
  if (!capture_) return;
  capture_->Close();
  if (g_openCapture == capture_.get()) g_openCapture = nullptr;
  capture_.reset();
}

bool AudioSystem::capturing() const { return capture_ && capture_->isOpen(); }

// ---------------------------------------------------------------------------
// AudioCapture.h
// ---------------------------------------------------------------------------

namespace audio {

bool StartCapture(const std::string& wavPath) {
  if (!Engine::Exists()) {
    log::Error("audio: StartCapture('{}') before the engine exists", wavPath);
    return false;
  }
  return Engine::Get().GetModule<AudioSystem>().StartCapture(wavPath);
}

void StopCapture() {
  if (!Engine::Exists()) return;
  if (auto* sys = Engine::Get().FindModule<AudioSystem>()) sys->StopCapture();
}

}  // namespace audio
}  // namespace eng
