#pragma once
// ScreenStack: the menus' screens, one shown at a time. Show puts a screen on
// top (the one beneath is hidden, not destroyed, so it comes back as it was
// left); Back closes the top screen and shows the one beneath. The Escape key
// (and a phone's back key) does Back; on the first screen, where there is
// nothing to go back to, it calls onBackAtRoot instead (the menu asks whether
// to quit there). Put it on the menu's canvas; the screens are its children
// or any objects of the scene. A screen destroyed while on the stack is
// skipped.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class ScreenStack : public eng::Component {
 public:
  // Clears the stack and shows `root` alone: the screen Back never closes.
  void SetRoot(eng::GameObject* root);
  // Hides the current screen and shows `screen` on top. Showing the screen
  // already on top does nothing; showing one further down goes back to it.
  void Show(eng::GameObject* screen);
  // Closes the top screen and shows the one beneath; false on the root screen.
  bool Back();
  // Escape or the back key: Back, or onBackAtRoot on the root screen.
  void BackKey();

  eng::GameObject* Top() const;
  size_t Depth() const { return stack_.size(); }

  std::function<void()> onBackAtRoot;

  void Update() override;

 private:
  void DropDestroyed();
  std::vector<eng::Ref<eng::GameObject>> stack_;
};

}  // namespace game
