#pragma once
// The crowd: the murmuring ambience of a full stadium (a seamless loop with
// slow swells and a distant chant), the roar of a goal, and the groan of a
// near miss. Voices are buzzing sources shaped by moving vowel formants,
// spoken in random syllables, over band-passed noise for the many too far
// away to pick out.
#include "engine/audio/AudioClip.h"

namespace game::sound {

constexpr float kCrowdLoopSeconds = 9;

eng::AudioClip MakeCrowdAmbience();   // loops seamlessly every kCrowdLoopSeconds
eng::AudioClip MakeGoalCheer();       // swells over a second, holds about 4.5 s, with whistles and horns
eng::AudioClip MakeDisappointment();  // a falling "ohhh"

}  // namespace game::sound
