#pragma once
// LoginGame: the first-run name entry. Remembers under "FirstPlay" whether a
// name was ever entered (0 when the panel is first seen, 1 after); the confirm
// button stores a non-empty name as the profile name "PlayerName".
// Operation: "LoginGame.OnLoginClick".
#include "engine/core/Component.h"

namespace eng::ui {
class InputField;
class Text;
}  // namespace eng::ui

namespace game {

class LoginGame : public eng::Component {
 public:
  eng::ui::InputField* inputfield = nullptr;  // scene-set
  eng::ui::Text* PlayerName = nullptr;        // scene-set
  void Awake() override;
  void Start() override;
  void OnLoginClick();
};

}  // namespace game
