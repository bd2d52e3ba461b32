// Raw input: the feeding side (platform events, scripts) writes the "next"
// state; BeginFrame turns it into this frame's held state and edges, so every
// reader in a frame sees the same picture.
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {
bool Ends(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// SDL numbers buttons left 1, middle 2, right 3; ours are left 0, right 1, middle 2.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

Input::Input() {
  // The stand-in used before an engine exists reads nothing.
  if (Engine::Exists())
    subscription_ = Application::platformEvent.Subscribe([this](const SDL_Event& e) { HandleEvent(e); });
}

Input::~Input() {
  if (subscription_) Application::platformEvent.Unsubscribe(subscription_);
}

Input& Input::I() {
  if (Engine::Exists()) return Engine::Get().GetModule<Input>();
  static Input idle;
  return idle;
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

void Input::BeginFrame() {
  // A swallowed key stays hidden through the frame it was released in.
  std::erase_if(swallowed_, [this](const std::string& k) { return !keysHeld_.count(k); });
  // Keys: a key pressed and released since the last frame is held for this one.
  std::unordered_set<std::string> held = keysNext_;
  held.insert(keysTapped_.begin(), keysTapped_.end());
  keysTapped_.clear();
  keysDown_.clear();
  keysUp_.clear();
  for (auto& k : held)
    if (!keysHeld_.count(k)) keysDown_.insert(k);
  for (auto& k : keysHeld_)
    if (!held.count(k)) keysUp_.insert(k);
  keysHeld_ = std::move(held);

  for (int b = 0; b < 3; ++b) {
    bool now = mouseNext_[b] || mouseTapped_[b];
    mouseDown_[b] = now && !mouseHeld_[b];
    mouseUp_[b] = !now && mouseHeld_[b];
    mouseHeld_[b] = now;
    mouseTapped_[b] = false;
  }
  mousePrev_ = mouse_;
  mouse_ = mouseNextPos_;

  if (!keysDown_.empty()) device_ = InputDevice::Keyboard;
  Vec2 moved = mouse_ - mousePrev_;
  bool pointer = mouseDown_[0] || mouseDown_[1] || mouseDown_[2] || !pendingTouches_.empty() ||
                 std::fabs(moved.x) + std::fabs(moved.y) > 3;
  if (pointer) device_ = InputDevice::Pointer;

  text_ = std::move(textNext_);
  textNext_.clear();

  // Touches: last frame's ended ones go, the rest stand still until an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return Ends(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  std::vector<Pending> pending = std::move(pendingTouches_);
  pendingTouches_.clear();
  std::vector<int> deferred;  // fingers whose end waits for the next frame
  for (const Pending& p : pending) {
    if (std::find(deferred.begin(), deferred.end(), p.fingerId) != deferred.end()) {
      pendingTouches_.push_back(p);
      continue;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
    if (p.phase == TouchPhase::Began || it == touches_.end()) {
      if (Ends(p.phase)) continue;  // an end for a finger we never saw
      if (it == touches_.end()) {
        touches_.push_back(Touch{p.fingerId, p.pos, {0, 0}, TouchPhase::Began});
      } else {
        *it = Touch{p.fingerId, p.pos, {0, 0}, TouchPhase::Began};
      }
      continue;
    }
    if (Ends(p.phase) && it->phase == TouchPhase::Began) {
      // Down and up between two frames: show the touch down now, the end next frame.
      it->position = p.pos;
      deferred.push_back(p.fingerId);
      pendingTouches_.push_back(p);
      continue;
    }
    it->deltaPosition += p.pos - it->position;
    it->position = p.pos;
    if (Ends(p.phase))
      it->phase = p.phase;
    else if (it->phase != TouchPhase::Began && (it->deltaPosition.x != 0 || it->deltaPosition.y != 0))
      it->phase = TouchPhase::Moved;
  }

  shown_ = touches_;
  if (shown_.empty()) {
    Vec2 delta = mouse_ - mousePrev_;
    if (mouseDown_[0])
      shown_.push_back(Touch{0, mouse_, {0, 0}, TouchPhase::Began});
    else if (mouseUp_[0])
      shown_.push_back(Touch{0, mouse_, delta, TouchPhase::Ended});
    else if (mouseHeld_[0])
      shown_.push_back(Touch{0, mouse_, delta,
                             delta.x != 0 || delta.y != 0 ? TouchPhase::Moved : TouchPhase::Stationary});
  }
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

namespace {
// In `keys` and not swallowed; an empty set answers without making the name.
bool KeyIn(const std::unordered_set<std::string>& keys, const std::unordered_set<std::string>& swallowed,
           std::string_view name) {
  if (keys.empty()) return false;
  std::string key(name);
  return keys.count(key) > 0 && !swallowed.count(key);
}
}  // namespace

bool Input::GetKey(std::string_view name) {
  Input& in = I();
  return KeyIn(in.keysHeld_, in.swallowed_, name);
}
bool Input::GetKeyDown(std::string_view name) {
  Input& in = I();
  return KeyIn(in.keysDown_, in.swallowed_, name);
}
bool Input::GetKeyUp(std::string_view name) {
  Input& in = I();
  return KeyIn(in.keysUp_, in.swallowed_, name);
}

bool Input::anyKeyHeld() { return !I().keysHeld_.empty(); }

bool Input::anyKeyDown() {
  Input& in = I();
  for (const std::string& k : in.keysDown_)
    if (!in.swallowed_.count(k)) return true;
  return in.mouseDown_[0] || in.mouseDown_[1] || in.mouseDown_[2];
}

void Input::SwallowKey(const std::string& name) {
  Input& in = I();
  if (in.keysHeld_.count(name) || in.keysUp_.count(name)) in.swallowed_.insert(name);
}

InputDevice Input::lastDevice() { return I().device_; }

bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && I().mouseHeld_[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && I().mouseDown_[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && I().mouseUp_[button]; }
Vec2 Input::mousePosition() { return I().mouse_; }
int Input::touchCount() { return int(I().shown_.size()); }

Touch Input::GetTouch(int index) {
  Input& in = I();
  if (index < 0 || index >= int(in.shown_.size())) return Touch{};
  return in.shown_[size_t(index)];
}

const std::string& Input::inputString() { return I().text_; }

// ---------------------------------------------------------------------------
// Feeding
// ---------------------------------------------------------------------------

void Input::SetKey(const std::string& name, bool down) {
  if (down) {
    keysNext_.insert(name);
    return;
  }
  if (keysNext_.count(name) && !keysHeld_.count(name)) keysTapped_.insert(name);
  keysNext_.erase(name);
}

void Input::SetMouseButton(int button, bool down) {
  if (button < 0 || button >= 3) return;
  if (!down && mouseNext_[button] && !mouseHeld_[button]) mouseTapped_[button] = true;
  mouseNext_[button] = down;
}

void Input::SetMousePosition(Vec2 pos) { mouseNextPos_ = pos; }

void Input::SetTouch(int fingerId, TouchPhase phase, Vec2 pos) {
  pendingTouches_.push_back(Pending{fingerId, phase, pos});
  // The first finger down drives the pointer and button 0 until it lifts.
  if (phase == TouchPhase::Began && primaryFinger_ < 0) {
    primaryFinger_ = fingerId;
    SetMousePosition(pos);
    SetMouseButton(0, true);
  } else if (fingerId == primaryFinger_) {
    SetMousePosition(pos);
    if (Ends(phase)) {
      SetMouseButton(0, false);
      primaryFinger_ = -1;
    }
  }
}

void Input::AddText(const std::string& text) { textNext_ += text; }

void Input::ReleaseAll() {
  keysNext_.clear();
  for (int b = 0; b < 3; ++b) mouseNext_[b] = false;
  for (const Touch& t : touches_)
    if (!Ends(t.phase)) pendingTouches_.push_back(Pending{t.fingerId, TouchPhase::Canceled, t.position});
  primaryFinger_ = -1;
  sdlFingers_.clear();
}

// ---------------------------------------------------------------------------
// Platform events
// ---------------------------------------------------------------------------

Vec2 Input::WindowToScreen(unsigned windowId, int x, int y) const {
  // Window coordinates can differ from drawable pixels on high-density displays.
  float sx = 1, sy = 1;
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = float(Screen::width) / float(ww);
      sy = float(Screen::height) / float(wh);
    }
  }
  return {float(x) * sx, float(Screen::height) - float(y) * sy};
}

void Input::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) break;
      SetKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL also reports fingers as a mouse; we make that stand-in ourselves.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      SetMousePosition(WindowToScreen(e.motion.windowID, e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      SetMousePosition(WindowToScreen(e.button.windowID, e.button.x, e.button.y));
      SetMouseButton(ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL's ids are large and per device; games expect 0, 1, 2... in order of contact.
      long long key = (long long)(e.tfinger.touchId) * 1000003LL + (long long)(e.tfinger.fingerId);
      Vec2 pos{e.tfinger.x * float(Screen::width), (1.0f - e.tfinger.y) * float(Screen::height)};
      auto it = sdlFingers_.find(key);
      if (e.type == SDL_FINGERDOWN) {
        int id = 0;
        while (std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [&](auto& f) { return f.second == id; })) ++id;
        sdlFingers_[key] = id;
        SetTouch(id, TouchPhase::Began, pos);
      } else if (it != sdlFingers_.end()) {
        int id = it->second;
        if (e.type == SDL_FINGERUP) sdlFingers_.erase(it);
        SetTouch(id, e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, pos);
      }
      break;
    }
    case SDL_TEXTINPUT:
      AddText(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace eng
