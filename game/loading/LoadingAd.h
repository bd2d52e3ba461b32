#pragma once
// LoadingAd: an in-scene overlay that only shows ads. Each time it is
// enabled it asks for the rectangle banner and (past the release date) the
// interstitial sequence, fills its bar over 8 s, then hides the banner and
// itself.
#include "game/loading/TimedLoader.h"

namespace game {

class LoadingAd : public TimedLoader {
 public:
  int shown = 0;  // how many times the overlay has run
  void OnEnable() override;
  const char* StateName() const override { return "LoadingAd"; }

 private:
  eng::Routine Close();
};

}  // namespace game
