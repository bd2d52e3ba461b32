#pragma once
// GoalKeeperClone: a hidden copy of the keeper's figure that holds the dive at
// full stretch with the same animation parameters as the keeper. Its two hand
// points measure how far a dive reaches to each side on its own, which the
// keeper's flight plan adds to.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace game {

class GoalKeeperClone : public eng::Component {
 public:
  static inline eng::Ref<GoalKeeperClone> share;
  eng::Transform* _pointLeft = nullptr;   // scene-set: the copy's left hand
  eng::Transform* _pointRight = nullptr;  // scene-set: the copy's right hand
  eng::Animator* _animator = nullptr;     // scene-set: the copy's animator
  float nearDistanceLeft = 1.2f, nearDistanceRight = 1.2f;

  void Awake() override { share = this; }
  void FixedUpdate() override;
};

}  // namespace game
