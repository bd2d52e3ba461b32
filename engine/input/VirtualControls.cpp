// The virtual controls: each source keeps its own axes and buttons; BeginFrame
// reads the keyboard into its source, then combines all of them and computes
// the buttons' edges for the frame.
#include "engine/input/VirtualControls.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

namespace eng {

namespace {
// The keyboard's share of the controls: either of each pair of keys works.
struct KeyButton {
  const char* button;
  const char* keys[2];
};
constexpr KeyButton kKeyButtons[] = {
    {"pass", {"Space", "J"}},
    {"shoot", {"K", nullptr}},
    {"pause", {"P", nullptr}},
};

bool AnyKey(std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (k && Input::GetKey(k)) return true;
  return false;
}
}  // namespace

VirtualControls::VirtualControls() {
  Engine::Get().GetModule<Input>();
  Engine::Get().GetModule<Gamepad>();
}

// The static queries check for an engine first and read nothing without one.
VirtualControls& VirtualControls::I() { return Engine::Get().GetModule<VirtualControls>(); }

void VirtualControls::BeginFrame() {
  if (keyboardEnabled) {
    // The keyboard's slots, numbered on the first frame.
    static_assert(std::size(kKeyButtons) + 2 == std::size(decltype(keyboardIds_){}));
    if (keyboardIds_[0] < 0) {
      keyboardIds_[0] = AxisId("Horizontal");
      keyboardIds_[1] = AxisId("Vertical");
      for (size_t i = 0; i < std::size(kKeyButtons); ++i) keyboardIds_[2 + i] = ButtonId(kKeyButtons[i].button);
    }
    // With no key held at all (always so in a headless run) every answer is no.
    bool keys = Input::anyKeyHeld();
    auto any = [keys](const char* a, const char* b) { return keys && AnyKey({a, b}); };
    float right = any("Right", "D") ? 1.0f : 0.0f, left = any("Left", "A") ? 1.0f : 0.0f;
    float up = any("Up", "W") ? 1.0f : 0.0f, down = any("Down", "S") ? 1.0f : 0.0f;
    Src& k = src_[int(ControlSource::Keyboard)];
    k.axes[size_t(keyboardIds_[0])] = right - left;
    k.axes[size_t(keyboardIds_[1])] = up - down;
    for (size_t i = 0; i < std::size(kKeyButtons); ++i) {
      bool held = any(kKeyButtons[i].keys[0], kKeyButtons[i].keys[1]);
      size_t id = size_t(keyboardIds_[2 + i]);
      k.buttons[id] = held;
      if (held) k.taps[id] = 1;
    }
  } else {
    ClearSource(ControlSource::Keyboard);
  }

  // Axes: the source pushed furthest wins (a source that never set an axis
  // holds 0 for it, which never wins).
  for (size_t i = 0; i < axes_.size(); ++i) {
    float out = 0;
    for (const Src& s : src_)
      if (std::fabs(s.axes[i]) > std::fabs(out)) out = s.axes[i];
    axes_[i] = out;
  }

  // Buttons: held while any source holds it or tapped it since the last frame.
  for (size_t i = 0; i < buttons_.size(); ++i) {
    bool now = false;
    for (const Src& s : src_) now = now || s.buttons[i] || s.taps[i];
    Button& button = buttons_[i];
    button.down = now && !button.held;
    button.up = !now && button.held;
    button.held = now;
  }
  // Taps last one frame.
  for (Src& s : src_) std::fill(s.taps.begin(), s.taps.end(), 0);
}

int VirtualControls::AxisId(const std::string& name) {
  auto [it, added] = axisIds_.try_emplace(name, int(axes_.size()));
  if (added) {
    axes_.push_back(0);
    for (Src& s : src_) s.axes.push_back(0);
  }
  return it->second;
}

int VirtualControls::ButtonId(const std::string& name) {
  auto [it, added] = buttonIds_.try_emplace(name, int(buttons_.size()));
  if (added) {
    buttons_.push_back({});
    for (Src& s : src_) {
      s.buttons.push_back(0);
      s.taps.push_back(0);
    }
  }
  return it->second;
}

float VirtualControls::GetAxis(const std::string& name) {
  if (!Engine::Exists()) return 0;
  VirtualControls& c = I();
  auto it = c.axisIds_.find(name);
  return it == c.axisIds_.end() ? 0.0f : c.axes_[size_t(it->second)];
}

const VirtualControls::Button* VirtualControls::FindButton(const std::string& name) {
  if (!Engine::Exists()) return nullptr;
  VirtualControls& c = I();
  auto it = c.buttonIds_.find(name);
  return it == c.buttonIds_.end() ? nullptr : &c.buttons_[size_t(it->second)];
}

bool VirtualControls::GetButton(const std::string& name) {
  const Button* b = FindButton(name);
  return b && b->held;
}
bool VirtualControls::GetButtonDown(const std::string& name) {
  const Button* b = FindButton(name);
  return b && b->down;
}
bool VirtualControls::GetButtonUp(const std::string& name) {
  const Button* b = FindButton(name);
  return b && b->up;
}

void VirtualControls::SetAxis(ControlSource src, const std::string& name, float value) {
  if (src >= ControlSource::Count) return;
  if (!std::isfinite(value)) value = 0;
  int id = AxisId(name);
  src_[int(src)].axes[size_t(id)] = std::clamp(value, -1.0f, 1.0f);
}

void VirtualControls::SetButton(ControlSource src, const std::string& name, bool held) {
  if (src >= ControlSource::Count) return;
  size_t id = size_t(ButtonId(name));
  Src& s = src_[int(src)];
  s.buttons[id] = held;
  if (held) s.taps[id] = 1;
}

void VirtualControls::TapButton(ControlSource src, const std::string& name) {
  if (src >= ControlSource::Count) return;
  size_t id = size_t(ButtonId(name));
  src_[int(src)].taps[id] = 1;
}

void VirtualControls::CancelButton(ControlSource src, const std::string& name) {
  if (src >= ControlSource::Count) return;
  size_t id = size_t(ButtonId(name));
  src_[int(src)].buttons[id] = 0;
  src_[int(src)].taps[id] = 0;
}

void VirtualControls::ClearSource(ControlSource src) {
  if (src >= ControlSource::Count) return;
  Src& s = src_[int(src)];
  std::fill(s.axes.begin(), s.axes.end(), 0.0f);
  std::fill(s.buttons.begin(), s.buttons.end(), 0);
  std::fill(s.taps.begin(), s.taps.end(), 0);
}

}  // namespace eng
