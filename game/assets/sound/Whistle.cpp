/*
 * Builds the whistle clips sample by sample. Whistle walks the frames once, takes the envelope of
 * the loudest blast at each moment, shapes a pea-modulated tone and filtered noise with it, then
 * pans to the centre, adds reverb, normalises and fades the tail. One noise generator, seeded with
 * a fixed number per clip, supplies the pitch, the drifts and the breath.
 */
#include "game/assets/sound/Whistle.h"

#include <vector>

#include "game/assets/sound/Synth.h"

namespace game::sound {
namespace {

struct Blast {
  float start, length;
};

eng::AudioClip Whistle(const char* name, const std::vector<Blast>& blasts, uint64_t seed) {
  Noise rng(seed);
  // The last blast sets the clip length, so the list must be non-empty and in time order. The
  // kick-off gives 0.05 + 1.15 + 1.2 = 2.4 s, the 1.2 s leaving room for the reverb.
  const float end = blasts.back().start + blasts.back().length;
  Track out(Frames(end + 1.2f));
  std::vector<float> dry(out.frames());

  const float pitch = rng.Range(2750, 2900);
  Osc tone;
  double peaPhase = 0;
  Drift peaRate(rng, 0.15f), wobble(rng, 0.4f);
  Biquad breath = Biquad::BandPass(pitch, 5);
  Biquad hiss = Biquad::HighPass(1800), hissTop = Biquad::LowPass(9000);

  for (size_t i = 0; i < dry.size(); ++i) {
    float t = Seconds(i);
    // The blast that owns this moment, with its own envelope and pitch scoop.
    float env = 0, scoop = 0;
    for (const Blast& b : blasts) {
      float u = t - b.start;
      if (u < -0.01f || u > b.length + 0.1f) continue;
      float e = Gate(u, 0.022f, b.length, 0.06f) * (1 + 0.3f * ExpDecay(u, 0.07f));
      if (e > env) {
        env = e;
        scoop = -0.045f * ExpDecay(u, 0.035f) - 0.012f * std::max(0.0f, u - b.length) / 0.06f;
      }
    }
    if (env <= 0) {
      dry[i] = 0;
      continue;
    }
    // The pea: each turn chokes the air briefly (sharp dips) and bends the pitch.
    float rate = 31 + 5 * peaRate.Next();
    peaPhase += rate / kRate;
    peaPhase -= std::floor(peaPhase);
    float c = 0.5f + 0.5f * std::cos(kTwoPi * float(peaPhase));
    // Cubing c narrows the dip: at c = 1 the tone falls to 0.3, but at c = 0.5 it is still about
    // 0.91.
    float choke = 1 - 0.7f * c * c * c;
    float bend = 0.028f * std::sin(kTwoPi * float(peaPhase) + 1.2f);
    float hz = pitch * (1 + scoop + bend + 0.004f * wobble.Next());

    float s = tone.Sine(hz);
    s += 0.13f * PhaseSin(2 * tone.phase) + 0.04f * PhaseSin(3 * tone.phase + 0.08f);
    // Retuned only on every 32nd frame, which spares recomputing the filter for each sample.
    if ((i & 31) == 0) breath.SetBandPass(hz, 5);
    float air = rng.White();
    float sig = s * choke + 0.9f * breath.Process(air) * (0.5f + 0.5f * choke) + 0.05f * hissTop.Process(hiss.Process(air));
    dry[i] = sig * env;
  }
  const Pan centre(0);
  for (size_t i = 0; i < dry.size(); ++i) out.Add(i, dry[i], centre);
  Reverb(0.55f, 0.6f).Apply(dry, out, 0.35f);
  Normalize(out, 0.8f);
  FadeEdges(out, 0, 0.05f);
  return StereoClip(name, out);
}

}  // namespace

eng::AudioClip MakeWhistleStart() { return Whistle("whistle_start", {{0.05f, 1.15f}}, 101); }

eng::AudioClip MakeWhistleHalf() { return Whistle("whistle_half", {{0.05f, 0.4f}, {0.75f, 0.85f}}, 102); }

eng::AudioClip MakeWhistleFull() {
  return Whistle("whistle_full", {{0.05f, 0.35f}, {0.65f, 0.35f}, {1.25f, 1.2f}}, 103);
}

}  // namespace game::sound
