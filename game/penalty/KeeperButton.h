#pragma once
// KeeperButton: a button that acts when it is pressed, not when it is let go,
// for the keeper's side-steps: the step starts with the press and lasts while
// the finger stays on the screen.
#include <string>

#include "engine/ui/Button.h"

namespace game {

class KeeperButton : public eng::ui::Button {
 public:
  static KeeperButton* Create(eng::Transform* parent, const std::string& name, const std::string& label,
                              const std::string& operation);
  void OnPointerDown(const eng::ui::PointerEvent&) override { Click(); }
  void OnClick(const eng::ui::PointerEvent&) override {}
};

}  // namespace game
