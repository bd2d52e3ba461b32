/*
 * Calls ShowBanner from Start, skipping it when AdManager::Instance() returns null.
 */
#include "game/ads/ShowBanner0.h"

#include "game/ads/AdManager.h"

namespace game {

void ShowBanner0::Start() {
  if (AdManager* m = AdManager::Instance()) m->ShowBanner();
}

}  // namespace game
