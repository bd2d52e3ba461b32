#pragma once
// The pre-match cut-scene ("CutScene", build index 4): the camera flies over
// the stadium towards the two teams lined up at the halfway line while a
// banner names both sides; then its loading screen takes the player into the
// match.
namespace game {

void BuildCutSceneStage();

}  // namespace game
