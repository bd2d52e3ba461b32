#pragma once
// Tutorial: the lessons a player sees the first time a mode is played from
// the menu: a few screens that explain the controls, one after another. A
// screen stops the game while it is up; closing it gives back a second of
// play before the next one. Each tutorial keeps its own saved flag
// ("MatchTutorial" or "PaneltyTutorial", 1 = still to show) and marks it seen
// when its scene is left after a lesson was shown. The menu arms the next
// scene's tutorial when it launches a mode, so scenes started any other way
// (tests, a direct scene load) teach nothing.
// Operations: "Tutorial.ActivateScreen", "Tutorial.Close", "Tutorial.Skipp <bool>".
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class Tutorial : public eng::Component {
 public:
  std::vector<eng::GameObject*> TutorialScreens;  // scene-set; they share one parent panel
  bool PaneltyTutorial = false;                   // scene-set: this is the shoot-out's tutorial
  bool MatchTutorial = false;                     // scene-set: this is the match's tutorial
  int currentScreen = 0;
  bool shownAny = false;
  static inline bool armed = false;  // set by a launch from the menu, used by the next scene

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void ActivateScreen();
  void Close();
  void Skipp(bool value);
  // The flag this tutorial consults: 1 while its lessons are still to be shown.
  bool Pending() const;
  // One of the lesson cards is on screen (the game stands still under it).
  bool ScreenShown() const;
  const char* StateName() const override { return "Tutorial"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void SetFlag(int value);
  bool armedHere_ = false;
};

}  // namespace game
