/*
 * Turns SDL controller events into two views of the same buttons. HandleEvent stores each
 * controller's raw state in `pads_`, and Publish merges those into the virtual controls as soon as
 * an event changes something. BeginFrame separately turns the same state into per-frame held and
 * down flags, which `held` and `down` read. `swallowed_` links the two views: Swallow sets it,
 * both sides hide the button while it is set, and BeginFrame clears it once the button is up.
 */
#include "engine/input/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/platform/Application.h"

namespace eng {

Gamepad::Gamepad() {
  subscription_ = Application::platformEvent.Subscribe([this](const SDL_Event& e) { HandleEvent(e); });
}

Gamepad::~Gamepad() {
  // Unsubscribing comes first, so no event can reach the handler while the controllers are being
  // closed.
  Application::platformEvent.Unsubscribe(subscription_);
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::BeginFrame() {
  for (int b = 0; b < kButtons; ++b) {
    // `pressed_` keeps a tap visible: pressed and released before this call, the button counts as
    // held and down for this frame, then as up in the next.
    bool now = pressed_[b];
    for (auto& [id, pad] : pads_) now = now || pad.buttons[b];
    // Must run before `held_` is overwritten, since the edge compares against last frame's value.
    down_[b] = now && !held_[b];
    held_[b] = now;
    pressed_[b] = false;
    if (!now) swallowed_[b] = false;
  }
  if (sdlStarted_ || Engine::Get().headless) return;
  // Set before the attempt, so a failed start is not repeated every frame.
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
      // An entry that earlier input already created under this id keeps its stick and button
      // state.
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
      // With the entry gone, whatever only this controller was holding is released in the virtual
      // controls.
      Publish();
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad& pad = pads_[e.caxis.which];
      // SDL's axis runs from -32768 to 32767, so full negative travel comes out slightly below -1
      // and is clamped.
      float v = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.x = v;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.y = v;
      else
        return;
      // Tests the raw axis, before any dead zone, so light stick movement feeds the controls
      // without changing the last used device.
      if (std::fabs(v) > 0.5f) Engine::Get().GetModule<Input>().NoteDevice(InputDevice::Gamepad);
      Publish();
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad& pad = pads_[e.cbutton.which];
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      PadButton b;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A: b = PadButton::A; break;
        case SDL_CONTROLLER_BUTTON_B: b = PadButton::B; break;
        case SDL_CONTROLLER_BUTTON_X: b = PadButton::X; break;
        case SDL_CONTROLLER_BUTTON_START: b = PadButton::Start; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: b = PadButton::Up; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: b = PadButton::Down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: b = PadButton::Left; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: b = PadButton::Right; break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: b = PadButton::LeftShoulder; break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: b = PadButton::RightShoulder; break;
        default: return;
      }
      pad.buttons[int(b)] = down;
      if (down) {
        pressed_[int(b)] = true;
        Engine::Get().GetModule<Input>().NoteDevice(InputDevice::Gamepad);
      }
      Publish();
      return;
    }
    default:
      return;
  }
}

void Gamepad::Swallow(PadButton b) {
  if (!held_[int(b)] || swallowed_[int(b)]) return;
  swallowed_[int(b)] = true;
  Publish();
  // A press made and released since the last frame must not reach the match either.
  VirtualControls& vc = Engine::Get().GetModule<VirtualControls>();
  switch (b) {
    case PadButton::A: vc.CancelButton(ControlSource::Gamepad, "pass"); break;
    case PadButton::Start: vc.CancelButton(ControlSource::Gamepad, "pause"); break;
    case PadButton::LeftShoulder: vc.CancelButton(ControlSource::Gamepad, "leftShoulder"); break;
    case PadButton::RightShoulder: vc.CancelButton(ControlSource::Gamepad, "rightShoulder"); break;
    case PadButton::B:
    case PadButton::X:
      // X and B share "shoot". `held` already hides the button just swallowed, so swallowing B
      // while X is held leaves the shot alone.
      if (!held(PadButton::B) && !held(PadButton::X)) vc.CancelButton(ControlSource::Gamepad, "shoot");
      break;
    default: break;
  }
}

// Rebuilds everything from all pads rather than from the latest event, so a button let go on one
// controller stays on while another holds it.
void Gamepad::Publish() {
  VirtualControls& vc = Engine::Get().GetModule<VirtualControls>();
  // The upper limit keeps `1 - dz` at 0.05 or more, so the division below never meets zero.
  const float dz = std::clamp(vc.gamepadDeadZone, 0.0f, 0.95f);
  float h = 0, v = 0, best = 0;
  bool any[kButtons] = {};
  for (auto& [id, pad] : pads_) {
    // A round dead zone, rescaled so the stick still reaches full travel.
    float mag = std::hypot(pad.x, pad.y);
    if (mag > dz && mag > best) {
      // With a dead zone of 0.2, a stick at x = 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The cap holds
      // diagonals to length 1: (1, 1) becomes about (0.71, 0.71).
      float scale = std::min(1.0f, (mag - dz) / (1 - dz)) / mag;
      best = mag;
      h = pad.x * scale;
      v = -pad.y * scale;  // SDL's stick y grows downwards; ours is up = +1
    }
    for (int b = 0; b < kButtons; ++b) any[b] = any[b] || pad.buttons[b];
  }
  // Stored before the D-pad is mixed in, so `stick()` reports the stick alone.
  stick_ = {h, v};
  auto on = [&](PadButton b) { return any[int(b)] && !swallowed_[int(b)]; };
  // The D-pad moves the player at full pace where the stick is not pushed further.
  float dx = float(on(PadButton::Right)) - float(on(PadButton::Left));
  float dy = float(on(PadButton::Up)) - float(on(PadButton::Down));
  // Decided per axis: with Right held, a stick at -0.4 gives way to 1. Opposite directions cancel
  // to 0 and leave the stick's value.
  if (std::fabs(dx) > std::fabs(h)) h = dx;
  if (std::fabs(dy) > std::fabs(v)) v = dy;
  vc.SetAxis(ControlSource::Gamepad, "Horizontal", h);
  vc.SetAxis(ControlSource::Gamepad, "Vertical", v);
  vc.SetButton(ControlSource::Gamepad, "pass", on(PadButton::A));
  vc.SetButton(ControlSource::Gamepad, "shoot", on(PadButton::X) || on(PadButton::B));
  vc.SetButton(ControlSource::Gamepad, "pause", on(PadButton::Start));
  vc.SetButton(ControlSource::Gamepad, "leftShoulder", on(PadButton::LeftShoulder));
  vc.SetButton(ControlSource::Gamepad, "rightShoulder", on(PadButton::RightShoulder));
}

}  // namespace eng
