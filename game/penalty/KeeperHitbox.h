#pragma once
// KeeperHitbox: one part of the shoot-out keeper's body (a hand, the chest,
// the head...) that follows its bone and stops the ball. It tells the keeper's
// brain when the ball touches it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class GoalKeeper;

class KeeperHitbox : public eng::Component {
 public:
  GoalKeeper* keeper = nullptr;          // scene-set
  eng::Transform* bone = nullptr;        // scene-set: the bone it follows
  eng::Vec3 offset{0, 0, 0};             // scene-set: from the bone, in its frame
  void FixedUpdate() override;
  void OnCollisionEnter(const eng::Collision& c) override;

 private:
  void Follow();
};

}  // namespace game
