#pragma once
// CutSceneLoading: the loading screen at the end of the pre-match cut-scene.
// Its bar runs for a random 4 to 6 s and hesitates on the way: a frame whose
// fill lands just past 35 % or 65 % halts 0.3 s, one just past 94 % halts
// 1 s. When the bar is full it waits 2 s more and loads the match.
#include "game/loading/TimedLoader.h"

namespace game {

class CutSceneLoading : public TimedLoader {
 public:
  float T = 0;
  int halts = 0;            // frames that halted
  float haltedSeconds = 0;  // their total
  bool matchLoadRequested = false;
  void Start() override;
  const char* StateName() const override { return "CutSceneLoading"; }
  void WriteState(nlohmann::json& out) const override;
  // The pause a frame with bar fill `fill` adds: 0.3 s, 0.3 s, 1 s in the three windows, else 0.
  static float HaltFor(float fill);

 private:
  eng::Routine Run();
};

}  // namespace game
