/*
 * Synthesises three short clips by layering decaying tones and filtered noise into a buffer sample
 * by sample. The stereo clips place notes by start time through one shared chime helper, then add
 * reverb. Level and edges come last: the reverb changes the peak, so normalising must follow it,
 * and the closing fade brings the final sample to zero.
 */
#include "game/assets/sound/Interface.h"

#include "game/assets/sound/Synth.h"

namespace game::sound {
namespace {

// A struck bell-like tone: a sine with a few soft overtones, the high ones
// fading first.
void AddChime(Track& out, float at, float hz, float level, float tau, const Pan& pan, int overtones = 3) {
  constexpr struct {
    float ratio, level, tau;
  } partials[] = {{1, 1, 1}, {2, 0.25f, 0.5f}, {3.01f, 0.1f, 0.3f}, {4.2f, 0.06f, 0.18f}};
  // Notes may run past the track's end, since Track::Add drops frames that don't fit.
  size_t start = Frames(at);
  for (int k = 0; k <= overtones && k < 4; ++k) {
    const auto& p = partials[k];
    size_t n = Frames(tau * p.tau * 7);  // to -60 dB
    Osc o;
    for (size_t i = 0; i < n; ++i) {
      float t = Seconds(i);
      float v = o.Sine(hz * p.ratio) * p.level * Strike(t, 0.004f, tau * p.tau);
      out.Add(start + i, v * level, pan);
    }
  }
}

}  // namespace

eng::AudioClip MakeClick() {
  Noise rng(401);
  std::vector<float> s(Frames(0.06f));
  Biquad tick = Biquad::BandPass(4200, 1.2f);
  Osc body;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Seconds(i);
    // PhaseSin discards whole turns, so 620 * t works without an oscillator because this pitch
    // never changes.
    s[i] = 2.5f * tick.Process(rng.White()) * Strike(t, 0.0002f, 0.0015f) + 0.5f * body.Sine(1900) * Strike(t, 0.0005f, 0.007f) +
           0.35f * PhaseSin(620 * t) * Strike(t, 0.001f, 0.012f);
  }
  Normalize(s, 0.6f);
  FadeEdges(s, 0, 0.01f);
  return MonoClip("click", std::move(s));
}

eng::AudioClip MakeDialog() {
  Track t(Frames(1.0f));
  AddChime(t, 0.0f, MidiHz(79), 0.8f, 0.35f, Pan(-0.15f));  // G5
  AddChime(t, 0.11f, MidiHz(84), 1.0f, 0.45f, Pan(0.15f));  // C6
  Reverb(0.5f, 0.6f).Apply(t, 0.3f);
  Normalize(t, 0.5f);
  FadeEdges(t, 0, 0.1f);
  return StereoClip("dialog", t);
}

eng::AudioClip MakeUnlock() {
  Noise rng(402);
  Track t(Frames(1.5f));
  const float notes[] = {72, 76, 79, 84, 88, 91, 96};  // C major, up two octaves
  // Seven notes start 55 ms apart, the last at 0.33 s, moving from pan -0.6 to 0.6 while growing
  // louder and longer.
  for (size_t k = 0; k < std::size(notes); ++k)
    AddChime(t, 0.055f * float(k), MidiHz(notes[k]), 0.5f + 0.08f * float(k), 0.25f + 0.03f * float(k),
             Pan(-0.6f + 0.2f * float(k)));
  // Glitter: tiny high pings scattered over the rise and just after it.
  for (int g = 0; g < 40; ++g) {
    float at = rng.Range(0.02f, 0.75f);
    AddChime(t, at, rng.Range(3500, 8000), rng.Range(0.04f, 0.12f), rng.Range(0.03f, 0.08f), Pan(rng.Range(-1, 1)), 0);
  }
  // A soft upward whoosh under it.
  Biquad air;
  const Pan centre(0);
  for (size_t i = 0; i < Frames(0.6f); ++i) {
    float u = Seconds(i);
    // Retuning every 32 frames saves work, and frame 0 passes the test, so the filter is set
    // before its first sample.
    if ((i & 31) == 0) air.SetBandPass(1500 + 6000 * u / 0.6f, 2);
    t.Add(i, 0.15f * air.Process(rng.White()) * Gate(u, 0.3f, 0.3f, 0.3f), centre);
  }
  Reverb(0.6f, 0.5f).Apply(t, 0.35f);
  Normalize(t, 0.7f);
  FadeEdges(t, 0, 0.15f);
  return StereoClip("unlock", t);
}

}  // namespace game::sound
