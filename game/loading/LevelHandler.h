#pragma once
// LevelHandler: the penalty level map. Shows the layout of the saved penalty
// level (obstacles in front of the goal, some of them moving), hides the
// next-level button at the last level, and moves the player on to the next
// level from the result screen.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class LevelHandler : public eng::Component {
 public:
  static constexpr int kLastLevel = 9;
  std::vector<eng::GameObject*> Levels;  // scene-set: one layout per penalty level 0..9
  eng::GameObject* NextBtoon = nullptr;  // scene-set: the next-level button
  eng::GameObject* LoadingScreen = nullptr;  // scene-set

  void Next();
  void Awake() override;
  void Start() override;
  int shownLevel = -1;
};

}  // namespace game
