#pragma once
// The audio system: each frame, at the end of the frame, mixes every playing
// source into a stereo float block and hands it to the output.
//
// Windowed, the output is an SDL audio device (opened at the first frame)
// fed through its queue from the main thread, so the audio thread never
// touches game state; the block size follows what the device has consumed,
// keeping about 50 ms queued. A machine without sound plays silently.
// Headless, no device is opened: the block covers exactly the frame's
// unscaled time, so playback advances as it would in real time and a clip
// ends after its length in frames. Either way the block can be recorded to a
// WAV file (StartCapture), which is what the speakers would have played.
//
// Mixing costs only while something listens: an open device, a capture, or a
// caller that asked to keep the mix (KeepMix). Otherwise each source's
// playback only advances, exactly as a mix would move it, no sample is read
// and the sound kit's clips are never synthesised.
//
// Who talks to it: sources enrol while enabled; the mixer gives group gains;
// the headless runner starts a capture (AudioCapture.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class AudioMixer;
class AudioSource;
namespace wav {
class Writer;
}

class AudioSystem : public Module {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  AudioSystem();
  ~AudioSystem() override;
  ModuleSlot Slot() const override { return ModuleSlot::Audio; }
  void EndFrame() override;

  // Mixes `frames` frames of every enrolled source into `out` (interleaved
  // stereo, overwritten) and advances their playback; records it when capturing.
  void Mix(float* out, int frames);

  // The block mixed at the end of the last frame (interleaved stereo); kept
  // only while KeepMix is on or something else listens.
  const std::vector<float>& lastMix() const { return block_; }
  void KeepMix(bool on);
  // True while the frame's sound is heard, recorded or kept.
  bool listening() const { return device_ != 0 || capturing() || keepMix_; }
  long long framesMixed() const { return framesMixed_; }
  bool deviceOpen() const { return device_ != 0; }

  bool StartCapture(const std::string& wavPath);
  void StopCapture();
  bool capturing() const;

  // Source side.
  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  int FramesThisFrame();
  // Moves every source's playback on as Mix would, without mixing.
  void Advance(int frames);
  void OpenDevice();

  AudioMixer* mixer_ = nullptr;
  std::vector<AudioSource*> sources_;
  std::vector<float> block_;
  std::unique_ptr<wav::Writer> capture_;
  double carry_ = 0;  // fractional frames owed by earlier frames
  long long framesMixed_ = 0;
  unsigned device_ = 0;  // SDL_AudioDeviceID
  bool deviceTried_ = false;
  bool keepMix_ = false;
};

}  // namespace eng
