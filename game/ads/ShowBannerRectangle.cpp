/*
 * Requests the banner in Start and schedules ShowInter from there; both look the ad manager up
 * afresh and do nothing when Instance() returns null.
 */
#include "game/ads/ShowBannerRectangle.h"

#include "engine/core/Bindings.h"
#include "game/ads/AdManager.h"

namespace game {

void ShowBannerRectangle::Awake() {
  eng::bindings::Bind("ShowBannerRectangle.ShowInter", [this] { ShowInter(); }, this);
}

void ShowBannerRectangle::Start() {
  if (AdManager* m = AdManager::Instance()) m->ShowBanner();
  Invoke([this] { ShowInter(); }, 2, "ShowInter");
}

void ShowBannerRectangle::ShowInter() {
  if (AdManager* m = AdManager::Instance()) m->ShowSequence(0);
}

}  // namespace game
