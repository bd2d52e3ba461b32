#pragma once
// KeyAim: kicking with the keys or a controller. While it is the player's
// kick and a key or controller is in use, a ring marks a spot in the goal; the
// arrows / WASD or the stick move it over the mouth, and K, Space or the
// controller's A, B or X kick the ball there through the same swipe a finger
// makes. It also pauses and resumes with P or the controller's Start.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
namespace ui {
class Text;
}
}  // namespace eng

namespace game {

class KeyAim : public eng::Component {
 public:
  eng::GameObject* ring = nullptr;  // scene-set: the aim marker in the goal
  eng::ui::Text* hint = nullptr;    // scene-set: the shooting hint
  eng::Vec2 aim{1.5f, 1.0f};        // goal-line x and height
  float speed = 3;                  // metres a second the ring moves

  void Update() override;
  int kicks = 0;
  const char* StateName() const override { return "KeyAim"; }
  void WriteState(nlohmann::json& out) const override;
};

}  // namespace game
