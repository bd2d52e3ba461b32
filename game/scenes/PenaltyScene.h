#pragma once
// The penalty shoot-out scene ("Penalty", build index 3): a stadium around one
// goal on the origin, the spot, the ball with every shop ball look, the
// kicker and the keeper with its hidden reference copy, the judge's points
// and areas, the cameras, the level layouts, the wall pool, the sound and the
// screens (score bar, keeper buttons, pause and result windows).

namespace game {

void BuildPenaltyScene();

}  // namespace game
