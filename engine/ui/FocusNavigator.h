#pragma once
// Keyboard and controller play of every panel and menu: one widget at a time
// holds the focus and the keys act on it.
//
//   arrows, D-pad, left stick   move the focus to the nearest widget that way
//                               (held: again after 0.4 s, then every 0.12 s);
//                               a focused slider steps along its own axis instead
//   Tab / Shift+Tab             next / previous widget in draw order
//   Return, Space, controller A press the focused widget
//   Escape, controller B        press the topmost visible cancel button
//                               (Button::cancel); without one, BackPressed()
//                               tells the game for the frame
//
// The focus can land on any interactable, navigable widget that the pointer
// could reach at its centre: a panel over the screen leaves only its own
// widgets reachable, so each panel is navigated on its own with no set-up.
// When the focused widget goes away (its screen hidden, or a panel opened
// over it) it is remembered as an opener, and the focus falls, in this order:
// to the newest remembered opener that is reachable again (closing a panel or
// stepping back to a screen lands on the button that opened it), to a widget
// standing exactly where the lost one stood (a BUY swapped for its SELECT), to
// the widget marked preferFocus, else to the first in draw order. Openers
// that are reachable while the focus is elsewhere on their screen are
// forgotten: the player is back there and chose otherwise. Keys the focus
// pressed with are swallowed, so a Space that pressed "second half" is not
// also a pass (arrows are not: a direction held as a panel closes runs on).
// A panel that comes up in the middle of play can hold the press keys off for
// a moment (HoldPresses), so the pass or shoot the player was hammering as it
// appeared does not press its focused button unseen; the keys are swallowed.
//
// The focused widget is framed while the keys or a controller are in use
// (Input::lastDevice); the pointer hides the frame, and a widget pressed by
// the pointer takes the focus. The first arrow after the pointer only shows
// the frame; Return presses at once. While an input field is being edited
// only Escape works here (it ends the edit).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Overlay2D.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class UiSystem;

class FocusNavigator {
 public:
  static constexpr float kRepeatDelay = 0.4f, kRepeatInterval = 0.12f;

  // Reads the keys and the controller for this frame and acts on the focus.
  void Update(UiSystem& ui);
  // The frame around the focused widget, when it is shown.
  void AppendFrame(UiSystem& ui, std::vector<Quad2D>& out);

  Selectable* Focused(UiSystem& ui);  // resolved against what is on screen now
  void SetFocus(Selectable* s) { focus_ = s; }
  // A pointer press on `s`: it takes the focus; one lost unseen before it is remembered as an opener.
  void PointerFocus(UiSystem& ui, Selectable* s);
  bool Shown(UiSystem& ui);  // the frame is drawn this frame
  bool backPressed() const { return backUnused_; }
  void Forget() {
    focus_ = nullptr;
    openers_.clear();
  }
  // Return, Space and controller A press nothing for `seconds` of real time.
  void HoldPresses(float seconds);

  // Among `candidates` (screen rectangles), the one reached from `from` by
  // moving in `dir` (a unit axis); -1 when nothing lies that way.
  static int Pick(const std::vector<Rect>& candidates, int from, Vec2 dir);

 private:
  std::vector<Selectable*> Candidates(UiSystem& ui);
  Selectable* Resolve(UiSystem& ui, const std::vector<Selectable*>& cands);

  void Remember(Selectable* s);
  void ForgetReachableOpeners(const std::vector<Selectable*>& cands);

  static constexpr size_t kMaxOpeners = 16;
  Ref<Selectable> focus_;
  std::vector<Ref<Selectable>> openers_;  // newest last
  bool pointerWasLast_ = false;  // as of last frame: the focus frame was hidden by the pointer
  bool backUnused_ = false;
  Vec2 heldDir_{0, 0};
  double nextRepeat_ = 0;
  double pressesFrom_ = 0;  // real time before which the press keys are ignored
};

}  // namespace eng::ui
