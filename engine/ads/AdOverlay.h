#pragma once
// A full-screen ad on screen: a persistent canvas over everything else, with
// the advertiser's panel, a countdown and the buttons the player uses.
//   - an interstitial (or app-open ad) counts down, then shows Close;
//   - a rewarded video plays for its length with a progress bar; Skip leaves
//     at once without the reward; at the end the reward is told and Close shows.
// Counts real time, so a paused game does not hold it. The backdrop catches
// every press, so nothing under the ad can be clicked or reached by the keys.
// Keys and controller: Escape or B presses Skip, or Close once it shows;
// Return, Space or A press Close once it has the focus.
// Buttons: "AdOverlay/Close", "AdOverlay/Skip".
#include "engine/ads/SimulatedAds.h"
#include "engine/core/Component.h"

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace eng::ads {

class AdOverlay : public Component {
 public:
  // Builds the overlay object (root "AdOverlay", kept across scene loads).
  static AdOverlay* Open(OverlayAd ad);

  const OverlayAd& ad() const { return ad_; }
  float elapsed() const { return elapsed_; }
  bool canClose() const { return canClose_; }
  bool watched() const { return watched_; }

  bool Close();  // false before the countdown has run out
  bool Skip();   // videos only; false for other ads

  void Update() override;

 private:
  void Finish(OverlayAd::Outcome outcome);
  OverlayAd ad_;
  float elapsed_ = 0;
  bool opened_ = false, canClose_ = false, watched_ = false, finished_ = false;
  ui::Button* close_ = nullptr;
  ui::Button* skip_ = nullptr;
  ui::Text* countdown_ = nullptr;
  ui::Image* progress_ = nullptr;
};

}  // namespace eng::ads
