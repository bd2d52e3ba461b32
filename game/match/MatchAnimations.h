#pragma once
// The animator controllers of the match's figures: every state the players,
// keepers and referee are asked to play, with its length, whether it loops,
// the procedural pose it drives and where it goes when it ends.
#include <memory>

namespace eng {
class AnimatorController;
}

namespace game {

std::shared_ptr<eng::AnimatorController> FieldPlayerController();
std::shared_ptr<eng::AnimatorController> KeeperController();
std::shared_ptr<eng::AnimatorController> RefereeController();
// The goal view's celebrating figure: two celebrations, "State1" and "State2".
std::shared_ptr<eng::AnimatorController> CelebrationController();

}  // namespace game
