/*
 * Renders the music as sums of synthesised notes. Band holds the instruments, each adding into one
 * shared stereo track, so notes overlap freely. RenderLoop drives Band from a grid of sixteenths
 * for the two menu loops, while the jingles and signals place their notes by hand. The drums draw
 * from one noise stream, so adding or moving a drum call changes the noise of those after it.
 * Reverb comes before normalising throughout, and loops are folded in between.
 */
#include "game/assets/sound/Music.h"

#include <array>
#include <vector>

#include "game/assets/sound/Synth.h"

namespace game::sound {
namespace {

// ---------------------------------------------------------------------------
// The band: each call adds one note to a track at a time in seconds.
// ---------------------------------------------------------------------------

class Band {
 public:
  Band(Track& out, uint64_t seed) : out_(out), rng_(seed) {}

  // The pitch drops from 140 Hz towards 45 Hz with a 35 ms time constant. The oscillator
  // accumulates phase, so the sweep stays continuous. A 3 ms burst of high-passed noise gives the
  // beater's click.
  void Kick(float at, float vel) {
    Osc o;
    Biquad click = Biquad::HighPass(2500);
    const Pan p(0);
    for (size_t i = 0; i < Frames(0.45f); ++i) {
      float t = Seconds(i);
      float v = o.Sine(45 + 95 * ExpDecay(t, 0.035f)) * Strike(t, 0.002f, 0.16f) +
                0.3f * click.Process(rng_.White()) * ExpDecay(t, 0.003f);
      out_.Add(Frames(at) + i, v * vel * 0.9f, p);
    }
  }

  void Snare(float at, float vel) {
    Osc o;
    Biquad body = Biquad::BandPass(1900, 0.7f), sizzle = Biquad::HighPass(5000);
    const Pan p(0.08f);
    for (size_t i = 0; i < Frames(0.35f); ++i) {
      float t = Seconds(i);
      // One noise sample feeds both filters, so body and sizzle come from the same burst and the
      // stream advances once per frame.
      float w = rng_.White();
      float v = 0.45f * o.Sine(185 + 40 * ExpDecay(t, 0.01f)) * Strike(t, 0.001f, 0.05f) +
                0.9f * body.Process(w) * Strike(t, 0.001f, 0.09f) + 0.35f * sizzle.Process(w) * Strike(t, 0.001f, 0.13f);
      out_.Add(Frames(at) + i, v * vel * 0.8f, p);
    }
  }

  void Hat(float at, float vel, bool open) {
    Biquad hp = Biquad::HighPass(7500), shine = Biquad::Peak(10000, 1, 4);
    const Pan p(0.3f);
    float tau = open ? 0.12f : 0.022f;
    // Six time constants take the decay to about 0.25% of its peak: 0.72 s for an open hat, 0.13 s
    // for a closed one.
    for (size_t i = 0; i < Frames(tau * 6); ++i) {
      float v = shine.Process(hp.Process(rng_.White())) * Strike(Seconds(i), 0.0005f, tau);
      out_.Add(Frames(at) + i, v * vel * 0.3f, p);
    }
  }

  void Crash(float at, float vel) {
    Biquad hp = Biquad::HighPass(4500), ring = Biquad::BandPass(6500, 2);
    const Pan p(-0.3f);
    for (size_t i = 0; i < Frames(2.0f); ++i) {
      float w = rng_.White();
      float v = (hp.Process(w) + 0.8f * ring.Process(w)) * Strike(Seconds(i), 0.001f, 0.55f);
      out_.Add(Frames(at) + i, v * vel * 0.28f, p);
    }
  }

  void Bass(float at, float len, float note, float vel) {
    Osc a, sub;
    Biquad lp;
    float hz = MidiHz(note);
    const Pan p(0);
    for (size_t i = 0; i < Frames(len + 0.08f); ++i) {
      float t = Seconds(i);
      // The cutoff falls from 1520 Hz towards 220 Hz, giving a pluck. Coefficients are refreshed
      // every 16 frames, starting with frame 0, so the filter is never run unset. The sine below
      // bypasses it and keeps the fundamental full after it closes.
      if ((i & 15) == 0) lp.SetLowPass(220 + 1300 * ExpDecay(t, 0.07f), 1.4f);
      float v = lp.Process(a.Saw(hz)) + 0.6f * sub.Sine(hz);
      out_.Add(Frames(at) + i, v * Gate(t, 0.004f, len, 0.06f) * vel * 0.55f, p);
    }
  }

  // A bright, short chord note: two detuned saws through a closing filter.
  void Stab(float at, float len, float note, float vel, float pan) {
    Osc a, b;
    Biquad lp;
    float hz = MidiHz(note);
    const Pan p(pan);
    for (size_t i = 0; i < Frames(len + 0.1f); ++i) {
      float t = Seconds(i);
      if ((i & 15) == 0) lp.SetLowPass(700 + 3800 * ExpDecay(t, 0.07f), 0.9f);
      // The saws sit about 8 cents either side of the note. At 440 Hz that is roughly 442 and 438
      // Hz, a slow beat of about 4 Hz.
      float v = lp.Process(a.Saw(hz * 1.0046f) + b.Saw(hz * 0.9954f));
      // Strike makes the note die away even while it is held, and Gate only ends it. An attack of
      // 0 is fine here, as Gate then skips the division by it.
      out_.Add(Frames(at) + i, v * Strike(t, 0.003f, 0.2f) * Gate(t, 0, len, 0.08f) * vel * 0.16f, p);
    }
  }

  void Pad(float at, float len, float note, float vel, float pan) {
    Osc a, b, c;
    Biquad lp = Biquad::LowPass(1100, 0.7f);
    float hz = MidiHz(note);
    const Pan p(pan);
    // The length counts from the start of the note, so it includes the 0.25 s rise. The extra 0.4
    // s leaves room for the 0.35 s release.
    for (size_t i = 0; i < Frames(len + 0.4f); ++i) {
      float t = Seconds(i);
      float v = lp.Process(a.Saw(hz) + b.Saw(hz * 1.006f) + c.Saw(hz * 0.994f));
      out_.Add(Frames(at) + i, v * Gate(t, 0.25f, len, 0.35f) * vel * 0.05f, p);
    }
  }

  // The tune: a hollow pulse with a touch of saw and a late vibrato.
  void Lead(float at, float len, float note, float vel, float pan, float width = 0.3f) {
    Osc a, b, vib;
    Biquad lp = Biquad::LowPass(3200, 0.8f);
    float hz = MidiHz(note);
    const Pan p(pan);
    for (size_t i = 0; i < Frames(len + 0.1f); ++i) {
      float t = Seconds(i);
      // Vibrato is absent for 0.15 s and reaches its full 0.5% at 0.35 s, so short notes stay
      // nearly straight. A half-beat note at 120 beats a minute lasts 0.23 s and gets to 0.2%.
      float depth = 0.005f * std::clamp((t - 0.15f) / 0.2f, 0.0f, 1.0f);
      float f = hz * (1 + depth * vib.Sine(5.5f));
      float env = Gate(t, 0.008f, len, 0.07f) * (0.75f + 0.25f * ExpDecay(t, 0.1f));
      float v = lp.Process(a.Pulse(f, width) + 0.3f * b.Saw(f));
      out_.Add(Frames(at) + i, v * env * vel * 0.22f, p);
    }
  }

  // Brass: three saws whose filter opens with the breath, a blare at the attack.
  void Brass(float at, float len, float note, float vel, float pan, float bend = 0) {
    Osc a, b, c, vib;
    Biquad lp;
    float hz = MidiHz(note);
    const Pan p(pan);
    for (size_t i = 0; i < Frames(len + 0.15f); ++i) {
      float t = Seconds(i);
      float env = Gate(t, 0.035f, len, 0.12f);
      float blare = 1 + 0.35f * ExpDecay(t, 0.06f);
      // The cutoff follows the envelope and the velocity, so softer notes are also duller. Once
      // the blare has gone, a held note settles at 3500 Hz for velocity 1 and 2540 Hz for 0.7.
      if ((i & 15) == 0) lp.SetLowPass(300 + 3200 * env * blare * vel, 1.1f);
      float depth = 0.006f * std::clamp((t - 0.2f) / 0.25f, 0.0f, 1.0f);
      // The bend is in semitones, reached linearly over the note. The clamp holds the final pitch
      // through the release, and the lower bound on the length avoids dividing by zero.
      float f = hz * std::exp2(bend * std::clamp(t / std::max(len, 0.01f), 0.0f, 1.0f) / 12) * (1 + depth * vib.Sine(5));
      float v = lp.Process(a.Saw(f) + b.Saw(f * 1.004f) + c.Saw(f * 0.996f));
      out_.Add(Frames(at) + i, v * env * vel * 0.12f, p);
    }
  }

 private:
  // Held by reference, so the track must outlive the band.
  Track& out_;
  Noise rng_;
};

// Pitches are MIDI note numbers. The pad reuses the stab voicing an octave lower.
struct Chord {
  float root;                 // bass note
  std::array<float, 3> stab;  // mid voicing
};

// A groove: chords one per bar, drums, bass, stabs, pad and the melody.
struct Groove {
  // The tempo and the number of bars must fill the loop length given to RenderLoop exactly: 8 bars
  // * 240 / 120 = 16 s.
  float bpm;
  std::vector<Chord> bars;
  bool fourOnTheFloor;
};

// Start and length in beats counted from the top of the loop, then a MIDI note number.
struct Melody {
  float beat, beats, note;
};

// Plays the groove bar by bar, lays the tune over it, then wraps the ringing end onto the start.
// The result is exactly loopSeconds long, so a length that doesn't match the bars would put the
// repeat off the beat.
Track RenderLoop(const Groove& g, const std::vector<Melody>& tune, float loopSeconds, uint64_t seed, float leadWidth) {
  const float beat = 60 / g.bpm, step = beat / 4;
  Track out(Frames(loopSeconds + 2));  // room for the last notes and the reverb to ring out
  Band band(out, seed);
  const int bars = int(g.bars.size());
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& c = g.bars[size_t(bar)];
    const float t0 = float(bar) * 16 * step;
    const bool last = bar == bars - 1;
    // The driving groove crashes only at the top of the loop. The bouncy one does so again
    // halfway, at bar 4 of 8.
    if (bar == 0 || (!g.fourOnTheFloor && bar == bars / 2)) band.Crash(t0, 0.9f);
    for (int s = 0; s < 16; ++s) {
      float t = t0 + float(s) * step;
      bool kick = g.fourOnTheFloor ? s % 4 == 0 : (s == 0 || s == 8 || s == 10);
      if (kick) band.Kick(t, s == 0 ? 1 : 0.85f);
      if (s == 4 || s == 12) band.Snare(t, 1);
      // Three extra snares on steps 13 to 15 grow from 0.65 through 0.8 to 0.95 and lead into the
      // repeat.
      if (last && s >= 13) band.Snare(t, 0.5f + 0.15f * float(s - 12));  // the fill into the top
      if (s % 2 == 0) {
        // The driving groove opens the hat on every off-beat, the bouncy one only near the end of
        // each fourth bar.
        bool open = g.fourOnTheFloor ? s % 4 == 2 : (s == 14 && bar % 4 == 3);
        band.Hat(t, s % 4 == 2 ? 0.9f : 0.6f, open);
      } else if (!g.fourOnTheFloor && s == 15) {
        band.Hat(t, 0.35f, false);
      }
    }
    // Bass in eighths: the root with octave jumps.
    static constexpr float kBounce[] = {0, 0, 12, 0, 0, 0, 12, 7};
    static constexpr float kDrive[] = {0, 12, 0, 12, 0, 12, 0, 12};
    // Each note is held for 1.6 of its 2 steps, and the release covers the join to the next.
    for (int e = 0; e < 8; ++e)
      band.Bass(t0 + float(e) * 2 * step, step * 1.6f, c.root + (g.fourOnTheFloor ? kDrive : kBounce)[e], e % 2 ? 0.8f : 1);
    // Stabs on the off-beats, the pad under the whole bar.
    for (int off : {2, 6, 10, 14})
      for (int n = 0; n < 3; ++n) band.Stab(t0 + float(off) * step, step * 1.4f, c.stab[size_t(n)], 1, -0.45f + 0.45f * float(n));
    // At 120 beats a minute the pad holds to 1.8 s of a 2 s bar and fades until 2.15 s, under the
    // rise of the next chord. Its voices are panned in the opposite order to the stabs.
    for (int n = 0; n < 3; ++n) band.Pad(t0, 16 * step - 0.2f, c.stab[size_t(n)] - 12, 1, 0.5f - 0.5f * float(n));
  }
  // Holding 92% of the written length starts the release before the next note, so repeated pitches
  // are heard as separate.
  for (const Melody& m : tune) band.Lead(m.beat * beat, m.beats * beat * 0.92f, m.note, 1, 0.1f, leadWidth);

  // The reverb has to run before the fold, so that its tail wraps onto the start too. The other
  // way round, each pass would begin dry.
  Reverb(0.55f, 0.5f).Apply(out, 0.3f);
  FoldLoop(out, Frames(loopSeconds));
  return out;
}

}  // namespace

eng::AudioClip MakeMenuMusic() {
  // The voicings are inversions lying close together, so the inner notes move only a few semitones
  // between chords.
  const Chord C{36, {60, 64, 67}}, G{43, {59, 62, 67}}, Am{45, {60, 64, 69}}, F{41, {60, 65, 69}};
  Groove g{120, {C, G, Am, F, C, G, Am, F}, false};
  // Two four-bar phrases, the second reaching higher and turning back home.
  std::vector<Melody> tune = {
      {0, 1, 76},    {1, 0.5f, 79},  {1.5f, 0.5f, 76}, {2, 1, 74},     {3, 1, 72},                                     // C
      {4, 0.5f, 74}, {4.5f, 0.5f, 76}, {5, 1, 74},     {6, 1, 71},     {7, 1, 67},                                     // G
      {8, 0.5f, 69}, {8.5f, 0.5f, 72}, {9, 1, 76},     {10, 1.5f, 81}, {11.5f, 0.5f, 79},                              // Am
      {12, 1, 77},   {13, 0.5f, 76}, {13.5f, 0.5f, 74}, {14, 2, 72},                                                   // F
      {16, 1, 76},   {17, 0.5f, 79}, {17.5f, 0.5f, 76}, {18, 1, 74},   {19, 1, 72},                                    // C
      {20, 0.5f, 74}, {20.5f, 0.5f, 76}, {21, 1, 79},  {22, 1, 83},    {23, 0.5f, 81}, {23.5f, 0.5f, 79},              // G
      {24, 1, 81},   {25, 1, 76},    {26, 1, 72},      {27, 1, 76},                                                    // Am
      {28, 1, 77},   {29, 1, 81},    {30, 2, 79},                                                                      // F
  };
  Track t = RenderLoop(g, tune, kMenuLoopSeconds, 501, 0.3f);
  // Normalised after the fold, which can raise the peak. There is no edge fade, since it would
  // leave a dip at every repeat.
  Normalize(t, 0.7f);
  return StereoClip("menu_music", t);
}

eng::AudioClip MakeMenuFast() {
  const Chord Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, C{48, {55, 60, 64}}, G{43, {55, 59, 62}}, E{40, {56, 59, 64}};
  Groove g{180, {Am, F, C, G, F, E}, true};
  // An arpeggio riff through each chord an octave up.
  const std::array<float, 4> tones[] = {{69, 72, 76, 81}, {69, 72, 77, 81}, {67, 72, 76, 79},
                                        {67, 71, 74, 79}, {69, 72, 77, 81}, {68, 71, 76, 80}};
  // Indexes into the four chord tones, up and back down: the first bar plays 69 72 76 81 76 72 69
  // 72.
  static constexpr int kShape[] = {0, 1, 2, 3, 2, 1, 0, 1};
  std::vector<Melody> tune;
  // The rows of tones must follow the order of the groove's bars, one row for each.
  for (int bar = 0; bar < 6; ++bar)
    for (int e = 0; e < 8; ++e) tune.push_back({float(bar * 4) + 0.5f * float(e), 0.45f, tones[bar][size_t(kShape[e])]});
  Track t = RenderLoop(g, tune, kFastLoopSeconds, 502, 0.5f);
  Normalize(t, 0.7f);
  return StereoClip("menu_fast", t);
}

eng::AudioClip MakeWinJingle() {
  Track t(Frames(2.4f));
  Band band(t, 503);
  struct N {
    float at, len, note;
  };
  // Ta-ta-ta taaa, ta TAAA: up the C major chord to the top C.
  for (N n : {N{0.0f, 0.1f, 67}, N{0.12f, 0.1f, 72}, N{0.24f, 0.1f, 76}, N{0.36f, 0.34f, 79}, N{0.74f, 0.11f, 76},
              N{0.88f, 1.0f, 84}})
    band.Brass(n.at, n.len, n.note, 1, 0.1f);
  // The note number modulo 5 spreads the chord: 60 goes to -0.5, 64 to 0.5, and 67 and 72 to the
  // centre.
  for (float note : {60.0f, 64.0f, 67.0f, 72.0f}) band.Brass(0.88f, 1.0f, note, 0.8f, -0.5f + float(int(note) % 5) * 0.25f);
  band.Bass(0.88f, 1.0f, 36, 1);
  // A roll from 0.38 s to 0.83 s, rising from 0.3 to 0.75 and stopping just ahead of the final
  // chord at 0.88 s.
  for (int r = 0; r < 10; ++r) band.Snare(0.38f + 0.05f * float(r), 0.3f + 0.05f * float(r));
  band.Kick(0.36f, 0.8f);
  band.Kick(0.88f, 1);
  band.Crash(0.88f, 1);
  Reverb(0.6f, 0.5f).Apply(t, 0.35f);
  Normalize(t, 0.75f);
  FadeEdges(t, 0, 0.2f);
  return StereoClip("win", t);
}

eng::AudioClip MakeLoseJingle() {
  Track t(Frames(2.5f));
  Band band(t, 504);
  // Down the C minor chord, the last note sagging.
  const float notes[] = {72, 70, 67, 63};
  for (int k = 0; k < 4; ++k) band.Brass(0.32f * float(k), 0.28f, notes[k], 0.7f, 0.1f);
  // The bend of -0.6 semitones slides this C from about 262 Hz to 253 Hz.
  band.Brass(1.28f, 0.85f, 60, 0.75f, 0.1f, -0.6f);
  for (float note : {48.0f, 51.0f, 55.0f}) band.Pad(1.28f, 0.8f, note, 3, -0.4f + 0.4f * float(int(note) % 3));
  band.Bass(1.28f, 0.8f, 36, 0.8f);
  band.Kick(1.28f, 0.6f);
  Reverb(0.65f, 0.5f).Apply(t, 0.4f);
  Normalize(t, 0.7f);
  FadeEdges(t, 0, 0.25f);
  return StereoClip("lose", t);
}

eng::AudioClip MakeGoalSignal() {
  Track t(Frames(1.1f));
  Band band(t, 505);
  band.Brass(0.0f, 0.12f, 67, 0.9f, 0);
  // The pan comes from the pitch: 72 lands at -0.5, 76 in the centre and 79 at 0.375.
  for (float note : {72.0f, 76.0f, 79.0f}) band.Brass(0.15f, 0.45f, note, 0.9f, (note - 76) / 8);
  band.Kick(0.15f, 0.7f);
  Reverb(0.55f, 0.5f).Apply(t, 0.3f);
  Normalize(t, 0.7f);
  FadeEdges(t, 0, 0.15f);
  return StereoClip("ball_hit_goal_signal", t);
}

eng::AudioClip MakeGoalSignalExtra() {
  Track t(Frames(1.6f));
  Band band(t, 506);
  const float run[] = {67, 72, 76};
  for (int k = 0; k < 3; ++k) band.Brass(0.1f * float(k), 0.09f, run[k], 0.9f, 0);
  for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) band.Brass(0.32f, 0.7f, note, 1, (note - 78) / 10);
  // The lead climbs in steps of four semitones, 84 88 92 96 100 104, one every 60 ms over the held
  // chord.
  for (int k = 0; k < 6; ++k) band.Lead(0.32f + 0.06f * float(k), 0.08f, 84 + float(k % 3) * 4 + float(k / 3) * 12, 0.5f, 0.4f);
  band.Kick(0.32f, 0.8f);
  band.Crash(0.32f, 0.8f);
  Reverb(0.6f, 0.5f).Apply(t, 0.35f);
  Normalize(t, 0.75f);
  FadeEdges(t, 0, 0.2f);
  return StereoClip("ball_hit_goal_extra_signal", t);
}

}  // namespace game::sound
