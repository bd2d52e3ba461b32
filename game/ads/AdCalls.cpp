/*
 * Each call fetches the live manager through AdManager::Instance() and forwards to it, so no
 * pointer is kept here that could outlive the object. Instance() returns null when it finds no
 * manager, which is why each result is tested before use.
 */
#include "game/ads/AdCalls.h"

#include "engine/ads/NetworkB.h"
#include "engine/core/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/ShareManager.h"
#include "game/scenes/AdsKit.h"

namespace game::adcalls {

void CreateAdManager() { BuildAdManager(); }  // a copy made while one lives removes itself

bool ShowAdsForTimeCheck() {
  AdManager* m = AdManager::Instance();
  return m && m->ShowAdsForTimeCheck();
}

void ShowSequence(int sequence) {
  if (AdManager* m = AdManager::Instance()) m->ShowSequence(sequence);
}
void ShowBanner() {
  if (AdManager* m = AdManager::Instance()) m->ShowBanner();
}
void HideBanner() {
  if (AdManager* m = AdManager::Instance()) m->HideBanner();
}
void ShowRectBanner() {
  if (AdManager* m = AdManager::Instance()) m->ShowAdmobBannerRectangle();
}
void HideRectBanner() {
  if (AdManager* m = AdManager::Instance()) m->HideAdmobBannerRectangle();
}
void ShowAppOpenAd() {
  if (AdManager* m = AdManager::Instance()) m->ShowAppOpenAd();
}

bool PointerOnAd() {
  AdManager* m = AdManager::Instance();
  return m && m->PointerOnAd();
}

bool AdOnScreen() {
  AdManager* m = AdManager::Instance();
  // adOnScreen holds the tag of the network whose ad is up and is empty otherwise.
  return m && !m->adOnScreen.empty();
}

// Goes straight to network B, so an answer given before a manager exists is still passed on.
void PassConsent(bool accepted) { eng::ads::b::SetMetaData("gdpr", "consent", accepted ? "true" : "false"); }

void OpenLink(const std::string& which) {
  AdManager* m = AdManager::Instance();
  if (!m) return;
  // Names must match exactly, in lower case; an unknown one opens nothing and is only logged.
  if (which == "rate") OpenGameLink(m->RateLink, "rate link");
  else if (which == "more") OpenGameLink(m->MoreLink, "more-games link");
  else if (which == "privacy") OpenGameLink(m->PrivacyLink, "privacy link");
  else eng::log::Warn("ads: no link called '{}'", which);
}

}  // namespace game::adcalls
