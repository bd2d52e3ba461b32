#pragma once
// A small stage for the scene the game does not have yet: the penalty
// shoot-out (a way back to the menu).

namespace game {

void BuildPenaltyStage();

}  // namespace game
