#pragma once
// The drawn match controls: a stick in the lower left and round "pass",
// "shoot" and "pause" buttons in the lower right. They feed the Screen source
// of VirtualControls, which the players' code reads as the axes "Horizontal"
// and "Vertical" and the buttons "pass", "shoot" and "pause".
//
// Each part is an ordinary widget on its own child object, so the pointer
// reaches it through the UiSystem like any button: several touches work at
// once (the stick under one finger, shoot under another), the mouse works as
// one finger, and automation can press "Canvas/Controls/Shoot" by path.
//
//   VirtualStick   the knob follows the finger within the base's radius; the
//                  value is the knob's offset over the radius (-1..1, up +1);
//                  letting go (or hiding) returns it to 0.
//   VirtualButton  held from the press until that finger lifts, even if it
//                  slides off; a press and release within one frame still
//                  counts as one frame held.
//
// The parts also show what the keys and a controller do: the knob follows
// the stick axes from any source (arrows, controller stick, the bot) and a
// button looks pressed while any source holds its control. While the keys or
// a controller are in use each part carries a hint naming its key or button
// ("SPACE", "A"); with the pointer the stick shows its touch prompt instead.
//
// The pictures (discs) are made in code. SetVisible(false) hides the whole
// set and lets go of everything (the match hides it during replays).
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng {
class Transform;
}

namespace eng::ui {

class Text;

// Neither part takes the keys' focus: the keys and the controller play them directly.
class VirtualStick : public Selectable {
 public:
  VirtualStick() { navigable = false; }
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  Ref<RectTransform> knob;

  Vec2 value() const { return value_; }
  bool held() const { return pointer_ != kNoPointer; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override { Release(); }
  Color currentTint() const override;
  void RefreshVisuals() override;  // the knob shows the axes while no finger holds it

 private:
  static constexpr int kNoPointer = -1000;
  void Move(Vec2 screenPos);
  void Release();
  void Feed();
  int pointer_ = kNoPointer;
  Vec2 value_{0, 0};
};

class VirtualButton : public Selectable {
 public:
  VirtualButton() { navigable = false; }
  std::string button;  // the VirtualControls button name

  bool held() const { return !pointers_.empty(); }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnDisable() override;
  Color currentTint() const override;

 private:
  std::set<int> pointers_;
  long long downFrame_ = -1;
};

class OnScreenControls : public Component {
 public:
  // A "Controls" object stretched over `canvas` with the children "Stick"
  // (with "Knob"), "Pass", "Shoot" and "Pause".
  static OnScreenControls* Create(Transform* canvas, const std::string& name = "Controls");

  void SetVisible(bool on);
  bool visible() const { return visible_; }

  VirtualStick* stick() const { return stick_.get(); }
  VirtualButton* button(const std::string& name) const;  // "pass", "shoot", "pause"

  // The hint of a part ("stick", "pass", "shoot", "pause") for the keys and
  // for a controller; the stick's `touch` prompt shows with the pointer.
  void SetHint(const std::string& part, const std::string& keys, const std::string& pad,
               const std::string& touch = "");
  // What the part's hint shows now ("" when hidden).
  std::string hintShown(const std::string& part) const;

  void Awake() override;
  void Update() override;

 private:
  struct Hint {
    std::string part, keys, pad, touch;
    Ref<Text> text;
  };
  std::vector<Hint> hints_;
  bool visible_ = true;
  Ref<VirtualStick> stick_;
  Ref<VirtualButton> pass_, shoot_, pause_;
};

}  // namespace eng::ui
