#pragma once
// The main menu scene (build index 1, "mainmenu"): the stadium backdrop and
// the kit preview figure in 3D, and over them every menu screen, the dialogs,
// the loading overlay and the exit toast, with the MainManager that runs them.
namespace game {

void BuildMainMenu();

}  // namespace game
