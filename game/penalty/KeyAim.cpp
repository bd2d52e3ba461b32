#include "game/penalty/KeyAim.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdCalls.h"
#include "game/penalty/PaneltyGamePlay.h"
#include "game/penalty/Shoot.h"

namespace game {

void KeyAim::Update() {
  PaneltyGamePlay* pg = PaneltyGamePlay::instance;
  Shoot* s = Shoot::share;
  if (!pg || !s || adcalls::AdOnScreen()) return;  // the keys belong to an ad on screen
  // P and controller Start open and close the pause window; Escape or controller B open it as in a match
  // (in the window, Escape is its Resume button).
  const bool back = eng::ui::UiSystem::BackPressed() && eng::Time::timeScale > 0;
  if ((eng::VirtualControls::GetButtonDown("pause") || back) && !pg->isGameOver) {
    if (eng::Time::timeScale == 0) pg->ResumeGame();
    else pg->PauseGame();
  }
  const auto device = eng::Input::lastDevice();
  const bool keys = device == eng::InputDevice::Keyboard || device == eng::InputDevice::Gamepad;
  const bool ready = pg->isKickMode && !pg->isGameOver && !s->_isShoot && s->_isShooting && eng::Time::timeScale > 0;
  if (hint) {
    hint->text = keys ? "ARROWS: AIM,  K: SHOOT" : "SWIPE UP TO SHOOT";
    hint->color.a = ready ? 1.0f : 0.0f;  // gone while the ball is on its way
  }
  if (ready && keys) {
    const float dt = eng::Time::unscaledDeltaTime;
    aim.x = std::clamp(aim.x + eng::VirtualControls::GetAxis("Horizontal") * speed * dt, -3.4f, 3.4f);
    aim.y = std::clamp(aim.y + eng::VirtualControls::GetAxis("Vertical") * speed * dt, 0.2f, 2.3f);
    if (eng::VirtualControls::GetButtonDown("shoot") || eng::VirtualControls::GetButtonDown("pass")) {
      s->KickToward(aim.x, aim.y);
      ++kicks;
    }
  }
  if (ring) {
    ring->SetActive(ready && keys && !s->_isShoot);
    ring->transform.SetPosition({aim.x, aim.y, -0.05f});
  }
}

}  // namespace game

namespace game {

void KeyAim::WriteState(nlohmann::json& out) const {
  out["aim"] = {aim.x, aim.y};
  out["kicks"] = kicks;
  out["ringShown"] = ring && ring->activeSelf();
}

}  // namespace game
