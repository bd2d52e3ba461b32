#pragma once
// Camera_Script: the match camera's follow behaviour, beside the state machine.
// Follows its target (the ball) from the side with a fixed offset, swings the
// offset near the goal ends, and takes a close view behind the corner taker
// while a corner is aimed. Runs after all frame updates.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace game {

class InGameState_Script;

class Camera_Script : public eng::Component {
 public:
  eng::GameObject* target = nullptr;  // scene-set: the ball
  eng::Vec3 targetOffsetPos{25, 10, 0};
  eng::Vec3 oldPos{0, 0, 0};
  InGameState_Script* inGame = nullptr;  // the state machine on this object

  void Start() override;
  void LateUpdate() override;
  // The z offset for a target at z (exposed for tests).
  static float OffsetZFor(float z);

  const char* StateName() const override { return "Camera_Script"; }
  void WriteState(nlohmann::json& out) const override;
};

// PlayerCamera: a second camera that follows the user's selected player.
class Sphere;
class PlayerCamera : public eng::Component {
 public:
  eng::Vec3 targetOffsetPos{0, 6, -10};  // scene-set
  Sphere* footballScript = nullptr;      // scene-set
  eng::GameObject* selectedPlayer = nullptr;
  int speed = 5;
  eng::Vec3 oldPos{0, 0, 0};
  void Start() override;
  void Update() override;
};

// Sombra_Script: keeps a shadow quad attached to a moving body flat on the ground.
class Sombra_Script : public eng::Component {
 public:
  void LateUpdate() override;
};

// followShadow: keeps a shadow under the object it follows.
class followShadow : public eng::Component {
 public:
  eng::GameObject* followGO = nullptr;  // scene-set
  void LateUpdate() override;
};

}  // namespace game
