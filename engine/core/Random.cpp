/*
 * Keeps two separate generators, one for the game and one for display choices, which share the
 * seeding and stepping code but no state. InitState seeds both from one number, and a static
 * object calls it with 0, so a run that never seeds still gets a fixed sequence.
 */
#include "engine/core/Random.h"

namespace eng::Random {
namespace {
// xoshiro128** seeded through splitmix64: small, fast and well distributed.
struct Gen {
  uint32_t s[4];
  uint64_t seed = 0;
} g, shown;  // the game's stream, and the stream of choices that only change what is shown

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
struct Init {
  Init() { InitState(0); }
} init;

void Seed(Gen& gen, uint64_t seed) {
  gen.seed = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  gen.s[0] = uint32_t(a);
  gen.s[1] = uint32_t(a >> 32);
  gen.s[2] = uint32_t(b);
  gen.s[3] = uint32_t(b >> 32);
  // An all-zero state would give zeros for ever, as the step only xors, shifts and rotates it.
  if (!(gen.s[0] | gen.s[1] | gen.s[2] | gen.s[3])) gen.s[0] = 1;
}

uint32_t Next(Gen& gen) {
  uint32_t* s = gen.s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int RangeOf(Gen& gen, int min, int max) {
  // An empty range takes no draw, so the stream stays where it was.
  if (max <= min) return min;
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Scales the draw by its top 32 bits: a draw of 0x80000000 with span 6 gives 3, so min + 3.
  return int(int64_t(min) + int64_t((uint64_t(Next(gen)) * span) >> 32));
}
}  // namespace

void InitState(uint64_t seed) {
  Seed(g, seed);
  Seed(shown, seed ^ 0x5EED5EED5EED5EEDull);
}

uint64_t Seed() { return g.seed; }

uint32_t NextU32() { return Next(g); }

float Value() { return float(double(NextU32()) / 4294967295.0); }

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) { return RangeOf(g, min, max); }

int ShownRange(int min, int max) { return RangeOf(shown, min, max); }

}  // namespace eng::Random
