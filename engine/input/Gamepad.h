#pragma once
// Game controllers: opened when plugged in, closed when pulled out, and fed
// into the virtual controls' Gamepad source. Left stick (with the dead zone of
// VirtualControls::gamepadDeadZone) drives "Horizontal" and "Vertical" (stick
// up = +1), A is "pass", X or B "shoot", Start "pause". With several
// controllers the stick pushed furthest wins and a button is held while any
// controller holds it.
//
// Events come through Application::platformEvent. Windowed runs start SDL's
// controller support on the first frame (which reports the controllers already
// plugged in); headless runs never touch it. VirtualControls creates this module.
#include <map>

#include "engine/core/Engine.h"

union SDL_Event;

namespace eng {

class Gamepad : public Module {
 public:
  Gamepad();
  ~Gamepad() override;
  ModuleSlot Slot() const override { return ModuleSlot::Gamepad; }
  void BeginFrame() override;

  // Controllers seen (plugged in, or sending input) and not yet removed.
  int connectedCount() const { return int(pads_.size()); }

 private:
  struct Pad {
    void* controller = nullptr;  // SDL_GameController, null when we did not open it
    float x = 0, y = 0;          // raw left stick, -1..1, y down as SDL reports it
    bool a = false, b = false, xButton = false, start = false;
  };
  void HandleEvent(const SDL_Event& e);
  void Publish();

  std::map<int, Pad> pads_;  // by SDL joystick instance id
  int subscription_ = 0;
  bool sdlStarted_ = false;
};

}  // namespace eng
