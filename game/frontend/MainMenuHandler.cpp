/*
 * Lifts locks and opens a panel from progress held in GameValues; locks are never shown again
 * here, so the scene must start with them visible.
 */
#include "game/frontend/MainMenuHandler.h"

#include "engine/core/GameObject.h"
#include "game/state/GameValues.h"

namespace game {

void MainMenuHandler::Start() {
  if (GameValues::PeneltyLevel > 1)
    for (eng::GameObject* g : FreeModeLock)
      if (g) g->SetActive(false);
  if (GameValues::PeneltyLevel > 2)
    for (eng::GameObject* g : TournamentLock)
      if (g) g->SetActive(false);
  if (GameValues::PeneltyNext) {
    if (ModePanal) ModePanal->SetActive(true);
    GameValues::PeneltyNext = false;
  }
}

}  // namespace game
