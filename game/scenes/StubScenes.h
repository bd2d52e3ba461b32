#pragma once
// Small stages for the scenes the game does not have yet: the first scene
// (opens a quick match), the main menu (a way back into a new match) and the
// pre-match cut-scene (goes on to the match).

namespace game {

void BuildStartScene();
void BuildMenuStage();
void BuildCutSceneStage();
void BuildPenaltyStage();
// What the main menu's quick-match button does: a new match against a drawn opponent.
void StartQuickMatch();

}  // namespace game
