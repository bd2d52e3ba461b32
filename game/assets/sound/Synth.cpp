/*
 * Implements the signal processing that the sound makers share. Noise and filters yield one sample
 * per call and carry state between calls, while the reverb and the level and loop tools work over
 * whole buffers. A maker fills a buffer, adds reverb, fixes the level and edges or the loop
 * length, and finally wraps it as a clip.
 */
#include "game/assets/sound/Synth.h"

#include <algorithm>

namespace game::sound {

float Noise::Pink() {
  // Paul Kellet's economy filter over white noise.
  float w = White();
  p_[0] = 0.99886f * p_[0] + w * 0.0555179f;
  p_[1] = 0.99332f * p_[1] + w * 0.0750759f;
  p_[2] = 0.96900f * p_[2] + w * 0.1538520f;
  p_[3] = 0.86650f * p_[3] + w * 0.3104856f;
  p_[4] = 0.55000f * p_[4] + w * 0.5329522f;
  p_[5] = -0.7616f * p_[5] - w * 0.0168980f;
  float out = p_[0] + p_[1] + p_[2] + p_[3] + p_[4] + p_[5] + p_[6] + w * 0.5362f;
  // Stored after the sum, so each output uses the previous sample's white value here.
  p_[6] = w * 0.115926f;
  return out * 0.11f;
}

// Eases from one random target to the next with a curve that is flat at both ends, so the joins
// have no corners. New targets come from the caller's generator, which must outlive this object.
float Drift::Next() {
  t_ += 1.0f / (period_ * kRate);
  if (t_ >= 1) {
    // Subtracting 1 instead of resetting keeps the fraction, so the period doesn't drift.
    t_ -= 1;
    a_ = b_;
    b_ = rng_->White();
  }
  float s = t_ * t_ * (3 - 2 * t_);
  return a_ + (b_ - a_) * s;
}

namespace {
struct Coeffs {
  float w, cs, alpha;
};
Coeffs Prepare(float hz, float q) {
  // Staying below half the sample rate keeps alpha positive and the filter stable. The floor on q
  // avoids dividing by zero.
  hz = std::clamp(hz, 10.0f, kRate * 0.45f);
  float w = kTwoPi * hz / kRate;
  return {w, std::cos(w), std::sin(w) / (2 * std::max(q, 0.05f))};
}
// Process assumes a0 is 1, hence the division. The delay state z1 and z2 is left alone, so a
// filter can be retuned while it sounds.
void Set(Biquad& b, float b0, float b1, float b2, float a0, float a1, float a2) {
  b.b0 = b0 / a0;
  b.b1 = b1 / a0;
  b.b2 = b2 / a0;
  b.a1 = a1 / a0;
  b.a2 = a2 / a0;
}
}  // namespace

void Biquad::SetLowPass(float hz, float q) {
  auto [w, c, al] = Prepare(hz, q);
  Set(*this, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}
void Biquad::SetHighPass(float hz, float q) {
  auto [w, c, al] = Prepare(hz, q);
  Set(*this, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}
void Biquad::SetBandPass(float hz, float q) {
  auto [w, c, al] = Prepare(hz, q);
  Set(*this, al, 0, -al, 1 + al, -2 * c, 1 - al);
}
void Biquad::SetPeak(float hz, float q, float db) {
  auto [w, c, al] = Prepare(hz, q);
  // Half the decibels, because A acts in both numerator and denominator: 4 dB gives A = 1.26 and a
  // centre gain of 1.58.
  float A = std::pow(10.0f, db / 40);
  Set(*this, 1 + al * A, -2 * c, 1 - al * A, 1 + al / A, -2 * c, 1 - al / A);
}

void Track::Mix(const Track& o, float gain, size_t at) {
  for (size_t i = 0; i < o.frames() && at + i < frames(); ++i) {
    l[at + i] += o.l[i] * gain;
    r[at + i] += o.r[i] * gain;
  }
}

// ---------------------------------------------------------------------------
// Reverb
// ---------------------------------------------------------------------------

namespace {
// Delays in samples, unequal so that the echoes don't pile up together. The right channel adds
// kSpread, for example 1139 against 1116.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr int kPasses[] = {556, 441, 341, 225};
constexpr int kSpread = 23;
}  // namespace

Reverb::Reverb(float size, float damping) {
  // Feedback runs from 0.7 to 0.98, below 1 so the tail dies out. A size of 0.5 gives 0.84.
  feedback_ = 0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f);
  damp_ = std::clamp(damping, 0.0f, 1.0f) * 0.4f;
  for (int ch = 0; ch < 2; ++ch) {
    for (int d : kCombs) combs_[ch].push_back(Line{std::vector<float>(size_t(d + ch * kSpread)), 0, 0});
    for (int d : kPasses) passes_[ch].push_back(Line{std::vector<float>(size_t(d + ch * kSpread)), 0, 0});
  }
}

void Reverb::Run(const std::vector<float>& in, std::vector<float>& out, int ch) {
  // Line by line over the whole signal: the combs are parallel and the
  // allpasses in series, so this equals the sample-by-sample tank.
  const size_t n = in.size();
  // Clears the output first, so in and out must be different vectors.
  out.assign(n, 0.0f);
  for (Line& c : combs_[ch]) {
    float* buf = c.buf.data();
    const size_t len = c.buf.size();
    size_t pos = c.pos;
    float store = c.store;
    for (size_t i = 0; i < n; ++i) {
      float y = buf[pos];
      // A low-pass inside the loop makes the high frequencies fade faster with every pass.
      store = y * (1 - damp_) + store * damp_;
      buf[pos] = in[i] + store * feedback_;
      if (++pos == len) pos = 0;
      out[i] += y;
    }
    c.pos = pos;
    c.store = store;
  }
  for (Line& a : passes_[ch]) {
    float* buf = a.buf.data();
    const size_t len = a.buf.size();
    size_t pos = a.pos;
    for (size_t i = 0; i < n; ++i) {
      float b = buf[pos];
      // Needs the input still held in out[i], so it must come before the line that overwrites it.
      buf[pos] = out[i] + b * 0.5f;
      if (++pos == len) pos = 0;
      out[i] = b - out[i];
    }
    a.pos = pos;
  }
}

void Reverb::Apply(const std::vector<float>& in, Track& out, float wet) {
  const float g = wet * 0.05f;  // the combs sum to well above unity
  std::vector<float> src(in), w;
  // Padding with silence lets the tail ring to the end of the output, and a longer input is cut
  // there.
  src.resize(out.frames(), 0.0f);
  for (int ch = 0; ch < 2; ++ch) {
    Run(src, w, ch);
    std::vector<float>& dst = ch == 0 ? out.l : out.r;
    for (size_t i = 0; i < dst.size(); ++i) dst[i] += w[i] * g;
  }
}

// The track keeps its length, so the caller must leave room for the tail.
void Reverb::Apply(Track& t, float wet) {
  const float g = wet * 0.05f;
  std::vector<float> w;
  for (int ch = 0; ch < 2; ++ch) {
    std::vector<float>& dst = ch == 0 ? t.l : t.r;
    Run(dst, w, ch);
    for (size_t i = 0; i < dst.size(); ++i) dst[i] += w[i] * g;
  }
}

// ---------------------------------------------------------------------------
// Levels, edges, loops
// ---------------------------------------------------------------------------

void Normalize(std::vector<float>& s, float peak) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  // A silent buffer stays silent instead of dividing by zero.
  if (p <= 0) return;
  float k = peak / p;
  for (float& v : s) v *= k;
}

void Normalize(Track& t, float peak) {
  float p = 0;
  // One peak across both channels gives them the same gain and keeps the stereo balance.
  for (size_t i = 0; i < t.frames(); ++i) p = std::max({p, std::fabs(t.l[i]), std::fabs(t.r[i])});
  if (p <= 0) return;
  float k = peak / p;
  for (size_t i = 0; i < t.frames(); ++i) {
    t.l[i] *= k;
    t.r[i] *= k;
  }
}

void FadeEdges(std::vector<float>& s, float inSeconds, float outSeconds) {
  size_t in = std::min(s.size(), Frames(inSeconds)), out = std::min(s.size(), Frames(outSeconds));
  for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
  // Counts back from the last sample, which is multiplied by 0.
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

void FadeEdges(Track& t, float inSeconds, float outSeconds) {
  FadeEdges(t.l, inSeconds, outSeconds);
  FadeEdges(t.r, inSeconds, outSeconds);
}

// With an 18 s track and a 16 s loop, the sound at 16.5 s is added at 0.5 s. The modulo lets a
// tail longer than the loop wrap several times, and a shorter track is padded with silence.
void FoldLoop(Track& t, size_t loopFrames) {
  if (loopFrames == 0 || t.frames() <= loopFrames) {
    t.l.resize(loopFrames);
    t.r.resize(loopFrames);
    return;
  }
  for (size_t i = loopFrames; i < t.frames(); ++i) {
    t.l[i % loopFrames] += t.l[i];
    t.r[i % loopFrames] += t.r[i];
  }
  t.l.resize(loopFrames);
  t.r.resize(loopFrames);
}

void CrossfadeLoop(Track& t, size_t loopFrames) {
  size_t fade = t.frames() > loopFrames ? std::min(t.frames() - loopFrames, loopFrames) : 0;
  for (size_t i = 0; i < fade; ++i) {
    // At i = 0 the tail (which follows the loop's last frame) has all the weight.
    float a = kPi / 2 * float(i) / float(fade);
    // The squares of sine and cosine sum to 1, which holds the loudness steady when the two parts
    // are unrelated.
    float head = std::sin(a), tail = std::cos(a);
    t.l[i] = t.l[i] * head + t.l[loopFrames + i] * tail;
    t.r[i] = t.r[i] * head + t.r[loopFrames + i] * tail;
  }
  t.l.resize(loopFrames);
  t.r.resize(loopFrames);
}

eng::AudioClip MonoClip(const std::string& name, std::vector<float> s) { return eng::AudioClip(name, 1, std::move(s)); }

eng::AudioClip StereoClip(const std::string& name, const Track& t) {
  // Samples are interleaved left then right, so frame 1 sits at indexes 2 and 3.
  std::vector<float> s(t.frames() * 2);
  for (size_t i = 0; i < t.frames(); ++i) {
    s[2 * i] = t.l[i];
    s[2 * i + 1] = t.r[i];
  }
  return eng::AudioClip(name, 2, std::move(s));
}

}  // namespace game::sound
