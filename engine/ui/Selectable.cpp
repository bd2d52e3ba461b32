/*
 * Picks the graphic and tint a widget shows, and finds the widget that takes a press by walking up
 * the parents.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace eng::ui {

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject->GetComponent<Graphic>();
}

Color Selectable::currentTint() const {
  if (!IsInteractable()) return disabledColor;
  return pressedLook_ ? pressedColor : normalColor;
}

Selectable* Selectable::For(const GameObject* go) {
  // Disabled widgets are passed over, but one with interactable false still ends the search.
  for (const Transform* t = &go->transform; t; t = t->parent())
    for (auto& c : t->gameObject->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->destroyed() && s->enabled()) return s;
  return nullptr;
}

}  // namespace eng::ui
