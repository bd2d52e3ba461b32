#pragma once
// loadmenu: the first scene's loader. Draws T1 in [4, 6] s and T2 in [6, 8] s;
// the bar fills over T2 while, after 3 s plus T1 (game time), the main menu
// starts loading in the background and activates when ready. So the menu
// begins loading 7 to 9 s after the loader appears.
#include "game/loading/TimedLoader.h"

namespace game {

class loadmenu : public TimedLoader {
 public:
  float T1 = 0, T2 = 0;
  double loadStartedAt = -1;  // game time the menu's load began, -1 before
  void OnEnable() override;
  const char* StateName() const override { return "loadmenu"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  eng::Routine Load();
  bool started_ = false;
  double enabledAt_ = 0;
};

}  // namespace game
