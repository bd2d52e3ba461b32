#pragma once
// The referee's pea whistle: a bright tone near 2.8 kHz that the pea inside
// rattles about 30 times a second (a fast warble in loudness and pitch), over
// the breath rushing through it, heard in an open stadium.
#include "engine/audio/AudioClip.h"

namespace game::sound {

// One long blast (kick-off), two (half time), three with the last long (full time).
eng::AudioClip MakeWhistleStart();
eng::AudioClip MakeWhistleHalf();
eng::AudioClip MakeWhistleFull();

}  // namespace game::sound
