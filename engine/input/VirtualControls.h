#pragma once
// The on-screen controls' model: the axes "Horizontal" and "Vertical" (-1..1)
// and the buttons "pass", "shoot", "pause", "leftShoulder" and "rightShoulder"
// (the last two only from a controller or a script). Several sources feed it at once
// (the drawn stick and buttons, the keyboard, a game controller, a script, the
// autoplay bot); an axis is the source value of largest magnitude, a button is
// held while any source holds it. Edges are computed once per frame.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class ControlSource { Screen, Keyboard, Gamepad, Script, Bot, Count };

class VirtualControls : public Module {
 public:
  // Also makes sure Input and the Gamepad module exist, since both feed it.
  VirtualControls();
  // After Input and after the UI has read the pointer.
  ModuleSlot Slot() const override { return ModuleSlot::VirtualControls; }
  void BeginFrame() override;

  static float GetAxis(const std::string& name);
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);

  void SetAxis(ControlSource src, const std::string& name, float value);
  void SetButton(ControlSource src, const std::string& name, bool held);
  // A press that is released again before the next frame still counts as one frame held
  // (SetButton true then false does the same).
  void TapButton(ControlSource src, const std::string& name);
  void ClearSource(ControlSource src);
  // Lets go of a source's button, a press not yet seen by a frame included.
  void CancelButton(ControlSource src, const std::string& name);

  // Keyboard and game-controller mapping (arrows/WASD, Space or J pass, K shoot,
  // P pause; controller left stick, A pass, X or B shoot, Start pause, the shoulder
  // buttons) can be switched off.
  bool keyboardEnabled = true;
  float gamepadDeadZone = 0.2f;

 private:
  static VirtualControls& I();
  // Names are numbered when first used; each source and the combined answers
  // keep one slot per number, so a frame combines them without a name lookup.
  int AxisId(const std::string& name);
  int ButtonId(const std::string& name);
  struct Src {
    std::vector<float> axes;
    std::vector<char> buttons, taps;
  };
  Src src_[int(ControlSource::Count)];
  std::map<std::string, int> axisIds_, buttonIds_;
  std::vector<float> axes_;
  // This frame's answers per button; a name stays once any source used it.
  struct Button {
    bool held = false, down = false, up = false;
  };
  std::vector<Button> buttons_;
  static const Button* FindButton(const std::string& name);
  int keyboardIds_[5] = {-1, -1, -1, -1, -1};  // Horizontal, Vertical, then the key buttons' slots
};

}  // namespace eng
