/*
 * Turns the owned list and the selected index into visible controls, and passes buying and
 * choosing on to the shop rules. Derived classes supply the list, the selection and a name for the
 * log. Buy and Choose call ResetButtons after a success, so that the item that lost the selection
 * is redrawn too.
 */
#include "game/career/ShopItem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/career/Purchase.h"

namespace game {

namespace {
void Show(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void ShopItem::UpdateStatus() {
  std::span<int> owned = Owned();
  if (Index < 0 || Index >= int(owned.size())) {
    eng::log::Warn("{} item {} is outside the shop's list", What(), Index);
    return;
  }
  const int state = owned[size_t(Index)];
  // Another stored value, such as 2, leaves the controls as they are; the chain below passes it by
  // as well.
  if (state == 0 || state == 1) {
    Show(PriceTag, state == 0);
    Show(OwnedTag, state == 1);
  }
  if (state == 1) {
    const bool selected = Index == Selected();
    Show(BuyButton, false);
    Show(SelectButton, !selected);
    Show(SelectedButton, selected);
  } else if (state == 0) {
    Show(BuyButton, true);
    Show(SelectButton, false);
    Show(SelectedButton, false);
  }
}

std::string ShopItem::Shown() const {
  // Looks at the control's own switch, not at its parents, so the answer does not depend on the
  // screen being open.
  auto on = [](eng::GameObject* go) { return go && go->activeSelf(); };
  if (on(SelectedButton)) return "selected";
  if (on(SelectButton)) return "select";
  if (on(BuyButton)) return "buy";
  return "";
}

void ShopItem::WriteState(nlohmann::json& out) const {
  out["Index"] = Index;
  out["Price"] = Price;
  out["shown"] = Shown();
  std::span<int> owned = Owned();
  out["owned"] = Index >= 0 && Index < int(owned.size()) && owned[size_t(Index)] == 1;
}

void ShopItem::BindCommon(const std::string& prefix) {
  const std::string name = prefix + std::to_string(Index);
  stateName_ = name;
  eng::bindings::Bind(name + ".UpdateStatus", [this] { UpdateStatus(); }, this);
  eng::bindings::Bind(name + ".ResetButtons", [this] { ResetButtons(); }, this);
}

bool ShopItem::Buy() {
  shop::Result r = shop::BuyItem(Owned(), Index, Price, Selected(), What());
  // AlreadyOwned counts as success, because BuyItem has then made the item the selected one.
  if (r == shop::Result::Bought || r == shop::Result::AlreadyOwned) {
    ResetButtons();
    return true;
  }
  return false;
}

bool ShopItem::Choose() {
  if (!shop::SelectItem(Owned(), Index, Selected(), What())) return false;
  ResetButtons();
  return true;
}

}  // namespace game
