#include "game/GameMain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void Install(eng::Engine& engine) {
  // Empty stages until the game's scenes arrive.
  const char* names[] = {"Start", "mainmenu", "GamePlay", "Penalty", "CutScene"};
  for (int i = 0; i < 5; ++i)
    engine.scenes.Add(i, names[i], [] {});
}

int FirstScene() { return 0; }

}  // namespace game
