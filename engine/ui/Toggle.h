#pragma once
// An on/off switch: a click flips it, shows or hides its checkmark graphic and
// tells onValueChanged. Toggles that share a ToggleGroup work as a set of
// radio buttons: turning one on turns the others off, and (unless the group
// allows switching off) clicking the one that is on keeps it on.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class Transform;
}

namespace eng::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every toggle of the group off except `keep`.
  void TurnOthersOff(Toggle* keep);

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  Ref<Graphic> graphic;  // the checkmark, shown while on

  // A new toggle object `name` under `parent`: a 60x60 box with a checkmark
  // and a label to its right.
  static Toggle* Create(Transform* parent, const std::string& name, const std::string& label,
                        bool isOn = false);

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* g);
  ToggleGroup* group() const { return group_.get(); }

  void OnClick(const PointerEvent& e) override;
  void RefreshVisuals() override;

 private:
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace eng::ui
