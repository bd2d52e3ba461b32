#pragma once
// LoadLevel: a timed loader for a scene named in LevelName (element 1). Its
// bar fills over 4 s, keeping the rectangle banner hidden meanwhile; after
// 3 s it asks for the rectangle banner, and 4 s later the scene starts
// loading in the background with the bar following it.
#include <string>
#include <vector>

#include "game/loading/TimedLoader.h"

namespace game {

class LoadLevel : public TimedLoader {
 public:
  std::vector<std::string> LevelName;  // scene-set; element 1 is loaded
  void Start() override;
  const char* StateName() const override { return "LoadLevel"; }

 private:
  eng::Routine Load();
};

}  // namespace game
