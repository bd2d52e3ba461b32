#pragma once
// The first scene (build index 0): the consent panel on the first start, then
// the timed first loader that brings up the main menu. The ad manager is made
// here and lives on through every scene.
namespace game {

void BuildStartScene();

}  // namespace game
