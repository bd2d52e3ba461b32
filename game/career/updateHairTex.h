#pragma once
// updateHairTex: hair drawn as its own object takes the body's material, so
// it always matches the figure it sits on (playerMesh). Done when the scene
// starts and again on updateHair().
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class updateHairTex : public eng::Component {
 public:
  eng::GameObject* playerMesh = nullptr;

  void Start() override;
  void updateHair();
};

}  // namespace game
