#pragma once
// The contents of the career screens of the main menu: the tournament, its
// match screen, the challenge list, the shop, and the kit and ball item rows.
// The menu scene makes each screen (its layer, heading and back button) and
// calls the builder here to fill it, so the career's items can change without
// touching the rest of the menu.
namespace eng {
class Transform;
}

namespace game {

class MainManager;

namespace menu {

void TournamentContent(eng::Transform* screen, MainManager* m);
void TournamentMatchContent(eng::Transform* screen, MainManager* m);
void ChallengeContent(eng::Transform* screen, MainManager* m);
void ShopContent(eng::Transform* screen, MainManager* m);
// A row of kit cards (the kit screen) and of ball cards (the ball screen).
// `perRow` cards to a line, centred on the row.
void KitItems(eng::Transform* row, MainManager* m, int perRow = 5);
void BallItems(eng::Transform* row, MainManager* m, int perRow = 5);
// The player's profile: a badge on `mainScreen` (picture, flag, name) that
// opens the profile panel, and the panel itself on `root`.
void Profile(eng::Transform* root, eng::Transform* mainScreen);

}  // namespace menu
}  // namespace game
