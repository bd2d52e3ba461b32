#pragma once
// The main menu's screens as stage pieces, one builder each. Every builder
// makes its screen under `root`, hidden unless said, and hands the widgets the
// controller needs to `m`. The menu scene (MenuScene.cpp) calls them in
// drawing order. The career screens' contents are in MenuCareerScreens.h.
namespace eng {
class GameObject;
class Transform;
}

namespace game {

class MainManager;
class Popup;

namespace menu {

void TopBar(eng::Transform* root, MainManager* m);
void MainScreen(eng::Transform* root, MainManager* m);
void ModeScreen(eng::Transform* root, MainManager* m);
void TeamScreen(eng::Transform* root, MainManager* m);
void UpgradeScreen(eng::Transform* root, MainManager* m);
void MatchViewScreen(eng::Transform* root, MainManager* m);
void FormationScreen(eng::Transform* root, MainManager* m);
void KitScreen(eng::Transform* root, MainManager* m);
void BallScreen(eng::Transform* root, MainManager* m);
void SettingsScreen(eng::Transform* root, MainManager* m);
void StatsScreen(eng::Transform* root, MainManager* m);
// Dialogs and the exit toast, over every screen.
Popup* Popups(eng::Transform* root);
void ExitToast(eng::Transform* root, eng::GameObject* screen);

}  // namespace menu
}  // namespace game
