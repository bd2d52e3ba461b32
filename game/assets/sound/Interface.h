#pragma once
// The menus' sounds: a button click, the chime of a dialog opening and the
// sparkle of something unlocked.
#include "engine/audio/AudioClip.h"

namespace game::sound {

eng::AudioClip MakeClick();
eng::AudioClip MakeDialog();  // a soft two-note chime
eng::AudioClip MakeUnlock();  // a rising, glittering arpeggio

}  // namespace game::sound
