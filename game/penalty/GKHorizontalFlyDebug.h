#pragma once
// GKHorizontalFlyDebug: the keeper control panel. Its two buttons walk the
// keeper left and right while the player keeps goal (the keyboard's
// Left/Right or A/D and a controller's stick do the same); its role toggle is
// how the match controller hands the keeper to the player and back. Under
// computer control the keeper buttons hide and the shoot button shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class GKHorizontalFlyDebug : public eng::Component {
 public:
  static inline eng::Ref<GKHorizontalFlyDebug> share;
  eng::GameObject *_buttonGKLeft = nullptr, *_buttonGKRight = nullptr, *_buttonShoot = nullptr;  // scene-set
  eng::ui::Slider* _sliderGKDeltaDistance = nullptr;  // scene-set, optional
  eng::ui::Text* _labelGKDeltaDistance = nullptr;     // scene-set, optional

  void OnToggle_BeGoalKeeper(bool val);
  void OnClick_GKMoveLeft();
  void OnClick_GKMoveRight();
  void OnChangeIsAIControl(bool val);
  void OnChangeFlyDistance(float val);
  void onValueChange_GKDeltaDistance(float val);

  void Awake() override;
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  Subscriptions subs_;
};

}  // namespace game
