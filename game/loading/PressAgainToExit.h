#pragma once
// PressAgainToExit: the back key at the main menu, when nothing else took it.
// Escape on a desktop opens the QUIT GAME? dialog, the same question as the
// EXIT button. A phone's back key shows the toast instead: the always-present
// instance (isFirstKeyObject) raises it, the instance on the toast closes it
// after requiredTime seconds or as soon as its screen is left, and a second
// back press before then quits the game. The window is measured in real time,
// so a stopped game clock cannot hold the toast open.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class PressAgainToExit : public eng::Component {
 public:
  float requiredTime = 3;
  double newTime = 0;            // when the toast closes (real time)
  bool isFirstKeyObject = true;  // scene-set
  eng::GameObject* toastObj = nullptr;  // scene-set
  eng::GameObject* screen = nullptr;    // scene-set on the toast: the screen it belongs to
  bool quitAsked = false;

  // Menus that use the back key themselves (closing a dialog or a screen) call
  // this in the frame they do, so the same press does not also raise the toast.
  static void BackKeyTaken();
  static bool BackKeyTakenThisFrame();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  const char* StateName() const override { return isFirstKeyObject ? "PressAgainToExit" : nullptr; }
  void WriteState(nlohmann::json& out) const override;

 private:
  static inline long long takenFrame_ = -1;
};

}  // namespace game
