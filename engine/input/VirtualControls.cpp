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
    float right = AnyKey({"Right", "D"}) ? 1.0f : 0.0f, left = AnyKey({"Left", "A"}) ? 1.0f : 0.0f;
    float up = AnyKey({"Up", "W"}) ? 1.0f : 0.0f, down = AnyKey({"Down", "S"}) ? 1.0f : 0.0f;
    SetAxis(ControlSource::Keyboard, "Horizontal", right - left);
    SetAxis(ControlSource::Keyboard, "Vertical", up - down);
    for (const KeyButton& kb : kKeyButtons)
      SetButton(ControlSource::Keyboard, kb.button, AnyKey({kb.keys[0], kb.keys[1]}));
  } else {
    ClearSource(ControlSource::Keyboard);
  }

  // Axes: the source pushed furthest wins. Names stay once seen (an axis no
  // source sets reads 0 either way), so a frame inserts nothing new.
  for (auto& [name, v] : axes_) v = 0;
  for (const Src& s : src_)
    for (auto& [name, v] : s.axes) {
      float& out = axes_[name];
      if (std::fabs(v) > std::fabs(out)) out = v;
    }

  // Buttons: held while any source holds it or tapped it since the last frame.
  // Every name any source has used is in buttons_, in name order.
  for (const Src& s : src_) {
    for (auto& [name, h] : s.buttons) buttons_.try_emplace(name);
    for (auto& [name, t] : s.taps) buttons_.try_emplace(name);
  }
  for (auto& [name, button] : buttons_) {
    bool now = false;
    for (const Src& s : src_) {
      auto b = s.buttons.find(name);
      auto t = s.taps.find(name);
      now = now || (b != s.buttons.end() && b->second) || (t != s.taps.end() && t->second);
    }
    button.down = now && !button.held;
    button.up = !now && button.held;
    button.held = now;
  }
  // Taps last one frame; the names are kept (a false tap is no tap).
  for (Src& s : src_)
    for (auto& [name, t] : s.taps) t = false;
}

float VirtualControls::GetAxis(const std::string& name) {
  if (!Engine::Exists()) return 0;
  auto& a = I().axes_;
  auto it = a.find(name);
  return it == a.end() ? 0.0f : it->second;
}

namespace {
template <class Map, class Read>
bool Lookup(const Map& m, const std::string& name, Read read) {
  auto it = m.find(name);
  return it != m.end() && read(it->second);
}
}  // namespace

bool VirtualControls::GetButton(const std::string& name) {
  return Engine::Exists() && Lookup(I().buttons_, name, [](const Button& b) { return b.held; });
}
bool VirtualControls::GetButtonDown(const std::string& name) {
  return Engine::Exists() && Lookup(I().buttons_, name, [](const Button& b) { return b.down; });
}
bool VirtualControls::GetButtonUp(const std::string& name) {
  return Engine::Exists() && Lookup(I().buttons_, name, [](const Button& b) { return b.up; });
}

void VirtualControls::SetAxis(ControlSource src, const std::string& name, float value) {
  if (src >= ControlSource::Count) return;
  if (!std::isfinite(value)) value = 0;
  src_[int(src)].axes[name] = std::clamp(value, -1.0f, 1.0f);
}

void VirtualControls::SetButton(ControlSource src, const std::string& name, bool held) {
  if (src >= ControlSource::Count) return;
  Src& s = src_[int(src)];
  s.buttons[name] = held;
  if (held) s.taps[name] = true;
}

void VirtualControls::TapButton(ControlSource src, const std::string& name) {
  if (src >= ControlSource::Count) return;
  src_[int(src)].taps[name] = true;
}

void VirtualControls::CancelButton(ControlSource src, const std::string& name) {
  if (src >= ControlSource::Count) return;
  src_[int(src)].buttons[name] = false;
  src_[int(src)].taps.erase(name);
}

void VirtualControls::ClearSource(ControlSource src) {
  if (src >= ControlSource::Count) return;
  src_[int(src)] = Src{};
}

}  // namespace eng
