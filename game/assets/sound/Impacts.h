#pragma once
// The ball's sounds on the pitch: boot on ball (shot, kick, pass), the
// keeper's gloves, the woodwork, the net and the defensive wall.
#include "engine/audio/AudioClip.h"

namespace game::sound {

eng::AudioClip MakeShoot();  // a full-blooded strike: deep thump, sharp click, air
eng::AudioClip MakeKick();
eng::AudioClip MakePass();   // a side-foot: softer and shorter
eng::AudioClip MakeCatch();  // a muffled slap into the gloves
eng::AudioClip MakePost();   // a metal post ringing with inharmonic partials
eng::AudioClip MakeNet();    // the net swishing and rustling
eng::AudioClip MakeWall();   // a dull thud against bodies

}  // namespace game::sound
