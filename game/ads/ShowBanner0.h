#pragma once
// ShowBanner0: asks the ad manager for the main banner when its scene starts.
#include "engine/core/Component.h"

namespace game {

class ShowBanner0 : public eng::Component {
 public:
  void Start() override;
};

}  // namespace game
