#pragma once
// AudioSource: plays clips on its object. One main clip (Play, Stop, Pause,
// loop, time) plus any number of one-shots that overlap freely, each running
// to its end on its own. Volume, pitch and mute apply to everything the
// source plays; the output group routes it through the mixer.
//
// A source sounds only while its component is enabled on an active object:
// disabling or deactivating it stops it, and with playOnAwake it starts its
// clip again when it is enabled. Destroyed sources stop. Playback runs in real
// time, so a game paused with time scale 0 still hears its music; game code
// pauses the sources it wants paused. A muted source keeps playing silently.
//
// Who talks to it: the audio system enrols it while enabled and mixes it each
// frame; game code sets the fields and calls the play methods.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

struct AudioMixerGroup;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // linear, 0..1
  float pitch = 1;   // playback rate; 0 holds still
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float spatialBlend = 0;  // kept for the scenes that set it; every sound is heard flat
  AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null plays through Master

  // Routes the source through the mixer group of that name (Master when unknown, logged).
  void SetOutput(const std::string& groupName);

  // Starts `clip` from the beginning (restarting it if it plays).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `c` once over whatever else plays, at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1);

  // True while the clip or a one-shot plays (not while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the main clip; 0 when it is not playing.
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  ~AudioSource() override;

  // Audio system side: adds this source's sound for `frames` frames to the
  // interleaved stereo `out` at `gain` (mixer and listener gain) and advances playback.
  void Render(float* out, int frames, float gain);
  // The same playback step when nothing hears it: positions, ends and loops
  // move exactly as Render moves them, and no sample is read.
  void Advance(int frames, float gain);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double pos = 0;  // frames into the clip
    float scale = 1;
    float lastGain = -1;  // the gain at the end of the last block; < 0 before the first
    bool loop = false;
  };
  // False once the voice has run out.
  bool RenderVoice(Voice& v, float* out, int frames, float gain);
  bool AdvanceVoice(Voice& v, int frames, float gain);
  bool Audible() const;

  Voice main_;
  bool mainPlaying_ = false;
  bool paused_ = false;
  std::vector<Voice> shots_;
};

}  // namespace eng
