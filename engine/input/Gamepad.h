#pragma once
// Game controllers: opened when plugged in, closed when pulled out, and fed
// into the virtual controls' Gamepad source. Left stick (with the dead zone of
// VirtualControls::gamepadDeadZone) or the D-pad drives "Horizontal" and
// "Vertical" (up = +1), A is "pass", X or B "shoot", Start "pause", the
// shoulder buttons "leftShoulder" and "rightShoulder". With
// several controllers the stick pushed furthest wins and a button is held
// while any controller holds it.
//
// The same buttons move through menus: each frame the module also keeps which
// buttons are held and which went down (a press and release between two
// frames still counts once), read by the user interface's focus navigation
// (D-pad or stick to move, A to press, B to go back). A button the interface
// used can be swallowed: hidden from the match until it is released.
//
// Events come through Application::platformEvent. Windowed runs start SDL's
// controller support on the first frame (which reports the controllers already
// plugged in); headless runs never touch it. VirtualControls creates this module.
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

enum class PadButton { A, B, X, Start, Up, Down, Left, Right, LeftShoulder, RightShoulder, Count };

class Gamepad : public Module {
 public:
  Gamepad();
  ~Gamepad() override;
  ModuleSlot Slot() const override { return ModuleSlot::Gamepad; }
  void BeginFrame() override;

  // Controllers seen (plugged in, or sending input) and not yet removed.
  int connectedCount() const { return int(pads_.size()); }

  // This frame: held on any controller, or pressed since the last frame.
  bool held(PadButton b) const { return held_[int(b)] && !swallowed_[int(b)]; }
  bool down(PadButton b) const { return down_[int(b)] && !swallowed_[int(b)]; }
  // The stick pushed furthest, dead zone applied, up = +1.
  Vec2 stick() const { return stick_; }
  void Swallow(PadButton b);

 private:
  static constexpr int kButtons = int(PadButton::Count);
  struct Pad {
    void* controller = nullptr;  // SDL_GameController, null when we did not open it
    float x = 0, y = 0;          // raw left stick, -1..1, y down as SDL reports it
    bool buttons[kButtons] = {};
  };
  void HandleEvent(const SDL_Event& e);
  void Publish();

  std::map<int, Pad> pads_;  // by SDL joystick instance id
  bool pressed_[kButtons] = {};  // went down since the last frame
  bool held_[kButtons] = {}, down_[kButtons] = {}, swallowed_[kButtons] = {};
  Vec2 stick_{0, 0};
  int subscription_ = 0;
  bool sdlStarted_ = false;
};

}  // namespace eng
