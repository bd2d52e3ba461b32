/*
 * Ties the shared shop item logic to the ball list in GameValues, handing out references so that a
 * purchase writes it directly.
 */
#include "game/career/SelectBall.h"

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "game/state/GameValues.h"

namespace game {

std::span<int> SelectBall::Owned() const { return GameValues::BallLockStatus; }
int& SelectBall::Selected() const { return GameValues::SelectedBall; }

// Index becomes part of the bound names, so it must be set before this runs.
void SelectBall::BindOperations() {
  BindCommon("SelectBall");
  const std::string name = "SelectBall" + std::to_string(Index);
  eng::bindings::Bind(name + ".BuyBall", [this] { BuyBall(); }, this);
  eng::bindings::Bind(name + ".SelectThisBall", [this] { SelectThisBall(); }, this);
}

void SelectBall::ResetButtons() {
  for (SelectBall* b : eng::FindObjectsOfType<SelectBall>(true)) b->UpdateStatus();
}

}  // namespace game
