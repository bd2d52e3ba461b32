#include "game/loading/PressAgainToExit.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/ads/AdCalls.h"
#include "game/loading/Popup.h"

namespace game {

namespace {
// The keys, unless a full-screen ad is up (its countdown is not the menu's to cut short).
bool EscapePressed() { return eng::Input::GetKeyDown("Escape") && !adcalls::AdOnScreen(); }
bool PhoneBackPressed() { return eng::Input::GetKeyDown("AC Back") && !adcalls::AdOnScreen(); }
}  // namespace

void PressAgainToExit::BackKeyTaken() { takenFrame_ = eng::Time::frameCount; }
bool PressAgainToExit::BackKeyTakenThisFrame() { return takenFrame_ == eng::Time::frameCount; }

void PressAgainToExit::Awake() {
  if (isFirstKeyObject) takenFrame_ = -1;  // a press taken in an earlier scene says nothing here
}

void PressAgainToExit::OnEnable() {
  if (!isFirstKeyObject) newTime = eng::Time::unscaledTime + requiredTime;
}

void PressAgainToExit::Update() {
  if (isFirstKeyObject) return;
  if (eng::Time::unscaledTime >= newTime || (screen && !screen->activeInHierarchy())) {
    gameObject->SetActive(false);
  } else if (PhoneBackPressed() && !BackKeyTakenThisFrame()) {
    quitAsked = true;
    eng::log::Info("PressAgainToExit: back pressed twice, quitting");
    eng::Application::Quit();
  }
}

// After every Update, so a menu that used the key this frame has said so.
void PressAgainToExit::LateUpdate() {
  if (!isFirstKeyObject || BackKeyTakenThisFrame()) return;
  if (EscapePressed()) {
    if (Popup* p = Popup::instance.get()) {
      if (toastObj) toastObj->SetActive(false);
      p->OpenQuitDialog(true);
      BackKeyTaken();
    }
  } else if (PhoneBackPressed() && toastObj && !toastObj->activeSelf()) {
    toastObj->SetActive(true);
    BackKeyTaken();  // the toast's own instance must not read this press as the second one
  }
}

void PressAgainToExit::WriteState(nlohmann::json& out) const {
  out["toast"] = toastObj && toastObj->activeSelf();
}

}  // namespace game
