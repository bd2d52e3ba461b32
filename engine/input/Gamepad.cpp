/*
 * Keeps one raw state per controller and merges them into one set of controls. HandleEvent updates
 * a Pad from an SDL event, then Publish works out the whole Gamepad source again from the stored
 * pads. Nothing is sent on frames without a relevant event, so the last published values have to
 * stand until the next one.
 */
#include "engine/input/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/VirtualControls.h"
#include "engine/platform/Application.h"

namespace eng {

Gamepad::Gamepad() {
  subscription_ = Application::platformEvent.Subscribe([this](const SDL_Event& e) { HandleEvent(e); });
}

Gamepad::~Gamepad() {
  // Unsubscribing comes first, so no event reaches the pads while they are closed; controllers are
  // then closed before their subsystem shuts down.
  Application::platformEvent.Unsubscribe(subscription_);
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::BeginFrame() {
  if (sdlStarted_ || Engine::Get().headless) return;
  // Set before the attempt, so a failure is logged once and not retried every frame.
  sdlStarted_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log::Warn("gamepad: controller support unavailable: {}", SDL_GetError());
}

void Gamepad::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is a device index here, an instance id everywhere else.
      SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
      if (!gc) {
        log::Warn("gamepad: controller {} could not be opened: {}", e.cdevice.which, SDL_GetError());
        return;
      }
      int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
      // Keeps a Pad that earlier input may have created for this id and only fills in its
      // controller.
      pads_[id].controller = gc;
      log::Info("gamepad: '{}' connected", SDL_GameControllerName(gc) ? SDL_GameControllerName(gc) : "controller");
      return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it == pads_.end()) return;
      if (it->second.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second.controller));
      pads_.erase(it);
      log::Info("gamepad: controller disconnected");
      // The removed controller may have been holding a button or the stick; publishing again lets
      // go of them.
      Publish();
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad& pad = pads_[e.caxis.which];
      // SDL's axis runs from -32768 to 32767, so the lowest value would land just below -1 without
      // the clamp.
      float v = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.x = v;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.y = v;
      else
        return;
      Publish();
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad& pad = pads_[e.cbutton.which];
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A: pad.a = down; break;
        case SDL_CONTROLLER_BUTTON_B: pad.b = down; break;
        case SDL_CONTROLLER_BUTTON_X: pad.xButton = down; break;
        case SDL_CONTROLLER_BUTTON_START: pad.start = down; break;
        default: return;
      }
      Publish();
      return;
    }
    default:
      return;
  }
}

void Gamepad::Publish() {
  VirtualControls& vc = Engine::Get().GetModule<VirtualControls>();
  // Kept below 1 because 1 - dz is a divisor further down.
  const float dz = std::clamp(vc.gamepadDeadZone, 0.0f, 0.95f);
  float h = 0, v = 0, best = 0;
  bool pass = false, shoot = false, pause = false;
  for (auto& [id, pad] : pads_) {
    // A round dead zone, rescaled so the stick still reaches full travel.
    float mag = std::hypot(pad.x, pad.y);
    if (mag > dz && mag > best) {
      // With dz 0.2, a stick at (0.6, 0) has mag 0.6, so scale is (0.4 / 0.8) / 0.6 and h becomes
      // 0.5. The min keeps a diagonal longer than 1 at length 1.
      float scale = std::min(1.0f, (mag - dz) / (1 - dz)) / mag;
      best = mag;
      h = pad.x * scale;
      v = -pad.y * scale;  // SDL's stick y grows downwards; ours is up = +1
    }
    pass = pass || pad.a;
    shoot = shoot || pad.xButton || pad.b;
    pause = pause || pad.start;
  }
  vc.SetAxis(ControlSource::Gamepad, "Horizontal", h);
  vc.SetAxis(ControlSource::Gamepad, "Vertical", v);
  vc.SetButton(ControlSource::Gamepad, "pass", pass);
  vc.SetButton(ControlSource::Gamepad, "shoot", shoot);
  vc.SetButton(ControlSource::Gamepad, "pause", pause);
}

}  // namespace eng
