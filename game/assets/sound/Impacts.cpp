/*
 * Synthesises the sounds of a ball being struck, caught or stopped. Each maker fills a mono
 * buffer, with AddStrike supplying the impact in all but the catch and further layers added on
 * top, and then hands it to Finish for stereo, reverb, level and edges. Boot is the shared route
 * for the three foot sounds, which differ in their Hit numbers, air, length, peak and seed. Noise
 * comes from a fixed seed per sound, so changing the order of draws changes the result.
 */
#include "game/assets/sound/Impacts.h"

#include "game/assets/sound/Synth.h"

namespace game::sound {
namespace {

// A ball struck by something soft or hard: a falling low sine (the ball's
// body), a band of noise (leather), and a short bright click (the contact).
struct Hit {
  // Makers fill this struct by position, so reordering fields silently changes the sounds. The
  // thump falls from one pitch in Hz to another at a speed set by sweep; sweep and the tau values
  // are in seconds.
  float thumpFrom, thumpTo, sweep, thumpTau, thumpLevel;
  float pockHz, pockTau, pockLevel;
  float clickTau, clickLevel;
};

void AddStrike(std::vector<float>& out, size_t at, const Hit& s, Noise& rng, float gain = 1) {
  Osc body;
  Biquad pock = Biquad::BandPass(s.pockHz, 1.3f);
  Biquad click = Biquad::HighPass(3000);
  // Eight times the longest decay, when an exponential tail is down to about 0.0003. For the shot
  // that is 0.76 s, longer than its 0.6 s buffer, so the loop also checks the buffer's end.
  size_t n = Frames(std::max({s.thumpTau, s.pockTau, s.clickTau}) * 8);
  for (size_t i = 0; i < n && at + i < out.size(); ++i) {
    float t = Seconds(i);
    // For the shot, the pitch starts at 175 Hz, passes about 97 after 0.028 s and settles towards
    // 52.
    float hz = s.thumpTo + (s.thumpFrom - s.thumpTo) * ExpDecay(t, s.sweep);
    float w = rng.White();
    float v = s.thumpLevel * body.Sine(hz) * Strike(t, 0.0015f, s.thumpTau) +
              s.pockLevel * pock.Process(w) * 3 * Strike(t, 0.0004f, s.pockTau) +
              s.clickLevel * click.Process(w) * Strike(t, 0.0002f, s.clickTau);
    out[at + i] += v * gain;
  }
}

// The stadium around a sound: a little open-air reverb, then level and edges.
eng::AudioClip Finish(const char* name, std::vector<float>& dry, float wet, float peak, float fadeOut = 0.03f) {
  Track t(dry.size());
  const Pan centre(0);
  for (size_t i = 0; i < dry.size(); ++i) t.Add(i, dry[i], centre);
  if (wet > 0) Reverb(0.45f, 0.5f).Apply(dry, t, wet);
  Normalize(t, peak);
  // No fade at the front, since it would soften the contact that opens the sound.
  FadeEdges(t, 0, fadeOut);
  return StereoClip(name, t);
}

eng::AudioClip Boot(const char* name, const Hit& s, float airLevel, float length, float peak, uint64_t seed) {
  Noise rng(seed);
  std::vector<float> dry(Frames(length));
  AddStrike(dry, 0, s, rng);
  if (airLevel > 0) {
    // The ball tearing away: a falling band of air.
    Biquad air;
    for (size_t i = 0; i < dry.size(); ++i) {
      float t = Seconds(i);
      // Retuned every 32 frames to save work. Frame 0 is included, so the filter is set before its
      // first sample. The centre falls from 1250 Hz towards 350.
      if ((i & 31) == 0) air.SetBandPass(900 * ExpDecay(t, 0.25f) + 350, 1.5f);
      dry[i] += airLevel * air.Process(rng.White()) * Gate(t - 0.01f, 0.04f, 0.02f, 0.25f);
    }
  }
  return Finish(name, dry, 0.18f, peak);
}

}  // namespace

eng::AudioClip MakeShoot() {
  return Boot("shoot", {175, 52, 0.028f, 0.095f, 1.0f, 1150, 0.03f, 0.9f, 0.003f, 0.7f}, 0.35f, 0.6f, 0.9f, 201);
}

eng::AudioClip MakeKick() {
  return Boot("kick", {150, 60, 0.025f, 0.07f, 0.9f, 950, 0.025f, 0.8f, 0.0025f, 0.5f}, 0.12f, 0.45f, 0.85f, 202);
}

eng::AudioClip MakePass() {
  return Boot("pass", {125, 68, 0.02f, 0.05f, 0.8f, 780, 0.018f, 0.6f, 0.0015f, 0.2f}, 0, 0.3f, 0.55f, 203);
}

eng::AudioClip MakeCatch() {
  Noise rng(204);
  std::vector<float> dry(Frames(0.45f));
  Biquad muffle1 = Biquad::LowPass(1300, 0.8f), muffle2 = Biquad::LowPass(1300, 0.8f);
  Biquad glove = Biquad::BandPass(2600, 0.9f);
  Osc body;
  for (size_t i = 0; i < dry.size(); ++i) {
    float t = Seconds(i);
    float w = rng.White();
    // The palms, then the fingers closing a moment later.
    float slap = Strike(t, 0.001f, 0.03f) + 0.45f * Strike(t - 0.014f, 0.001f, 0.025f);
    float m = muffle2.Process(muffle1.Process(w));
    dry[i] = 2.2f * m * slap + 0.55f * body.Sine(70 + 45 * ExpDecay(t, 0.02f)) * Strike(t, 0.002f, 0.05f) +
             0.12f * glove.Process(w) * Strike(t, 0.003f, 0.06f);
  }
  return Finish("catch", dry, 0.12f, 0.75f);
}

eng::AudioClip MakePost() {
  Noise rng(205);
  std::vector<float> dry(Frames(2.4f));
  AddStrike(dry, 0, {150, 80, 0.02f, 0.05f, 0.6f, 1400, 0.012f, 0.6f, 0.002f, 0.8f}, rng);
  // A hollow steel bar: free-bar partial ratios, each split into a close pair
  // that beats, higher ones dying faster.
  struct Partial {
    float ratio, level, tau;
  } partials[] = {{1, 0.45f, 1.0f}, {2.756f, 0.8f, 0.7f}, {5.404f, 0.55f, 0.45f}, {8.933f, 0.3f, 0.28f}, {13.34f, 0.15f, 0.16f}};
  const float f0 = 318;
  for (const Partial& p : partials) {
    // The pair beats at the difference of its two pitches: at 318 Hz a split of 1.003 gives about
    // one beat a second, and higher partials beat faster in proportion.
    float split = 1 + rng.Range(0.002f, 0.005f);
    Osc a, b;
    // Random starting phases keep the partials from all rising together at the first sample.
    a.phase = rng.Unit();
    b.phase = rng.Unit();
    for (size_t i = 0; i < dry.size(); ++i) {
      float env = Strike(Seconds(i), 0.0008f, p.tau) * p.level * 0.5f;
      dry[i] += env * (a.Sine(p.ratio * f0) + 0.7f * b.Sine(p.ratio * f0 * split));
    }
  }
  // The longer 0.5 s fade lets the slow ring of the lowest partial end without a cut.
  return Finish("post", dry, 0.3f, 0.85f, 0.5f);
}

eng::AudioClip MakeNet() {
  Noise rng(206);
  std::vector<float> dry(Frames(1.0f));
  AddStrike(dry, 0, {95, 60, 0.02f, 0.06f, 0.5f, 500, 0.03f, 0.3f, 0.001f, 0.05f}, rng);
  Biquad band, bright = Biquad::HighPass(1500);
  float grain = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    float t = Seconds(i);
    if ((i & 31) == 0) band.SetBandPass(1200 + 1600 * ExpDecay(t, 0.15f), 0.9f);
    // Cords rubbing: sparse crackles that thin out as the net settles.
    float density = 0.012f * ExpDecay(t, 0.25f);
    // The chance is per frame and drops with density, so crackles thin out over time; a new one
    // replaces the level left by the last.
    if (rng.Unit() < density) grain = rng.Range(0.5f, 1.0f);
    grain *= 0.994f;
    float w = rng.White();
    // A weaker second swish at 0.28 s, as the net swings back.
    float swish = Gate(t, 0.025f, 0.03f, 0.35f) + 0.4f * Gate(t - 0.28f, 0.04f, 0.02f, 0.3f);
    dry[i] += 0.9f * band.Process(w) * swish + 0.35f * bright.Process(w) * grain;
  }
  return Finish("net", dry, 0.15f, 0.7f);
}

eng::AudioClip MakeWall() {
  Noise rng(207);
  std::vector<float> dry(Frames(0.5f));
  AddStrike(dry, 0, {105, 55, 0.03f, 0.09f, 1.0f, 420, 0.045f, 0.7f, 0.0015f, 0.1f}, rng);
  Biquad shirt = Biquad::BandPass(1800, 0.8f);  // cloth flapping on the bodies
  for (size_t i = 0; i < dry.size(); ++i) dry[i] += 0.08f * shirt.Process(rng.White()) * Strike(Seconds(i), 0.004f, 0.05f);
  return Finish("wall", dry, 0.1f, 0.8f);
}

}  // namespace game::sound
