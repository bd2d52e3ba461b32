#pragma once
// HelpText: four lines of help for the free-look camera, drawn every frame
// into a label in the corner of the screen.
#include "engine/core/Component.h"

namespace eng::ui {
class Text;
}

namespace game {

class HelpText : public eng::Component {
 public:
  eng::ui::Text* label = nullptr;  // null: one is made under this object
  static const char* const kLines[4];
  void Start() override;
  void Update() override;
};

}  // namespace game
