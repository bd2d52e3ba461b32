/*
 * Keeps one interstitial ready and renews it from inside its own notifications. InitInterstitial
 * stores the unit id and starts the first load; a close, or a failure with retries left, then
 * builds a replacement from that id and loads it. interstitialShowed blocks another show until the
 * replacement is made, and interstitialStopped blocks shows once the retries are used up.
 */
#include "game/ads/AdWrapper.h"

#include "engine/core/Log.h"

namespace game {

namespace a = eng::ads::a;

eng::ads::AdRequest AdWrapper::Request() { return eng::ads::AdRequest().AddExtra("color_bg", "9B30FF"); }

void AdWrapper::InitInterstitial(const std::string& unitId) {
  if (interstitial) return;
  interstitialID = unitId;
  CreateInterstitial();
  interstitial->LoadAd(Request());
}

void AdWrapper::CreateInterstitial() {
  // The old ad may be the one whose notification is running, so it is parked in retired_ instead
  // of freed here; Tidy has to run outside those notifications.
  if (interstitial) {
    interstitial->Destroy();
    retired_.push_back(std::move(interstitial));
  }
  interstitial = std::make_unique<a::InterstitialAd>(interstitialID);
  a::InterstitialAd* ad = interstitial.get();
  ad->OnAdLoaded.Subscribe([] { eng::log::Info("Interstitial loaded"); });
  ad->OnAdFailedToLoad.Subscribe([this](const std::string& message) {
    eng::log::Info("Interstitial failed to load: {}", message);
    int before = interstitialFailedCounter++;
    // With before at 24 it still reloads, at 25 it stops. An opening resets the counter; a
    // successful load does not.
    if (before <= 24) {
      CreateInterstitial();
      interstitial->LoadAd(Request());
      interstitialShowed = false;
    } else {
      interstitialStopped = true;
    }
  });
  ad->OnAdOpening.Subscribe([this] {
    interstitialFailedCounter = 0;
    if (onOpened) onOpened();
  });
  ad->OnAdClosed.Subscribe([this] {
    CreateInterstitial();
    interstitial->LoadAd(Request());
    interstitialShowed = false;
    if (onClosed) onClosed();
  });
}

bool AdWrapper::ShowInterstitial() {
  if (interstitialShowed || interstitialStopped) {
    eng::log::Info("Interstitial already showed");
    return false;
  }
  if (!interstitial || !interstitial->IsLoaded()) {
    eng::log::Info("Interstitial is not ready yet.");
    return false;
  }
  interstitial->Show();
  interstitialShowed = true;
  return true;
}

void AdWrapper::Tidy() { retired_.clear(); }

}  // namespace game
