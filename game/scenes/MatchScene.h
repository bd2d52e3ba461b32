#pragma once
// The match scene ("GamePlay", build index 2): the pitch and stadium, both
// teams in a 4-4-2, the keepers, the referee, the ball, every trigger volume
// and marker, the cameras, the replay rig, the sound and the screens.

namespace game {

void BuildMatchScene();

}  // namespace game
