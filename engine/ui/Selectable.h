#pragma once
// The base of every widget the pointer works (Button, Toggle, Slider,
// InputField, the on-screen stick and buttons). The UiSystem routes each
// pointer (the mouse, or every touch) here: OnPointerDown when a press begins
// on the widget, OnDrag while that press is held, OnPointerUp when it ends,
// and OnClick when it also ends on the widget. Presses land on the topmost
// raycast graphic under the pointer and go to the nearest Selectable on that
// object or above it.
//
// Keys and controller (FocusNavigator): any navigable widget can take the
// focus; Return, Space or controller A call OnSubmit (a click, for most
// widgets) and an arrow first asks OnMove (a slider steps with it).
//
// Looks: the target graphic (by default the Graphic on this object) is tinted
// normalColor, pressedColor while a press is held over the widget, or
// disabledColor while the widget is not interactable.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

struct PointerEvent {
  int pointerId = -1;       // -1 the mouse, else the touch's finger id
  Vec2 position{0, 0};      // screen pixels, origin bottom-left
  Vec2 pressPosition{0, 0};
};

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // null: the Graphic on this object
  Color normalColor = Color::White();
  Color pressedColor{0.72f, 0.72f, 0.72f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  // Whether the keys' focus can land here (the match's stick and round buttons
  // are played directly, not reached by moving the focus).
  bool navigable = true;
  // Takes the focus first when its panel comes up (else the first widget in draw order).
  bool preferFocus = false;

  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // A press is held over the widget.
  bool pressed() const { return pressedLook_; }
  RectTransform* rectTransform() { return RectTransform::Of(gameObject); }
  Graphic* target() const;
  virtual Color currentTint() const;
  // The nearest enabled Selectable on `go` or above it: where a press on `go` goes.
  static Selectable* For(const GameObject* go);

  virtual void OnPointerDown(const PointerEvent& e) {}
  virtual void OnDrag(const PointerEvent& e) {}
  virtual void OnPointerUp(const PointerEvent& e) {}
  virtual void OnClick(const PointerEvent& e) {}
  // Pressed by the keys or a controller while focused.
  virtual void OnSubmit() { OnClick(PointerEvent{}); }
  // An arrow while focused (`direction` a unit axis, up +y): true when the
  // widget used it, else the focus moves on.
  virtual bool OnMove(Vec2 direction) { return false; }
  // Called before drawing, each frame the widget is visible: bring child
  // graphics in line with the value (a slider's fill, a toggle's checkmark).
  virtual void RefreshVisuals() {}
  // True when a press at `screenPos` on this object lands on the widget
  // itself (used when the object has no raycast graphic of its own).
  virtual bool Raycast(Vec2 screenPos, const RectLayout& layout) const {
    return layout.screen().Contains(screenPos);
  }

 private:
  friend class UiSystem;
  bool pressedLook_ = false;
};

}  // namespace eng::ui
