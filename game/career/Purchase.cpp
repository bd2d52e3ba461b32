/*
 * Checks a request, takes the coins, marks the item or raises the attribute, refreshes the coin
 * texts and then saves, so that one save holds both the price and what it bought. Refusals return
 * before the coins change. The caller's span and selected reference are written directly, so they
 * must refer to the live game values.
 */
#include "game/career/Purchase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/audio/Sound_Manager.h"
#include "game/frontend/MainManager.h"
#include "game/loading/Popup.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game::shop {

namespace {
// With neither the hook nor a popup in the scene, the result alone tells the caller.
Result TooFew(int price) {
  eng::log::Info("{} coins are too few for {}", GameValues::PlayerMoney, price);
  if (onTooFewCoins)
    onTooFewCoins();
  else if (Popup* p = Popup::instance.get())
    p->ShowInsufficientCash(true);
  return Result::TooFewCoins;
}
void CoinsChanged() {
  if (MainManager* m = MainManager::instance.get()) m->UpdateUIElements();
}
}  // namespace

Result BuyItem(std::span<int> owned, int index, int price, int& selected, const char* what) {
  // A negative price is refused too, since AddCoins(-price) would then be handed a positive
  // amount.
  if (index < 0 || index >= int(owned.size()) || price < 0) {
    eng::log::Warn("{} {} at {} coins cannot be bought", what, index, price);
    return Result::Refused;
  }
  if (owned[size_t(index)] == 1) {
    // Already owned: choosing it again costs nothing.
    selected = index;
    GameValues::Save();
    return Result::AlreadyOwned;
  }
  if (GameValues::PlayerMoney < price) return TooFew(price);
  GameValues::AddCoins(-price);
  owned[size_t(index)] = 1;
  selected = index;
  CoinsChanged();
  GameValues::Save();
  eng::log::Info("{} {} bought for {}; {} coins left", what, index, price, GameValues::PlayerMoney);
  return Result::Bought;
}

bool SelectItem(std::span<const int> owned, int index, int& selected, const char* what) {
  if (index < 0 || index >= int(owned.size()) || owned[size_t(index)] != 1) {
    eng::log::Warn("{} {} is not owned and cannot be selected", what, index);
    return false;
  }
  selected = index;
  GameValues::Save();
  return true;
}

Result BuyUpgrade(int type) {
  if (type < 0 || type > 2) return Result::Refused;
  const size_t team = size_t(CheckedIndex(GameValues::SelectedTeam, kTeamCount, keys::kFlagPlayerNo));
  // A reference into the team's table, so the write below changes the game value itself.
  int& value = type == 0 ? GameValues::Speed[team] : type == 1 ? GameValues::Attack[team] : GameValues::Power[team];
  if (value >= kAttributeMax) {
    eng::log::Info("attribute {} of team {} is already {}", type, team, value);
    return Result::Refused;
  }
  if (GameValues::PlayerMoney < economy::kUpgradeCost) return TooFew(economy::kUpgradeCost);
  GameValues::AddCoins(-economy::kUpgradeCost);
  // The cap does not lower the price: at 95 a step of 10 ends at 100 for the full cost.
  value = std::min(kAttributeMax, value + economy::kUpgradePoints);
  CoinsChanged();
  GameValues::Save();
  if (auto* s = Sound_Manager::instance.get()) s->PlayUnlockSound();
  return Result::Bought;
}

}  // namespace game::shop
