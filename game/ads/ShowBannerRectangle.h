#pragma once
// ShowBannerRectangle: when its scene starts, shows the main banner, then 2 s
// later (game time) asks for an interstitial from sequence 0, with no
// release-date gate. ShowInter is bound as "ShowBannerRectangle.ShowInter".
#include "engine/core/Component.h"

namespace game {

class ShowBannerRectangle : public eng::Component {
 public:
  void Awake() override;
  void Start() override;
  void ShowInter();
};

}  // namespace game
