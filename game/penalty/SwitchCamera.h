#pragma once
// SwitchCamera: selects the front camera (the player shoots) or the back
// camera (the player keeps goal). From behind, the keeper and the net turn
// see-through so the player sees the kicker through them.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace eng

namespace game {

class SwitchCamera : public eng::Component {
 public:
  static inline eng::Ref<SwitchCamera> share;
  eng::GameObject *_cameraFront = nullptr, *_cameraBack = nullptr;  // scene-set
  std::shared_ptr<eng::Material> _matGK1, _matGK2, _matGK3, _matNetGoal;  // scene-set
  // Scene-set, optional: the keeper's renderer and the slots of its three
  // materials, read again at every switch (a kit change gives the kit slot a
  // material of its own).
  eng::MeshRenderer* keeperRenderer = nullptr;
  int slotGK1 = 0, slotGK2 = 3, slotGK3 = 2;
  bool _isFront = true;

  bool IsFront() const { return _isFront; }
  void SetIsFront(bool v);
  void OnToggle_BeGoalKeeper(bool val) { SetIsFront(!val); }
  void onValueChange_FrontCamera(bool val) { SetIsFront(val); }

  void Awake() override;
};

}  // namespace game
