/*
 * Passes the settings of the panel and of the bound operations on to the shared ShootAI, whose
 * public fields hold them until the next kick. In the other direction, createPath raises the bend
 * it drew and the panel shows it. Each handler does nothing while no ShootAI is registered.
 */
#include "game/penalty/ShootAIDebug.h"

#include <spdlog/fmt/fmt.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/penalty/Operations.h"
#include "game/penalty/ShootAI.h"

namespace game {

void ShootAIDebug::Awake() {
  subs_.Add(ShootAI::EventChangeCurveRange, [this](float v) { onChange_CurveRange(v); });
  ops::Bind("ShootAIDebug.OnClick_Shoot", [this] { OnClick_Shoot(); }, this);
  ops::BindBool("ShootAIDebug.onChange_TestForceGKAI", [this](bool v) { onChange_TestForceGKAI(v); }, this);
  ops::BindInt("ShootAIDebug.onValueChanged_PopupShootDirection",
               [this](int v) { onValueChanged_PopupShootDirection(v); }, this);
  ops::BindFloat("ShootAIDebug.onChange_CurveLevel", [this](float v) { onChange_CurveLevel(v); }, this);
  ops::BindFloat("ShootAIDebug.onChange_Difficulty", [this](float v) { onChange_Difficulty(v); }, this);
  ops::BindFloat("ShootAIDebug.onChange_CurveRange", [this](float v) { onChange_CurveRange(v); }, this);
}

void ShootAIDebug::OnClick_Shoot() {
  if (ShootAI* ai = ShootAI::shareAI) ai->shoot(ai->_shootDirection, ai->_curveLevel, ai->_difficulty);
}

// True selects the player's swipe. While the keeper is computer-run or absent, ShootAI::Update
// then returns before Steer, so a computer kick in flight is no longer steered.
void ShootAIDebug::onChange_TestForceGKAI(bool val) {
  if (ShootAI* ai = ShootAI::shareAI) ai->willBeShootByUser = val;
}

void ShootAIDebug::onValueChanged_PopupShootDirection(int val) {
  if (ShootAI* ai = ShootAI::shareAI)
    ai->_shootDirection = val == 0 ? Direction::Left : val == 1 ? Direction::Right : Direction::Both;
}

// The value is stored unclamped; createPath scales it by 0.95 and limits the result to 0 to 0.95,
// so levels above 1 act as 1.
void ShootAIDebug::onChange_CurveLevel(float val) {
  if (ShootAI* ai = ShootAI::shareAI) ai->_curveLevel = val;
}

void ShootAIDebug::onChange_Difficulty(float val) {
  if (ShootAI* ai = ShootAI::shareAI) ai->_difficulty = val;
}

// Only displays the bend and does not alter it. With limits of -3.5 and 3.5, a bend of 1.75 puts
// the slider at 5.25 / 7 = 0.75. Equal limits skip the slider to avoid dividing by zero, but the
// text is still updated.
void ShootAIDebug::onChange_CurveRange(float val) {
  ShootAI* ai = ShootAI::shareAI;
  if (!ai) return;
  const float span = ai->_maxRight - ai->_maxLeft;
  if (curveRangeSlider && span != 0) curveRangeSlider->SetValue((val - ai->_maxLeft) / span);
  curveRangeText = fmt::format("{:.4f}", val);
  if (curveRangeLabel) curveRangeLabel->text = curveRangeText;
}

}  // namespace game
