#pragma once
// AutoDisable: TimeRequired seconds (game time) after its object appears, it
// deactivates the object (IsDisable) and/or destroys it (IsDestroy). Used for
// short-lived banners and effects.
#include "engine/core/Component.h"

namespace game {

class AutoDisable : public eng::Component {
 public:
  bool IsDisable = false;  // scene-set
  bool IsDestroy = false;  // scene-set
  float TimeRequired = 2;
  void OnEnable() override;
};

}  // namespace game
