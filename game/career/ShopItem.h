#pragma once
// ShopItem: what a ball item and a kit item of the shop share. Each item has
// its index, its price and three controls of which exactly one shows: BUY
// (not owned), SELECT (owned) or SELECTED (owned and in use). The controls
// are refreshed whenever the item is enabled, so opening a shop screen always
// shows the stored state.
#include <span>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class ShopItem : public eng::Component {
 public:
  int Index = 0;
  int Price = 0;
  eng::GameObject* SelectedButton = nullptr;
  eng::GameObject* SelectButton = nullptr;
  eng::GameObject* BuyButton = nullptr;
  // The price shows while the item can be bought; OWNED takes its place after.
  eng::GameObject* PriceTag = nullptr;
  eng::GameObject* OwnedTag = nullptr;

  void Start() override { UpdateStatus(); }
  void OnEnable() override { UpdateStatus(); }
  virtual void UpdateStatus();
  // Refreshes every item of this kind in the scene.
  virtual void ResetButtons() = 0;

  // Which control shows: "buy", "select", "selected" (or "" while none).
  std::string Shown() const;
  const char* StateName() const override { return stateName_.empty() ? nullptr : stateName_.c_str(); }
  void WriteState(nlohmann::json& out) const override;

 protected:
  virtual std::span<int> Owned() const = 0;
  virtual int& Selected() const = 0;
  virtual const char* What() const = 0;
  // Binds `<prefix><Index>.<operation>` for the operations every item has.
  void BindCommon(const std::string& prefix);
  bool Buy();
  bool Choose();

 private:
  std::string stateName_;  // "<prefix><Index>" once bound
};

}  // namespace game
