#pragma once
// The older menu's stages: its start screen ("LegacyStart") and the one-screen
// menu, opened on its own panel by each of its scene names ("LegacyMenu",
// "Quickplay", "tounament_1", "tounament_2", "setting"). No other screen of
// the game leads here; they are reached by scene name only.
namespace game {

void BuildLegacyStartScene();
void BuildLegacyMenuScene();  // the menu as it decides at start
void BuildLegacyQuickplayScene();
void BuildLegacyTournament1Scene();
void BuildLegacyTournament2Scene();
void BuildLegacySettingScene();

}  // namespace game
