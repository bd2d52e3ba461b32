#pragma once
// The shoot-out figures' animator controllers. The keeper's has the states
// "idle", "move left", "move right", "save" (the dive, blended across its
// reach by "direction", "distance" and "height"), "save center" and "save
// end" (landing), the integer "move" for side-steps; its dive length is one
// per keeper level. The reference copy's holds the dive at full stretch. The
// kicker's has "Idle", "Run", "Kick_1" (run-up and strike, frozen before the
// strike until the swipe) and "Kick_2" (the computer's strike), bool "Kick".
#include <memory>

namespace eng {
class AnimatorController;
}

namespace game {

// The dive length of a keeper level (seconds), and the pace the keeper plays
// it at (its reference copy measures the reach at the length alone).
float KeeperDiveLength(int level);
float KeeperDiveSpeed(int level);
std::shared_ptr<eng::AnimatorController> PenaltyKeeperController(int level);
std::shared_ptr<eng::AnimatorController> PenaltyKeeperCloneController(int level);
std::shared_ptr<eng::AnimatorController> PenaltyKickerController();
// Registers the shoot-out's poses (once).
void RegisterPenaltyPoses();

}  // namespace game
