/*
 * Pays out a reward that other code marks as pending by setting kFreeCash to 1. Clearing that flag
 * at the end makes a repeated call return without paying.
 */
#include "game/ads/OnRewardedComplete.h"

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/loading/Popup.h"
#include "game/state/Economy.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void OnRewardedComplete::Awake() {
  if (instance && instance.get() != this) {
    eng::GameObject::Destroy(gameObject);
    // Returning here keeps the second copy from replacing the first one's binding.
    return;
  }
  instance = this;
  eng::bindings::Bind("OnRewardedComplete.GiveReward", [this] { GiveReward(); }, this);
}

void OnRewardedComplete::GiveReward() {
  if (PlayerPrefs::GetInt(keys::kFreeCash, 0) != 1) return;
  GameValues::AddCoins(economy::kFreeCash);
  GameValues::Save();
  // The amount in this text is fixed, so changing economy::kFreeCash does not change what the
  // player reads.
  const std::string text = "You have been rewarded 100 xp points.";
  eng::log::Info("{}", text);
  Rewarded.Raise(text);
  if (Popup* p = Popup::instance.get()) p->ShowDefaultPopup(text, true, false);
  PlayerPrefs::SetInt(keys::kFreeCash, 0);
  PlayerPrefs::SetInt(keys::kTotalEarning, PlayerPrefs::GetInt(keys::kTotalEarning, 0) + economy::kFreeCash);
  PlayerPrefs::Save();
}

}  // namespace game
