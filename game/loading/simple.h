#pragma once
// simple: drives a figure's animator from the controls: "Idle" at start, then
// the floats "turn" and "forward" from the horizontal and vertical axes.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace game {

class simple : public eng::Component {
 public:
  eng::Animator* animator = nullptr;  // null: the animator on this object or below
  void Start() override;
  void Update() override;
};

}  // namespace game
