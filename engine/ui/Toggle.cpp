/*
 * Holds an on/off state and keeps the toggles of a group exclusive. Clicks and code both change
 * the state through SetIsOn, which switches the group's other toggles off, then updates the
 * checkmark, then tells the listeners. The group holds references to its toggles, and SetGroup
 * keeps both sides in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::ui {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::TurnOthersOff(Toggle* keep) {
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t != keep && t->isOn()) t->SetIsOn(false);
}

Toggle* Toggle::Create(Transform* parent, const std::string& name, const std::string& label, bool isOn) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->sizeDelta = {60, 60};
  auto* box = go->AddComponent<Image>();
  box->color = Color(0.9f, 0.9f, 0.9f, 1);
  auto* check = Image::Create(&go->transform, "Checkmark", Color(0.1f, 0.55f, 0.2f, 1));
  check->rectTransform()->StretchToParent(10);
  check->raycastTarget = false;
  Text* text = Text::Create(&go->transform, "Label", label, 36);
  // Both x anchors sit on the box's right edge and the pivot is the label's left middle, so the
  // label starts 20 units beyond the box, 400 wide and as tall as it.
  text->rectTransform()->SetRect({1, 0}, {1, 1}, {0, 0.5f}, {20, 0}, {400, 0});
  text->alignment = TextAnchor::MiddleLeft;
  auto* t = go->AddComponent<Toggle>();
  t->graphic = check;
  t->SetIsOn(isOn, false);
  return t;
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  // Set before the group is told, so listeners of the toggles being switched off already see this
  // one on.
  isOn_ = on;
  if (on)
    if (ToggleGroup* g = group_.get()) g->TurnOthersOff(this);
  RefreshVisuals();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
  // Leaving the old group first means joining the same group again adds no second entry.
  // References to toggles that are gone are dropped too.
  if (ToggleGroup* old = group_.get())
    std::erase_if(old->toggles_, [this](auto& r) { return r.get() == this || !r.get(); });
  group_ = g;
  if (!g) return;
  g->toggles_.push_back(this);
  if (isOn_) g->TurnOthersOff(this);
}

void Toggle::OnClick(const PointerEvent&) {
  ToggleGroup* g = group_.get();
  if (isOn_ && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::RefreshVisuals() {
  if (Graphic* c = graphic.get(); c && c->enabled() != isOn_) c->SetEnabled(isOn_);
}

}  // namespace eng::ui
