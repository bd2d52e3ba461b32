#pragma once
// Raw input of one frame: keys, mouse buttons and pointer, touches. Fed by the
// window's events or by an automation script; edges (down/up this frame) are
// computed once at the start of each frame.
//
// Positions are pixels of the screen with the origin at the bottom-left and y
// up (a swipe upward has a positive y delta). Automation scripts give pixels
// with the origin at the top-left, as in a screenshot; the runner converts.
// The primary touch and mouse button 0 stand in for each other: a touch also
// moves the pointer and holds button 0, and a mouse press shows as touch 0
// while no real finger is down.
//
// The window's events arrive through Application::platformEvent (keys by
// SDL's key names, mouse, fingers, typed text); game controllers are read by
// the Gamepad module (Gamepad.h), which feeds the virtual controls.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What the player last played with: the pointer (mouse or touch), the keys or
// a game controller. Menus show key or button hints and the focus frame only
// while the keys or a controller are in use.
enum class InputDevice { None, Pointer, Keyboard, Gamepad };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

class Input : public Module {
 public:
  Input();
  ~Input() override;
  ModuleSlot Slot() const override { return ModuleSlot::Input; }
  void BeginFrame() override;

  // Keys by name, as SDL names them ("Escape", "Q", "Space", "Left", "F11").
  // Views, so asking with a literal makes no string while no key is involved.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKeyDown();
  // Some key is held (whether or not it is swallowed).
  static bool anyKeyHeld();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  // Typed text this frame (for input fields).
  static const std::string& inputString();

  // Hides a key from every reader from now until it is released (the frame of
  // its release included): the user interface takes Return or Space to press
  // a button, and the match must not also see a pass.
  static void SwallowKey(const std::string& name);
  static InputDevice lastDevice();
  // A device other than the keys and the pointer was used (the controller module says so).
  void NoteDevice(InputDevice d) { device_ = d; }

  // Feeding, from the platform or a script; takes effect at the next BeginFrame.
  void SetKey(const std::string& name, bool down);
  void SetMouseButton(int button, bool down);
  void SetMousePosition(Vec2 pos);
  void SetTouch(int fingerId, TouchPhase phase, Vec2 pos);
  void AddText(const std::string& text);
  void ReleaseAll();

 private:
  static Input& I();
  void HandleEvent(const SDL_Event& e);
  Vec2 WindowToScreen(unsigned windowId, int x, int y) const;
  struct Pending {
    int fingerId;
    TouchPhase phase;
    Vec2 pos;
  };
  std::unordered_set<std::string> keysHeld_, keysNext_, keysDown_, keysUp_;
  bool mouseHeld_[3] = {}, mouseNext_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
  // Presses that were both made and released between two frames still count once.
  std::unordered_set<std::string> keysTapped_;
  std::unordered_set<std::string> swallowed_;
  InputDevice device_ = InputDevice::None;
  bool mouseTapped_[3] = {};
  Vec2 mouse_{0, 0}, mouseNextPos_{0, 0};
  std::vector<Pending> pendingTouches_;
  std::vector<Touch> touches_;
  std::string text_, textNext_;
  // What GetTouch shows: the real touches, or the mouse standing in as touch 0.
  std::vector<Touch> shown_;
  Vec2 mousePrev_{0, 0};
  int primaryFinger_ = -1;  // the finger that drives the mouse, -1 when none
  std::map<long long, int> sdlFingers_;  // SDL's finger ids -> small ids from 0
  int subscription_ = 0;
};

}  // namespace eng
