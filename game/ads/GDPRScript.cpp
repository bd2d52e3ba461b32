/*
 * Shows either the consent panel or the loading panel, depending on the stored kGDPRPenal value.
 * Both answers pass the consent on, store it, save, and then call Continue, which swaps the
 * panels. Panels left unset in the scene are skipped.
 */
#include "game/ads/GDPRScript.h"

#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdCalls.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void GDPRScript::Awake() {
  eng::bindings::Bind("GDPRScript.AcceptGdprButton", [this] { AcceptGdprButton(); }, this);
  eng::bindings::Bind("GDPRScript.RejectGdprButton", [this] { RejectGdprButton(); }, this);
  eng::bindings::Bind("GDPRScript.Continue", [this] { Continue(); }, this);
  eng::bindings::Bind("GDPRScript.PrivacyPolicyLink", [this] { PrivacyPolicyLink(); }, this);
  // Erasing has to come before the check below: it removes an earlier answer, so the consent panel
  // is shown again.
  if (eraseStore) {
    eng::log::Warn("GDPRScript: erasing every saved value");
    PlayerPrefs::DeleteAll();
  }
  if (PlayerPrefs::GetInt(keys::kGDPRPenal) == 1) {
    if (PrivacyPanel) PrivacyPanel->SetActive(false);
    if (LoadingPanel) LoadingPanel->SetActive(true);
    if (LiveStadium) LiveStadium->SetActive(true);
  } else if (PrivacyPanel) {
    PrivacyPanel->SetActive(true);
  }
}

void GDPRScript::AcceptGdprButton() {
  adcalls::PassConsent(true);
  PlayerPrefs::SetInt(keys::kAdmobGdpr, 1);
  PlayerPrefs::SetInt(keys::kWelcomegift, 0);
  // Must be set before Continue is called, which otherwise returns without switching panels.
  PlayerPrefs::SetInt(keys::kGDPRPenal, 1);
  PlayerPrefs::Save();
  Continue();
}

void GDPRScript::RejectGdprButton() {
  adcalls::PassConsent(false);
  // Declining stores 0 here but still sets kGDPRPenal to 1, since that key records that an answer
  // was given, not which one.
  PlayerPrefs::SetInt(keys::kAdmobGdpr, 0);
  PlayerPrefs::SetInt(keys::kGDPRPenal, 1);
  PlayerPrefs::Save();
  Continue();
}

void GDPRScript::Continue() {
  // Continue is also bound as an operation of its own, so this check keeps it from passing the
  // panel before an answer is stored.
  if (PlayerPrefs::GetInt(keys::kGDPRPenal) != 1) return;
  if (PrivacyPanel) PrivacyPanel->SetActive(false);
  if (LoadingPanel) LoadingPanel->SetActive(true);
  if (LiveStadium) LiveStadium->SetActive(true);
}

void GDPRScript::PrivacyPolicyLink() { adcalls::OpenLink("privacy"); }

void GDPRScript::WriteState(nlohmann::json& out) const {
  out["panel"] = PrivacyPanel && PrivacyPanel->activeSelf();
  out["loading"] = LoadingPanel && LoadingPanel->activeSelf();
}

}  // namespace game
