/*
 * Shows the entered name and stores it along with the first-play flag. Start only makes sure the
 * flag exists; OnLoginClick sets it to 1 when a name is accepted.
 */
#include "game/loading/LoginGame.h"

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void LoginGame::Awake() { eng::bindings::Bind("LoginGame.OnLoginClick", [this] { OnLoginClick(); }, this); }

void LoginGame::Start() {
  // Written only when the key is missing, so a stored 1 survives later starts.
  if (!PlayerPrefs::HasKey(keys::kFirstPlay)) PlayerPrefs::SetInt(keys::kFirstPlay, 0);
}

void LoginGame::OnLoginClick() {
  // An empty name leaves the panel open and stores nothing.
  if (!inputfield || inputfield->text().empty()) return;
  gameObject->SetActive(false);
  PlayerPrefs::SetString(keys::kPlayerName, inputfield->text());
  if (PlayerName) PlayerName->text = PlayerPrefs::GetString(keys::kPlayerName);
  PlayerPrefs::SetInt(keys::kFirstPlay, 1);
}

}  // namespace game
