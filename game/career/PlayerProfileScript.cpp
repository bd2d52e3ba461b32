/*
 * Runs the profile panel on two kinds of state: the picture being browsed lives in imageNumber
 * until confirmProfile stores it, while selectCountry writes the flag to PlayerPrefs as soon as it
 * is picked. Start shows the panel or, for a confirmed profile, fills the widgets. AssignValues is
 * the one path from stored values to the widgets, so code that changes the stored profile has to
 * call it afterwards.
 */
#include "game/career/PlayerProfileScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/frontend/CallArgs.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void PlayerProfileScript::Awake() {
  using eng::bindings::Args;
  using eng::bindings::Bind;
  Bind("PlayerProfileScript.AssignValues", [this] { AssignValues(); }, this);
  Bind("PlayerProfileScript.goRight", [this] { goRight(); }, this);
  Bind("PlayerProfileScript.goLeft", [this] { goLeft(); }, this);
  Bind("PlayerProfileScript.selectCountry", [this](const Args& a) { selectCountry(ArgString(a, 0)); }, this);
  Bind("PlayerProfileScript.confirmProfile", [this] { confirmProfile(); }, this);
  Bind("PlayerProfileScript.Open", [this] { Open(); }, this);
  Bind("PlayerProfileScript.Close", [this] { Close(); }, this);
}

void PlayerProfileScript::Start() {
  // Leaves just the picture at imageNumber visible, so that goLeft and goRight need to switch only
  // two pictures.
  for (int i = 0; i < int(imgs_profile.size()); ++i) ShowPicture(i, i == imageNumber);
  const bool confirmed = PlayerPrefs::GetInt(keys::kProfileConfirm) == 1;
  if (ProfilePanel) ProfilePanel->SetActive(showAtStart && !confirmed);
  if (confirmed) AssignValues();
}

void PlayerProfileScript::Open() {
  if (ProfilePanel) ProfilePanel->SetActive(true);
}

// Leaves the panel as it is on screen; only CONFIRM stores the profile.
void PlayerProfileScript::Close() {
  if (ProfilePanel) ProfilePanel->SetActive(false);
}

// Indexes out of range and null entries are ignored, so callers need no test of their own.
void PlayerProfileScript::ShowPicture(int i, bool on) {
  if (i >= 0 && i < int(imgs_profile.size()) && imgs_profile[size_t(i)])
    imgs_profile[size_t(i)]->gameObject->SetActive(on);
}

void PlayerProfileScript::AssignValues() {
  const std::string pic = StoredText(keys::kSelectedPicName, "", kFlagTextCap);
  // A widget shows only if its path equals the stored name; with no match they are all hidden.
  for (eng::ui::Image* img : playerPics)
    if (img) img->gameObject->SetActive(img->path == pic);
  const std::string flag = StoredText(keys::kSelectedFlagName, "", kFlagTextCap);
  // An unset or unknown flag name leaves the widget's present picture and colour alone.
  if (playerFlag && std::find(allFlags.begin(), allFlags.end(), flag) != allFlags.end()) {
    playerFlag->SetPicture(flag);
    playerFlag->color = eng::Color::White();
  }
  if (playerName) playerName->text = StoredText(keys::kPlayerName, "", kNameTextCap);
}

void PlayerProfileScript::goRight() {
  // The highest index is 4: from 3 the step is allowed, at 4 it stops, and a shorter list stops at
  // its own last entry.
  if (imageNumber > 3 || imageNumber + 1 >= int(imgs_profile.size())) return;
  ShowPicture(imageNumber, false);
  ++imageNumber;
  ShowPicture(imageNumber, true);
}

void PlayerProfileScript::goLeft() {
  if (imageNumber < 1) return;
  ShowPicture(imageNumber, false);
  --imageNumber;
  ShowPicture(imageNumber, true);
}

bool PlayerProfileScript::selectCountry(const std::string& pictureName) {
  if (std::find(allFlags.begin(), allFlags.end(), pictureName) == allFlags.end()) {
    eng::log::Warn("the profile panel offers no flag \"{}\"", pictureName);
    return false;
  }
  PlayerPrefs::SetString(keys::kSelectedFlagName, pictureName);
  return true;
}

void PlayerProfileScript::confirmProfile() {
  if (imageNumber >= 0 && imageNumber < int(imgs_profile.size()) && imgs_profile[size_t(imageNumber)])
    PlayerPrefs::SetString(keys::kSelectedPicName, imgs_profile[size_t(imageNumber)]->path);
  // Covers a player who never picked a flag: a missing key reads as "null", and the first offered
  // flag is then stored.
  if (PlayerPrefs::GetString(keys::kSelectedFlagName, "null") == "null" && !allFlags.empty())
    PlayerPrefs::SetString(keys::kSelectedFlagName, allFlags[0]);
  const std::string typed = nameField ? nameField->text() : "";
  // An empty name field gives a generated name; a draw of 42 is padded to "player00042".
  PlayerPrefs::SetString(keys::kPlayerName,
                         typed.empty() ? "player0" + fmt::format("{:04d}", eng::Random::Range(0, 1000)) : typed);
  if (ProfilePanel) ProfilePanel->SetActive(false);
  // Has to follow the writes above, since it reads the picture, flag and name back from
  // PlayerPrefs.
  AssignValues();
  PlayerPrefs::SetInt(keys::kProfileConfirm, 1);
}

void PlayerProfileScript::WriteState(nlohmann::json& out) const {
  out["imageNumber"] = imageNumber;
  out["open"] = ProfilePanel && ProfilePanel->activeInHierarchy();
  out["PlayerName"] = PlayerPrefs::GetString(keys::kPlayerName);
  out["SelectedPicName"] = PlayerPrefs::GetString(keys::kSelectedPicName);
  out["SelectedFlagName"] = PlayerPrefs::GetString(keys::kSelectedFlagName);
  out["shownName"] = playerName ? playerName->text : "";
}

}  // namespace game
