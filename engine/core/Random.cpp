/*
 * Holds one generator state shared by all draws, so each draw shifts what later callers get.
 * NextU32 advances it, and the float and integer ranges are derived from its output.
 */
#include "engine/core/Random.h"

namespace eng::Random {
namespace {
// xoshiro128** seeded through splitmix64: small, fast and well distributed.
struct Gen {
  uint32_t s[4];
  uint64_t seed = 0;
} g;

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
// Seeds with 0 at start-up, so draws work before InitState is called.
struct Init {
  Init() { InitState(0); }
} init;
}  // namespace

void InitState(uint64_t seed) {
  g.seed = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  g.s[0] = uint32_t(a);
  g.s[1] = uint32_t(a >> 32);
  g.s[2] = uint32_t(b);
  g.s[3] = uint32_t(b >> 32);
  // An all-zero state would produce zeros forever.
  if (!(g.s[0] | g.s[1] | g.s[2] | g.s[3])) g.s[0] = 1;
}

uint64_t Seed() { return g.seed; }

uint32_t NextU32() {
  uint32_t* s = g.s;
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

float Value() { return float(double(NextU32()) / 4294967295.0); }

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) {
  // An empty range returns without a draw, leaving the sequence unmoved.
  if (max <= min) return min;
  uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Multiply and shift scales the draw: for Range(1, 7), a draw of 2147483648 gives 1 + 3 = 4.
  return int(int64_t(min) + int64_t((uint64_t(NextU32()) * span) >> 32));
}

}  // namespace eng::Random
