#pragma once
// The one seeded generator behind every random draw in the game, so a headless
// run with the same seed and script plays out the same way. The distributions
// are our own (not <random>'s) so results do not change between standard libraries.
#include <cstdint>

namespace eng::Random {

void InitState(uint64_t seed);
uint64_t Seed();
// A float in [min, max], both ends included.
float Range(float min, float max);
// An integer in [min, max): the upper end is excluded (min when max <= min).
int Range(int min, int max);
// A float in [0, 1].
float Value();
uint32_t NextU32();

// As Range(int, int), from a second stream seeded with the first, for choices
// that only change what is shown (which house-ad picture a menu shows):
// drawing them never shifts the game's own draws, so a seeded run plays the
// same whatever pictures its screens picked.
int ShownRange(int min, int max);

}  // namespace eng::Random
