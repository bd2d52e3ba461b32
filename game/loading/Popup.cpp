/*
 * Shows and hides five optional dialogs, driven by named operations or direct calls. No separate
 * record of what is open is kept: AnyOpen, CloseTop and WriteState read each dialog's own active
 * flag, so they also notice one that other code switched. A new dialog has to be added to all
 * three.
 */
#include "game/loading/Popup.h"

#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/audio/Sound_Manager.h"
#include "game/frontend/CallArgs.h"

namespace game {

namespace {

void DialogSound() {
  // Without a sound manager the dialogs open silently.
  if (Sound_Manager* s = Sound_Manager::instance.get()) s->DialogOpenSound();
}

void Show(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Reads the dialog's own flag, so a dialog under an inactive parent still counts as open; a null
// one counts as closed.
bool Up(const eng::GameObject* go) { return go && go->activeSelf(); }

}  // namespace

void Popup::Awake() {
  // Set only while empty, so a Popup that wakes later does not replace the first one.
  if (!instance) instance = this;
  using A = eng::bindings::Args;
  eng::bindings::Bind(
      "Popup.ShowDefaultPopup",
      [this](const A& a) { ShowDefaultPopup(ArgString(a, 0), ArgBool(a, 1), ArgBool(a, 2, false)); }, this);
  eng::bindings::Bind("Popup.ShowChangeTeamPopup", [this](const A& a) { ShowChangeTeamPopup(ArgBool(a, 0)); }, this);
  eng::bindings::Bind("Popup.OpenQuitDialog", [this](const A& a) { OpenQuitDialog(ArgBool(a, 0)); }, this);
  eng::bindings::Bind("Popup.ShowInsufficientCash", [this](const A& a) { ShowInsufficientCash(ArgBool(a, 0)); }, this);
  eng::bindings::Bind("Popup.ShowRewardedVideoDialog",
                      [this](const A& a) { ShowRewardedVideoDialog(ArgBool(a, 0)); }, this);
}

void Popup::ShowDefaultPopup(const std::string& body, bool show, bool shopButton) {
  if (show) DialogSound();
  // The body text is replaced even when the call hides the popup.
  if (DefaultPopupBodyText) DefaultPopupBodyText->text = body;
  Show(DefaultPopup, show);
  // The shop button follows its own argument, so a call without it hides a button left over from
  // an earlier message.
  Show(DefaultPopupShopButton, shopButton);
}

// Hiding on false: the warning closes when the change of team goes through.
void Popup::ShowChangeTeamPopup(bool show) {
  if (show) DialogSound();
  Show(ChangeTeamPopup, show);
}

void Popup::OpenQuitDialog(bool open) {
  if (open) DialogSound();
  Show(QuitDialog, open);
}

// Unlike the other dialogs, this one plays no sound.
void Popup::ShowInsufficientCash(bool open) { Show(InsufficientCashDialog, open); }

void Popup::ShowRewardedVideoDialog(bool open) {
  DialogSound();
  Show(WatchVideoDialog, open);
}

bool Popup::AnyOpen() const {
  return Up(ChangeTeamPopup) || Up(DefaultPopup) || Up(QuitDialog) || Up(WatchVideoDialog) ||
         Up(InsufficientCashDialog);
}

bool Popup::CloseTop() {
  // The order of this list decides, not the order of opening: with DefaultPopup and QuitDialog
  // both up, the first call closes DefaultPopup and the second QuitDialog.
  for (eng::GameObject* go : {InsufficientCashDialog, DefaultPopup, WatchVideoDialog, ChangeTeamPopup, QuitDialog})
    if (Up(go)) {
      go->SetActive(false);
      return true;
    }
  // False tells the caller that no dialog was open and nothing changed.
  return false;
}

void Popup::WriteState(nlohmann::json& out) const {
  nlohmann::json open = nlohmann::json::array();
  const std::pair<const char*, eng::GameObject*> all[] = {
      {"ChangeTeamPopup", ChangeTeamPopup}, {"DefaultPopup", DefaultPopup},
      {"QuitDialog", QuitDialog},           {"WatchVideoDialog", WatchVideoDialog},
      {"InsufficientCashDialog", InsufficientCashDialog}};
  for (auto& [name, go] : all)
    if (Up(go)) open.push_back(name);
  // An empty array, not a missing key, when no dialog is open.
  out["open"] = open;
  out["body"] = DefaultPopupBodyText ? DefaultPopupBodyText->text : "";
}

}  // namespace game
