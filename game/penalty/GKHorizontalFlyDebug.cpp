/*
 * Links the keeper's control widgets and the player's input devices to GoalKeeperHorizontalFly,
 * which owns the real state. Requests go out through its share pointer, and the answers come back
 * as events that set the buttons and the slider, so the panel also follows changes made elsewhere.
 * Update turns held keys, stick or shoulder buttons into the same calls the buttons make.
 */
#include "game/penalty/GKHorizontalFlyDebug.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/penalty/GoalKeeperHorizontalFly.h"
#include "game/penalty/Operations.h"

namespace game {

void GKHorizontalFlyDebug::Awake() {
  share = this;
  subs_.Add(GoalKeeperHorizontalFly::EventChangeIsAIControl, [this](bool v) { OnChangeIsAIControl(v); });
  subs_.Add(GoalKeeperHorizontalFly::EventChangeFlyDistance, [this](float v) { OnChangeFlyDistance(v); });
  ops::BindBool("GKHorizontalFlyDebug.OnToggle_BeGoalKeeper", [this](bool v) { OnToggle_BeGoalKeeper(v); }, this);
  ops::Bind("GKHorizontalFlyDebug.OnClick_GKMoveLeft", [this] { OnClick_GKMoveLeft(); }, this);
  ops::Bind("GKHorizontalFlyDebug.OnClick_GKMoveRight", [this] { OnClick_GKMoveRight(); }, this);
  ops::BindBool("GKHorizontalFlyDebug.OnChangeIsAIControl", [this](bool v) { OnChangeIsAIControl(v); }, this);
  ops::BindFloat("GKHorizontalFlyDebug.OnChangeFlyDistance", [this](float v) { OnChangeFlyDistance(v); }, this);
  ops::BindFloat("GKHorizontalFlyDebug.onValueChange_GKDeltaDistance",
                 [this](float v) { onValueChange_GKDeltaDistance(v); }, this);
}

void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool val) {
  // The toggle says whether the player keeps goal, the flight whether the computer does, hence the
  // negation; the buttons change through the event this raises.
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share) fly->SetIsAIControl(!val);
}

void GKHorizontalFlyDebug::OnClick_GKMoveLeft() {
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share) fly->MoveGKToLeft();
}

void GKHorizontalFlyDebug::OnClick_GKMoveRight() {
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share) fly->MoveGKToRight();
}

void GKHorizontalFlyDebug::OnChangeIsAIControl(bool val) {
  if (_buttonGKLeft) _buttonGKLeft->SetActive(!val);
  if (_buttonGKRight) _buttonGKRight->SetActive(!val);
  if (_buttonShoot) _buttonShoot->SetActive(val);
}

void GKHorizontalFlyDebug::OnChangeFlyDistance(float val) {
  // Set without notifying, so a distance that came from the flight is not sent straight back
  // through onValueChange_GKDeltaDistance.
  if (_sliderGKDeltaDistance) _sliderGKDeltaDistance->SetValueWithoutNotify(val);
}

void GKHorizontalFlyDebug::onValueChange_GKDeltaDistance(float val) {
  GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share;
  // Undoes the 0.25 factor of setFlyDistance: a slider at 0.125 gives 0.5 units, and the label
  // reads 0.50.
  const float d = std::clamp(4 * val, 0.0f, 4.0f);
  if (fly) fly->_deltaDistance = d;
  if (_labelGKDeltaDistance) _labelGKDeltaDistance->text = fmt::format("{:.2f}", d);
}

void GKHorizontalFlyDebug::Update() {
  // Keys and a controller keep goal like the two buttons: the screen's left
  // (seen from behind the goal) is the keeper's walk toward +x. A controller
  // walks the keeper with the stick, the D-pad or the shoulder buttons.
  GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share;
  if (!fly || fly->IsAIControl() || eng::Time::timeScale == 0) {
    // Cleared here so a key held when the game pauses or the computer takes over does not keep
    // counting as held.
    if (fly) fly->heldByDevice = false;
    return;
  }
  const float axis = eng::VirtualControls::GetAxis("Horizontal");
  const bool left = axis < -0.3f || eng::Input::GetKey("Left") || eng::Input::GetKey("A") ||
                    eng::VirtualControls::GetButton("leftShoulder");
  const bool right = axis > 0.3f || eng::Input::GetKey("Right") || eng::Input::GetKey("D") ||
                     eng::VirtualControls::GetButton("rightShoulder");
  // Opposite directions cancel: with both held the flag is false, neither call is made, and the
  // flight's own Update may set the walk back to 0.
  fly->heldByDevice = left != right;
  if (left && !right) OnClick_GKMoveLeft();
  else if (right && !left) OnClick_GKMoveRight();
}

}  // namespace game
