#pragma once
// The game's music, played by a small band synthesised note by note: drums
// (kick, snare, hats, crash), bass, chord stabs, a pad, a lead and brass.
// The menu loops are rendered with their ringing tails folded back onto the
// start, so they repeat without a seam.
#include "engine/audio/AudioClip.h"

namespace game::sound {

constexpr float kMenuLoopSeconds = 16;  // 8 bars at 120 beats a minute
constexpr float kFastLoopSeconds = 8;   // 6 bars at 180 beats a minute

eng::AudioClip MakeMenuMusic();  // C G Am F, bouncy
eng::AudioClip MakeMenuFast();   // Am F C G F E, driving, for the shop and upgrade screens
eng::AudioClip MakeWinJingle();  // a major fanfare, about 2 s
eng::AudioClip MakeLoseJingle(); // a falling minor phrase, about 2 s
// The penalty shoot-out's goal signals: a brass "ta-daa", and a brighter one
// with chimes for a goal in a corner or under the bar.
eng::AudioClip MakeGoalSignal();
eng::AudioClip MakeGoalSignalExtra();

}  // namespace game::sound
