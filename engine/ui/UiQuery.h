#pragma once
// What the automation runner asks the user interface: where a widget is and
// whether a click on it would land.
#include <string>

#include "engine/core/Math.h"

namespace eng::ui {

struct WidgetHit {
  bool found = false;         // an object with this path exists
  bool visible = false;       // active in the hierarchy, under an enabled canvas
  bool interactable = false;  // a clickable widget (button, toggle...) that is interactable
  Vec2 centre{0, 0};          // screen pixels, origin bottom-left
  std::string reason;         // why a click would not land, for error messages
};

// `path` is the object path ("Canvas/Pause/Resume").
WidgetHit QueryWidget(const std::string& path);

}  // namespace eng::ui
