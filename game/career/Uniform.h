#pragma once
// Uniform: one kit of the kit shop (index into ClothLockStatus and the shop
// kit pictures, priced by the economy table unless the screen sets another). The preview figure
// wears a kit while it is looked at (PreviewUniform, never stored); any
// refresh of a kit item puts the selected kit back on it.
// Operations by name: "Uniform<Index>.BuyUniform", ".SelectUniform",
// ".PreviewUniform", ".UpdateStatus", ".ResetButtons" (bound by BindOperations).
#include "game/career/ShopItem.h"
#include "game/state/Economy.h"

namespace game {

class ClothChange;

class Uniform : public ShopItem {
 public:
  ClothChange* preview = nullptr;  // the figure beside the kit list

  Uniform() { Price = economy::kKitPrice; }
  void BindOperations();
  void UpdateStatus() override;
  bool BuyUniform();
  bool SelectUniform();
  void PreviewUniform();
  void ResetButtons() override;

 protected:
  std::span<int> Owned() const override;
  int& Selected() const override;
  const char* What() const override { return "kit"; }
};

}  // namespace game
