#pragma once
// AdWrapper: owns network A's interstitial and the three banner views for the
// ad manager. The interstitial is created and loaded on first use, replaced
// after every close, and reloaded at once after a failed load, up to 25 times
// in a row; the 26th failure in a row gives it up for the run. Every request
// it builds carries "color_bg" = "9B30FF".
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/NetworkA.h"

namespace game {

class AdWrapper {
 public:
  static eng::ads::AdRequest Request();  // with the extra

  std::unique_ptr<eng::ads::a::InterstitialAd> interstitial;
  bool interstitialShowed = false;
  bool interstitialStopped = false;
  int interstitialFailedCounter = 0;
  std::string interstitialID;

  std::unique_ptr<eng::ads::a::BannerView> bannerView, bannerView02, bannerViewRectangle;

  // Told when the interstitial appears and when it is closed.
  std::function<void()> onOpened, onClosed;

  // Creates and loads the interstitial the first time.
  void InitInterstitial(const std::string& unitId);
  // True when it was put on screen.
  bool ShowInterstitial();
  // Drops objects replaced inside their own notifications (call once a frame).
  void Tidy();

 private:
  void CreateInterstitial();
  std::vector<std::unique_ptr<eng::ads::a::InterstitialAd>> retired_;
};

}  // namespace game
