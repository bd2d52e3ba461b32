/*
 * Builds three stereo crowd clips by layering synthetic voices, filtered noise and claps. The
 * makers write lists of timed syllables, which RenderVoice turns into sound and adds to a shared
 * Track, while AddWash and AddClaps add noise straight into a mix. A loudness curve computed first
 * is applied to several layers so that they rise and fall together, and reverb, edge or loop
 * treatment and normalising come last. One Noise with a fixed seed serves a whole clip, so adding,
 * removing or moving a random draw changes everything drawn after it.
 */
#include "game/assets/sound/Crowd.h"

#include <array>
#include <vector>

#include "game/assets/sound/Synth.h"

namespace game::sound {
namespace {

// Vowel formants (Hz) of an adult male voice; higher voices scale them up.
struct Vowel {
  float f1, f2, f3;
};
constexpr std::array<Vowel, 7> kVowels = {{
    {730, 1090, 2440},  // a
    {530, 1840, 2480},  // e
    {300, 2200, 2950},  // i
    {570, 840, 2410},   // o
    {320, 870, 2240},   // u
    {660, 1720, 2410},  // ae
    {520, 1190, 2390},  // uh
}};
// Indexes into kVowels, so the two must keep the same order.
enum VowelIndex { kA, kE, kI, kO, kU, kAe, kUh };

// Times are seconds from the start of the track. A list must be sorted by start, because
// RenderVoice steps through it forwards and never goes back.
struct Syllable {
  float start, length;
  float pitch;   // Hz at the syllable's start
  float glide;   // pitch ratio reached by its end
  Vowel vowel;
  float level;
};

struct VoiceStyle {
  float breath = 0.2f;  // share of noise in the source
  float pan = 0;  // -1 left .. 1 right
  float bright = 3500;  // the lowpass of distance
};

// One voice following its syllables: a band-limited buzz plus breath, through
// three formant bands that glide from vowel to vowel.
void RenderVoice(const std::vector<Syllable>& syllables, const VoiceStyle& style, Track& out, Noise& rng, float gain) {
  // Pitch, formants and filters are updated once per block of this many frames, which is far
  // cheaper than retuning three filters per sample.
  constexpr size_t kBlock = 64;
  Osc buzz;
  Biquad f1, f2, f3;
  Biquad distance = Biquad::LowPass(style.bright, 0.7f);
  float cf1 = 500, cf2 = 1500, cf3 = 2500, hz = 150, amp = 0;
  // The share of the remaining distance covered in one block, giving the formants a time constant
  // of 30 ms whatever the block size.
  const float slew = 1 - std::exp(-float(kBlock) / (0.03f * kRate));
  size_t k = 0;
  Drift jitter(rng, 0.12f / kBlock);  // stepped once per block
  const Pan pan(style.pan);
  for (size_t b = 0; b < out.frames(); b += kBlock) {
    float t = Seconds(b);
    while (k + 1 < syllables.size() && t >= syllables[k + 1].start) ++k;
    float target = 0;
    if (k < syllables.size()) {
      const Syllable& s = syllables[k];
      float u = t - s.start;
      auto gate = [](const Syllable& x, float at) {
        // The rise takes 30% of a short syllable but at most 0.05 s: 0.03 s for a length of 0.1,
        // and 0.05 s for 0.28, where 30% would be 0.084.
        return x.level * Gate(at - x.start, std::min(0.05f, x.length * 0.3f), x.length, 0.09f);
      };
      // The last syllable's release may still ring as this one begins.
      target = gate(s, t);
      // Taking the louder of the two, not their sum, keeps overlapping syllables from bulging in
      // volume.
      if (k > 0) target = std::max(target, gate(syllables[k - 1], t));
      // Negative only before the first syllable begins; until then pitch and formants keep their
      // starting values.
      if (u >= 0) {
        float along = std::clamp(u / std::max(0.01f, s.length), 0.0f, 1.0f);
        // With a pitch of 200 Hz and a glide of 0.6, the goal is 160 Hz halfway through and 120 Hz
        // at the end.
        float goal = s.pitch * (1 + (s.glide - 1) * along);
        // In the first 20 ms the pitch jumps to its goal, so a new syllable does not slide in from
        // the last one; after that it follows at twice the formants' rate.
        hz += (goal - hz) * (u < 0.02f ? 1 : slew * 2);
        cf1 += (s.vowel.f1 - cf1) * slew;
        cf2 += (s.vowel.f2 - cf2) * slew;
        cf3 += (s.vowel.f3 - cf3) * slew;
      }
    }
    // A block that fades down to 0 is normally still rendered, because amp holds the previous
    // target; skipping starts with the block after it.
    if (target == 0 && amp < 1e-4f) {
      amp = 0;
      continue;  // silent: nothing to add
    }
    f1.SetBandPass(cf1, 5);
    f2.SetBandPass(cf2, 8);
    f3.SetBandPass(cf3, 10);
    // The level moves in a straight line across the block and meets the target on its last sample,
    // which avoids clicks at block edges.
    float a0 = amp, da = (target - amp) / kBlock;
    const float wavering = hz * (1 + 0.012f * jitter.Next());
    for (size_t i = b; i < std::min(out.frames(), b + kBlock); ++i) {
      // Breath trades buzz for noise: at 0.2 the mix is 0.8 of the saw and 0.5 of the noise.
      float src = (1 - style.breath) * buzz.Saw(wavering) + style.breath * 2.5f * rng.White();
      float y = f1.Process(src) + 0.7f * f2.Process(src) + 0.35f * f3.Process(src);
      a0 += da;
      out.Add(i, distance.Process(y) * a0 * gain, pan);
    }
    amp = target;
  }
}

// One factor for all three formants keeps the vowel recognisable while changing the size of the
// speaker: "a" times 1.17 becomes about 854, 1275 and 2855 Hz.
Vowel Scaled(Vowel v, float k) { return {v.f1 * k, v.f2 * k, v.f3 * k}; }

// A person in the crowd: a man or a woman, with a pitch and formant scale.
struct Person {
  float pitch, formants;
};
Person RandomPerson(Noise& rng, float excitement) {
  bool woman = rng.Unit() < 0.3f;
  float base = woman ? rng.Range(190, 250) : rng.Range(95, 145);
  // An excitement of 0.5 lifts a 120 Hz voice to 180 Hz; the formants stay put, as shouting does
  // not change the size of the head.
  return {base * (1 + excitement), woman ? 1.17f : rng.Range(0.95f, 1.05f)};
}

// Chatter: phrases of short syllables with pauses between them.
std::vector<Syllable> Chatter(Noise& rng, float seconds, const Person& p, float level) {
  std::vector<Syllable> out;
  float t = rng.Range(0, 1.2f);
  while (t < seconds) {
    int count = rng.Int(3, 9);
    float phrasePitch = p.pitch * rng.Range(0.92f, 1.1f);
    for (int i = 0; i < count && t < seconds; ++i) {
      float len = rng.Range(0.09f, 0.28f);
      // Each syllable starts 1.5% of the phrase pitch lower than the one before, so the fifth of a
      // 120 Hz phrase starts near 113 Hz. The last one may run past the end, where RenderVoice
      // stops with the track.
      out.push_back({t, len, phrasePitch * (1 - 0.015f * float(i)), rng.Range(0.93f, 1.04f),
                     Scaled(kVowels[size_t(rng.Int(0, int(kVowels.size())))], p.formants), level * rng.Range(0.6f, 1)});
      t += len + rng.Range(0.0f, 0.05f);
    }
    t += rng.Range(0.3f, 1.4f);
  }
  return out;
}

// Noise for the thousands too far away to pick out, swelling slowly.
void AddWash(Track& out, Noise& rng, float lowHz, float highHz, float level, const std::vector<float>& envelope) {
  for (int ch = 0; ch < 2; ++ch) {
    // Each channel has its own filters and draws fresh noise, which makes the wash wide instead of
    // central. Two low-passes in a row give a steeper cut.
    Biquad hp = Biquad::HighPass(lowHz), lp = Biquad::LowPass(highHz), lp2 = Biquad::LowPass(highHz),
           body = Biquad::Peak(550, 0.8f, 5), presence = Biquad::Peak(1600, 1.2f, 3);
    std::vector<float>& dst = ch == 0 ? out.l : out.r;
    for (size_t i = 0; i < out.frames(); ++i) {
      float v = presence.Process(body.Process(lp2.Process(lp.Process(hp.Process(rng.Pink())))));
      // Frames beyond the end of the envelope play at full level.
      dst[i] += v * level * (i < envelope.size() ? envelope[i] : 1);
    }
  }
}

// Many hands clapping: short bursts of band-passed noise at a given rate.
void AddClaps(Track& out, Noise& rng, float from, float to, float perSecond, float level) {
  Biquad tone[2] = {Biquad::BandPass(1300, 1.4f), Biquad::BandPass(1100, 1.4f)};
  float env[2] = {0, 0};
  for (size_t i = Frames(from); i < std::min(out.frames(), Frames(to)); ++i) {
    for (int ch = 0; ch < 2; ++ch) {
      // A chance per frame that averages perSecond claps a second in each channel. A new clap
      // replaces the old level instead of adding to it, so dense clapping cannot build up.
      if (rng.Unit() < perSecond / kRate) env[ch] = rng.Range(0.3f, 1);
      env[ch] *= 0.9965f;  // ~6 ms
      float v = tone[ch].Process(rng.White()) * env[ch] * level;
      (ch == 0 ? out.l : out.r)[i] += v;
    }
  }
}

}  // namespace

eng::AudioClip MakeCrowdAmbience() {
  Noise rng(301);
  const float preroll = 1.0f, fade = 1.0f;
  // 1 + 9 + 1 = 11 s. The first second lets filters and reverb fill up and is cut off later; the
  // last gives the loop crossfade material to blend.
  const float total = preroll + kCrowdLoopSeconds + fade;
  Track mix(Frames(total));

  // The swell: slow, irregular breathing of the whole stand.
  std::vector<float> swell(mix.frames());
  Drift slow(rng, 2.7f), slower(rng, 6.1f);
  for (float& v : swell) v = 1 + 0.22f * slow.Next() + 0.12f * slower.Next();
  AddWash(mix, rng, 170, 2200, 0.4f, swell);

  // Voices get a track of their own because the wash in mix already carries the swell, and scaling
  // mix would apply it twice.
  Track voices(mix.frames());
  for (int v = 0; v < 12; ++v) {
    Person p = RandomPerson(rng, 0);
    VoiceStyle st{rng.Range(0.15f, 0.35f), rng.Range(-0.9f, 0.9f), rng.Range(1800, 3200)};
    RenderVoice(Chatter(rng, total, p, rng.Range(0.3f, 1)), st, voices, rng, 0.3f);
  }
  for (size_t i = 0; i < mix.frames(); ++i) {
    voices.l[i] *= swell[i];
    voices.r[i] *= swell[i];
  }
  mix.Mix(voices, 1);

  // A distant chant from one end: "o-e, o-e", clap clap clap, twice.
  Track chant(Frames(5.5f));
  for (int v = 0; v < 12; ++v) {
    float k = rng.Range(0.985f, 1.015f), fk = rng.Range(0.95f, 1.08f);
    std::vector<Syllable> s;
    for (int rep = 0; rep < 2; ++rep) {
      // The rounds start at 0.1 and 2.0 s. Each singer's small random offset keeps the group from
      // sounding like one voice.
      float t0 = 0.1f + float(rep) * 1.9f;
      auto j = [&] { return rng.Range(-0.025f, 0.025f); };
      s.push_back({t0 + j(), 0.28f, 196 * k, 1.01f, Scaled(kVowels[kO], fk), 1});
      s.push_back({t0 + 0.36f + j(), 0.42f, 165 * k, 0.98f, Scaled(kVowels[kE], fk), 0.9f});
    }
    RenderVoice(s, {0.2f, rng.Range(0.3f, 0.9f), 1800}, chant, rng, 0.3f);
  }
  for (int rep = 0; rep < 2; ++rep)
    for (int c = 0; c < 3; ++c) {
      // Claps of the first round fall at 1.05, 1.29 and 1.53 s, after the "e" has ended near 0.88
      // and before the next "o" at 2.0.
      float t0 = 0.1f + float(rep) * 1.9f + 0.95f + float(c) * 0.24f;
      AddClaps(chant, rng, t0, t0 + 0.05f, 2500, 0.25f);
    }
  Biquad far[2] = {Biquad::LowPass(2200), Biquad::LowPass(2200)};  // heard from across the pitch
  for (size_t i = 0; i < chant.frames(); ++i) {
    chant.l[i] = far[0].Process(chant.l[i]);
    chant.r[i] = far[1].Process(chant.r[i]);
  }
  Reverb(0.8f, 0.6f).Apply(chant, 0.9f);
  // Fading after the reverb brings its tail to silence before the track runs out.
  FadeEdges(chant, 0, 0.5f);
  // After the preroll is cut, the chant runs from 2.7 to 8.2 s, so it ends before the 9 s loop
  // point.
  mix.Mix(chant, 0.8f, Frames(preroll + 2.7f));

  Reverb(0.7f, 0.5f).Apply(mix, 0.4f);
  // Cut after the reverb, so the clip opens with echoes already sounding. Both channels must lose
  // the same number of frames.
  mix.l.erase(mix.l.begin(), mix.l.begin() + long(Frames(preroll)));
  mix.r.erase(mix.r.begin(), mix.r.begin() + long(Frames(preroll)));
  CrossfadeLoop(mix, Frames(kCrowdLoopSeconds));
  Normalize(mix, 0.5f);
  return StereoClip("BG_crowd", mix);
}

eng::AudioClip MakeGoalCheer() {
  Noise rng(302);
  const float length = 6.2f;
  Track mix(Frames(length));
  // Up over a second, held with swells, then easing off.
  std::vector<float> roar(mix.frames());
  Drift surge(rng, 0.9f);
  for (size_t i = 0; i < roar.size(); ++i) {
    float t = Seconds(i);
    // A slow start that steepens: at 0.5 s the roar is at about 0.33.
    float up = t < 1.0f ? std::pow(t, 1.6f) : 1;
    // The 1.2 s release starts at 5.0 s and so spans the rest of the 6.2 s clip.
    float down = t > 5.0f ? Gate(t - 5.0f, 0, 0, 1.2f) : 1;
    roar[i] = up * down * (1 + 0.12f * surge.Next());
  }
  AddWash(mix, rng, 220, 3600, 0.6f, roar);

  Track voices(mix.frames());
  for (int v = 0; v < 16; ++v) {
    Person p = RandomPerson(rng, rng.Range(0.5f, 0.9f));  // shouting: well above speaking pitch
    std::vector<Syllable> s;
    float t = rng.Range(0.05f, 0.45f);
    while (t < length - 0.6f) {
      float len = rng.Range(0.6f, 1.9f);
      // Listing kA twice makes it twice as likely as each of the others.
      constexpr VowelIndex shouts[] = {kA, kA, kO, kE, kAe};
      s.push_back({t, len, p.pitch * rng.Range(0.95f, 1.08f), rng.Range(0.92f, 1.06f),
                   Scaled(kVowels[shouts[rng.Int(0, 5)]], p.formants), rng.Range(0.6f, 1)});
      t += len + rng.Range(0.08f, 0.35f);
    }
    RenderVoice(s, {rng.Range(0.3f, 0.45f), rng.Range(-0.9f, 0.9f), rng.Range(3000, 5000)}, voices, rng, 0.55f);
  }
  for (size_t i = 0; i < mix.frames(); ++i) {
    voices.l[i] *= roar[i];
    voices.r[i] *= roar[i];
  }
  mix.Mix(voices, 1);

  // Fans whistling through their fingers: bright glides with a wobble.
  for (int w = 0; w < 5; ++w) {
    float start = rng.Range(0.9f, 4.3f), len = rng.Range(0.4f, 1.0f), base = rng.Range(2100, 3100);
    Pan pan(rng.Range(-0.8f, 0.8f));
    Osc o;
    for (size_t i = Frames(start); i < std::min(mix.frames(), Frames(start + len)); ++i) {
      float u = Seconds(i) - start;
      float arc = std::sin(kPi * u / len);
      // The whistle rises and falls back: a base of 2500 Hz goes from 2250 to 2600 and down again,
      // with a 1% wobble six times a second.
      float hz = base * (0.9f + 0.14f * arc) * (1 + 0.01f * std::sin(kTwoPi * 6 * u));
      mix.Add(i, 0.05f * o.Sine(hz) * Gate(u, 0.03f, len - 0.08f, 0.08f), pan);
    }
  }
  // Air horns: two reedy tones a third apart, in short blasts.
  for (float start : {1.2f, 2.5f, 2.95f, 3.9f}) {
    float len = rng.Range(0.35f, 0.8f);
    Pan pan(rng.Range(-0.7f, 0.7f));
    Osc a, b;
    Biquad reed = Biquad::BandPass(1100, 0.6f), soft = Biquad::LowPass(3000);
    // The extra 0.1 s leaves room for the 0.08 s release; stopping at len would cut it off with a
    // click.
    for (size_t i = Frames(start); i < std::min(mix.frames(), Frames(start + len + 0.1f)); ++i) {
      float u = Seconds(i) - start;
      float v = a.Saw(415) + 0.8f * b.Saw(523);
      mix.Add(i, 0.11f * soft.Process(reed.Process(v)) * Gate(u, 0.03f, len, 0.08f) * roar[i], pan);
    }
  }
  AddClaps(mix, rng, 1.4f, length - 0.8f, 90, 0.1f);

  Reverb(0.75f, 0.5f).Apply(mix, 0.5f);
  FadeEdges(mix, 0.01f, 0.3f);
  Normalize(mix, 0.85f);
  return StereoClip("goal", mix);
}

eng::AudioClip MakeDisappointment() {
  Noise rng(303);
  const float length = 2.8f;
  Track mix(Frames(length));
  std::vector<float> groan(mix.frames());
  // This curve shapes the wash alone; the voices below fade through their own syllables.
  for (size_t i = 0; i < groan.size(); ++i) groan[i] = Gate(Seconds(i), 0.18f, 0.5f, 1.6f);
  AddWash(mix, rng, 180, 1500, 0.4f, groan);

  Track voices(mix.frames());
  for (int v = 0; v < 18; ++v) {
    Person p = RandomPerson(rng, rng.Range(0.4f, 0.7f));
    float start = rng.Range(0.0f, 0.15f), len = rng.Range(1.1f, 1.8f);
    // One long syllable per person makes the groan. A voice at 180 Hz sinks to between 99 and 122
    // Hz, and starts within 0.15 s of each other let all the voices fall together.
    std::vector<Syllable> s = {{start, len, p.pitch, rng.Range(0.55f, 0.68f), Scaled(kVowels[rng.Unit() < 0.7f ? kO : kU], p.formants),
                                rng.Range(0.6f, 1)}};
    RenderVoice(s, {rng.Range(0.25f, 0.4f), rng.Range(-0.9f, 0.9f), rng.Range(2000, 3500)}, voices, rng, 0.6f);
  }
  mix.Mix(voices, 1);
  Reverb(0.7f, 0.5f).Apply(mix, 0.45f);
  FadeEdges(mix, 0.01f, 0.3f);
  Normalize(mix, 0.75f);
  return StereoClip("disappointment", mix);
}

}  // namespace game::sound
