#pragma once
// SmoothLookAt: turns its camera toward a target after every frame's updates,
// easing the turn (frame time x damping of the way each frame).
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class SmoothLookAt : public eng::Component {
 public:
  eng::GameObject* target = nullptr;
  float damping = 6;
  bool smooth = true;
  void LateUpdate() override;
};

}  // namespace game
