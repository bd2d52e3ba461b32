#pragma once
// SelectBall: one ball of the ball shop (index into BallLockStatus and the
// ball pictures, priced by the economy table unless the screen sets another). Buying makes it
// the ball of every following match; SELECT switches to an owned ball.
// Operations by name: "SelectBall<Index>.BuyBall", ".SelectThisBall",
// ".UpdateStatus", ".ResetButtons" (bound by BindOperations).
#include "game/career/ShopItem.h"
#include "game/state/Economy.h"

namespace game {

class SelectBall : public ShopItem {
 public:
  SelectBall() { Price = economy::kBallPrice; }
  void BindOperations();
  bool BuyBall() { return Buy(); }
  bool SelectThisBall() { return Choose(); }
  void ResetButtons() override;

 protected:
  std::span<int> Owned() const override;
  int& Selected() const override;
  const char* What() const override { return "ball"; }
};

}  // namespace game
