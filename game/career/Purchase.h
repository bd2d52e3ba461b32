#pragma once
// The shop's rules for spending coins, shared by the ball and kit items and
// the upgrade screen. A purchase never takes coins without giving what was
// bought: an owned item is not paid for again, an attribute at 100 is not
// sold, and too few coins change nothing but open the insufficient-coins
// popup. Every purchase saves at once.
#include <functional>
#include <span>

#include "game/state/Economy.h"

namespace game::shop {

enum class Result { Bought, AlreadyOwned, TooFewCoins, Refused };

constexpr int kAttributeMax = 100;

// Too few coins open the insufficient-coins popup of the scene, or run this
// instead when it is set (tests). After a purchase the main menu's coin texts
// are refreshed.
inline std::function<void()> onTooFewCoins;

// Buys entry `index` of `owned` for `price` and makes it the `selected` one.
Result BuyItem(std::span<int> owned, int index, int price, int& selected, const char* what);
// Makes an owned entry the selected one; false (nothing changes) for one not owned.
bool SelectItem(std::span<const int> owned, int index, int& selected, const char* what);
// +10 to attribute `type` (0 Speed, 1 Attack, 2 Power) of the selected team for 100 coins.
Result BuyUpgrade(int type);

}  // namespace game::shop
