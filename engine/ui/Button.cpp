/*
 * Builds a button from an image, a Button component and a text child, and runs its click: first
 * the listeners, then the named operation.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::ui {

Button* Button::Create(Transform* parent, const std::string& name, const std::string& label,
                       const std::string& operation) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->sizeDelta = {320, 90};
  auto* bg = go->AddComponent<Image>();
  bg->color = Color(0.16f, 0.33f, 0.62f, 0.95f);
  auto* b = go->AddComponent<Button>();
  b->onClickOperation = operation;
  Text::Create(&go->transform, "Text", label, 40);
  return b;
}

void Button::Click() {
  // Tested once, before the listeners, so a listener that disables the button does not hold back
  // the operation.
  if (!IsInteractable()) return;
  onClick.Invoke();
  if (!onClickOperation.empty()) bindings::Call(onClickOperation, onClickArgs);
}

Text* Button::label() const { return gameObject->GetComponentInChildren<Text>(true); }

}  // namespace eng::ui
