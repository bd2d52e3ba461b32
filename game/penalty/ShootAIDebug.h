#pragma once
// ShootAIDebug: the computer shooter's panel. Holds the side, curve level and
// difficulty of the computer's kicks and the kick trigger; the match
// controller presses it to start the computer's kick and uses it to switch
// the player's swipe on and off. Its bend read-out shows the last kick's bend
// within its allowed range.
#include <string>

#include "engine/core/Component.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng::ui {
class Slider;
class Text;
}  // namespace eng::ui

namespace game {

class ShootAIDebug : public eng::Component {
 public:
  eng::ui::Slider* curveRangeSlider = nullptr;  // scene-set, optional
  eng::ui::Text* curveRangeLabel = nullptr;     // scene-set, optional

  void OnClick_Shoot();
  void onChange_TestForceGKAI(bool val);
  void onValueChanged_PopupShootDirection(int val);
  void onChange_CurveLevel(float val);
  void onChange_Difficulty(float val);
  void onChange_CurveRange(float val);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  std::string curveRangeText;

 private:
  Subscriptions subs_;
};

}  // namespace game
