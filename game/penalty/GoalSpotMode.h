#pragma once
// GoalSpotMode: the goal-blocking panels of some penalty levels. Its children
// are panels across the goal mouth; WallBuilt shows them all and then opens
// one to three gaps at random. At level 7 the gaps move every 5 s; at level 5
// the camera switch rebuilds them at every player kick.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class GoalSpotMode : public eng::Component {
 public:
  static inline eng::Ref<GoalSpotMode> Instance;
  eng::GameObject* Left = nullptr;        // scene-set, optional: hidden every frame
  eng::GameObject* Right = nullptr;       // scene-set, optional: hidden every frame
  eng::GameObject* goalKeeper = nullptr;  // scene-set, optional: hidden when the scene starts

  void WallBuilt();
  void Awake() override;
  void Start() override;
  void Update() override;
  int builds = 0;
};

}  // namespace game
