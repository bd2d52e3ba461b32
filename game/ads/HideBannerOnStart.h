#pragma once
// HideBannerOnStart: hides the main banner when its scene starts, for scenes
// where the banner would cover play (the match's scoreboard and clock sit
// where the banner does). The menus and the shoot-out show it again.
#include "engine/core/Component.h"

namespace game {

class HideBannerOnStart : public eng::Component {
 public:
  void Start() override;
};

}  // namespace game
