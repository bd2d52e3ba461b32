#pragma once
// CamerControler: switches between two cameras (the match camera and a
// follow camera) from a button. Operation: "CamerControler.ToggleCamera".
#include "engine/core/Component.h"

namespace game {

class CamerControler : public eng::Component {
 public:
  eng::Component* camera_a = nullptr;  // scene-set: the match camera
  eng::Component* camera_b = nullptr;  // scene-set: the follow camera
  bool followActive = false;           // which one is on
  void Awake() override;
  void ToggleCamera();
};

}  // namespace game
