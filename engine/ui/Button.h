#pragma once
// A push button: clicked when a press that began on it is released on it.
// A click runs the onClick listeners, then the operation named in
// onClickOperation through eng::bindings (how scene builders wire buttons to
// the game's handlers by name: "PauseScript.OnResume"). The background image
// darkens while held and greys out while the button is not interactable.
#include <string>

#include "engine/core/Bindings.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class Transform;
}

namespace eng::ui {

class Text;

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  std::string onClickOperation;
  bindings::Args onClickArgs;
  // The panel's way back (close, resume, back): Escape or controller B
  // presses it while it is on screen and reachable.
  bool cancel = false;

  // A new button object `name` under `parent`: a 320x90 rounded-look image
  // background (centred; place it with rectTransform()), a child "Text" label
  // and, when `operation` is given, that operation run on click.
  static Button* Create(Transform* parent, const std::string& name, const std::string& label,
                        const std::string& operation = "");

  // Clicks the button as a press and release would (does nothing when not interactable).
  void Click();
  Text* label() const;

  void OnClick(const PointerEvent& e) override { Click(); }
};

}  // namespace eng::ui
