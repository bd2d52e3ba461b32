#pragma once
// The small synthesiser behind the game's sound kit: a local noise stream,
// filters, oscillators, envelopes, a room reverb and the loop tools. Every
// sound is built from these in code, so the game ships no audio files.
//
// Randomness comes from Noise, a local generator with a fixed seed per sound,
// so each clip comes out the same on every run and in any order, and making
// sounds never draws from the game's own seeded stream.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game::sound {

constexpr int kRate = eng::AudioClip::kSampleRate;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

inline size_t Frames(float seconds) { return size_t(std::max(0.0f, seconds) * kRate + 0.5f); }
inline float Seconds(size_t frame) { return float(frame) / kRate; }
inline float MidiHz(float note) { return 440.0f * std::exp2((note - 69) / 12); }
inline float DbGain(float db) { return std::pow(10.0f, db / 20); }

// 64-bit linear congruential generator; the high bits are well mixed.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 6364136223846793005ull + 1442695040888963407ull) {}
  uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return uint32_t(state_ >> 32);
  }
  float White() { return float(int32_t(Next())) * (1.0f / 2147483648.0f); }  // -1..1
  float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }        // 0..1
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  int Int(int lo, int hi) { return lo + int(Next() % uint32_t(std::max(1, hi - lo))); }  // [lo, hi)
  // Noise with a -3 dB/octave slope (softer, fuller than white).
  float Pink();

 private:
  uint64_t state_;
  float p_[7] = {};
};

// Smooth random motion: a new target every `period` seconds, eased between.
class Drift {
 public:
  Drift(Noise& rng, float period) : rng_(&rng), period_(period), a_(rng.White()), b_(rng.White()) {}
  float Next();  // about -1..1, one value per frame

 private:
  Noise* rng_;
  float period_;
  float a_, b_, t_ = 0;
};

// Transposed direct-form biquad (audio-cookbook shapes).
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float z1 = 0, z2 = 0;
  float Process(float x) {
    float y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
  void SetLowPass(float hz, float q);
  void SetHighPass(float hz, float q);
  void SetBandPass(float hz, float q);  // 0 dB at the centre
  void SetPeak(float hz, float q, float db);
  static Biquad LowPass(float hz, float q = 0.7071f) { Biquad b; b.SetLowPass(hz, q); return b; }
  static Biquad HighPass(float hz, float q = 0.7071f) { Biquad b; b.SetHighPass(hz, q); return b; }
  static Biquad BandPass(float hz, float q) { Biquad b; b.SetBandPass(hz, q); return b; }
  static Biquad Peak(float hz, float q, float db) { Biquad b; b.SetPeak(hz, q, db); return b; }
};

struct OnePole {
  float a = 0, z = 0;
  explicit OnePole(float hz = 1000) { Set(hz); }
  void Set(float hz) { a = std::exp(-kTwoPi * std::min(hz, kRate * 0.45f) / kRate); }
  float Low(float x) { return z = x + a * (z - x); }
  float High(float x) { return x - Low(x); }
};

// exp(x) for x <= 0 (envelopes), to about 2e-4 relative: 2^(integer part) from the
// exponent bits times a polynomial for the fraction. Cheap and the same on every libm.
inline float FastExp(float x) {
  float y = std::max(x, -80.0f) * 1.44269504f;
  int n = int(y);  // floor without a library call: truncate, then step down for negatives
  if (float(n) > y) --n;
  float i = float(n), f = y - i;
  float p = 1 + f * (0.693147f + f * (0.240227f + f * (0.0555041f + f * (0.00961813f + f * 0.00133336f))));
  uint32_t bits = uint32_t(n + 127) << 23;  // 2^n, n >= -116 here
  float scale;
  std::memcpy(&scale, &bits, 4);
  return p * scale;
}

// sin(2 pi p) for a phase p in [0, 1), to about 1e-6 (odd polynomial on a quarter turn).
inline float PhaseSin(float p) {
  p -= float(int(p));
  if (p < 0) p += 1;
  float x = p < 0.5f ? p : p - 1;  // -0.5 .. 0.5
  if (x > 0.25f) x = 0.5f - x;
  if (x < -0.25f) x = -0.5f - x;
  float z = x * kTwoPi, z2 = z * z;
  return z * (1 + z2 * (-0.166666667f + z2 * (0.00833333333f + z2 * (-0.000198412698f + z2 * 2.75573192e-6f))));
}

// A phase accumulator with band-limited shapes (polyBLEP edges).
struct Osc {
  float phase = 0;  // 0..1
  float Sine(float hz) { return PhaseSin(Step(hz)); }
  float Saw(float hz) {
    float dt = std::min(0.5f, hz * kInvRate);
    float t = Step(hz);
    return 2 * t - 1 - Blep(t, dt);
  }
  float Pulse(float hz, float width = 0.5f) {
    float dt = std::min(0.5f, hz * kInvRate);
    float t = Step(hz);
    float t2 = t + 1 - width;
    if (t2 >= 1) t2 -= 1;
    return (t < width ? 1.0f : -1.0f) + Blep(t, dt) - Blep(t2, dt);
  }
  float Triangle(float hz) {
    float t = Step(hz);
    return t < 0.5f ? 4 * t - 1 : 3 - 4 * t;
  }

 private:
  static constexpr float kInvRate = 1.0f / kRate;
  float Step(float hz) {
    float p = phase;
    phase += hz * kInvRate;
    if (phase >= 1) phase -= std::floor(phase);
    return p;
  }
  // The polyBLEP correction that rounds off a step at phase 0.
  static float Blep(float t, float dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
      t = (t - 1) / dt;
      return t * t + t + t + 1;
    }
    return 0;
  }
};

// Envelopes of time t (seconds).
inline float ExpDecay(float t, float tau) { return t < 0 ? 0 : FastExp(-t / tau); }
// A fast rise over `attack` then an exponential fall.
inline float Strike(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return FastExp(-(t - attack) / tau);
}
// Attack, hold at 1 until `length`, then release, with raised-cosine edges
// (cos(pi x) written as sin(2 pi (x / 2 + 1/4))).
inline float Gate(float t, float attack, float length, float release) {
  if (t < 0) return 0;
  if (t < attack) return 0.5f - 0.5f * PhaseSin(0.5f * t / attack + 0.25f);
  if (t < length) return 1;
  if (t < length + release) return 0.5f + 0.5f * PhaseSin(0.5f * (t - length) / release + 0.25f);
  return 0;
}

// A place between the speakers: constant-power gains for -1 (left) .. 1 (right).
struct Pan {
  float l, r;
  Pan(float pan) : l(std::cos((pan + 1) * kPi / 4)), r(std::sin((pan + 1) * kPi / 4)) {}
};

// A stereo working buffer.
struct Track {
  std::vector<float> l, r;
  explicit Track(size_t frames = 0) : l(frames), r(frames) {}
  size_t frames() const { return l.size(); }
  void Add(size_t i, float v, const Pan& p) {
    if (i >= l.size()) return;
    l[i] += v * p.l;
    r[i] += v * p.r;
  }
  void Mix(const Track& o, float gain, size_t at = 0);
};

// A Schroeder-style room: parallel damped combs then allpasses, with the
// right channel's delays offset so the tail is wide.
class Reverb {
 public:
  Reverb(float size, float damping);
  // Adds the wet signal of `in` (mono) to both channels of `out`.
  void Apply(const std::vector<float>& in, Track& out, float wet);
  // Wets a stereo track in place (each channel through its own tank).
  void Apply(Track& t, float wet);

 private:
  struct Line {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  // The wet signal of `in` through channel ch's tank, written to `out`.
  void Run(const std::vector<float>& in, std::vector<float>& out, int ch);
  std::vector<Line> combs_[2], passes_[2];
  float feedback_, damp_;
};

// Scales so the largest absolute sample is `peak`.
void Normalize(std::vector<float>& s, float peak);
void Normalize(Track& t, float peak);
// Short fades that stop a sound starting or ending on a jump.
void FadeEdges(std::vector<float>& s, float inSeconds, float outSeconds);
void FadeEdges(Track& t, float inSeconds, float outSeconds);

// Loops. FoldLoop adds everything past `loopFrames` back onto the start, as if
// the previous pass were still ringing: exact for music rendered note by note.
// CrossfadeLoop blends the extra tail past `loopFrames` into the head with an
// equal-power fade, for textures (crowds) that have no bar grid.
void FoldLoop(Track& t, size_t loopFrames);
void CrossfadeLoop(Track& t, size_t loopFrames);

eng::AudioClip MonoClip(const std::string& name, std::vector<float> s);
eng::AudioClip StereoClip(const std::string& name, const Track& t);

}  // namespace game::sound
