// Widget lookups for the automation runner: an object by path, whether it is
// shown, whether a click would work it, and where to press.
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

WidgetHit QueryWidget(const std::string& path) {
  WidgetHit hit;
  if (!Engine::Exists()) {
    hit.reason = "no engine";
    return hit;
  }
  // Inactive objects count as found (and not visible), so a script can tell
  // "hidden" from "misspelt". An active match wins over an inactive one.
  GameObject* go = nullptr;
  for (GameObject* o : Engine::Get().AllObjects()) {
    if (o->destroyed() || o->Path() != path) continue;
    if (!go || (!go->activeInHierarchy() && o->activeInHierarchy())) go = o;
  }
  if (!go) {
    hit.reason = "no object at path '" + path + "'";
    return hit;
  }
  hit.found = true;
  hit.centre = RectTransform::LayoutOf(go).screen().centre();
  if (!go->activeInHierarchy()) {
    hit.reason = "'" + path + "' is inactive";
    return hit;
  }

  UiSystem& ui = UiSystem::Get();
  const UiSystem::Node* node = nullptr;
  for (const auto& n : ui.Nodes())
    if (n.go == go) node = &n;
  if (!node) {
    bool underCanvas = false;
    for (const Transform* t = &go->transform; t; t = t->parent())
      if (t->gameObject->GetComponent<Canvas>()) underCanvas = true;
    hit.reason = underCanvas ? "'" + path + "' is under a disabled canvas"
                             : "'" + path + "' is not under a canvas";
    return hit;
  }
  Rect r = node->layout.screen();
  hit.centre = r.centre();
  if (!r.Overlaps(Rect{{0, 0}, Vec2(Screen::width, Screen::height)})) {
    hit.reason = "'" + path + "' is off the screen";
    return hit;
  }
  hit.visible = true;

  Selectable* s = Selectable::For(go);
  if (!s) {
    hit.reason = "'" + path + "' is not a clickable widget";
  } else if (!s->IsInteractable()) {
    hit.reason = "'" + path + "' is not interactable";
  } else {
    hit.interactable = true;
  }
  return hit;
}

}  // namespace eng::ui
