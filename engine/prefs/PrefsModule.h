#pragma once
// Flushes the preference store at the moments the game must not lose: when a
// scene is about to unload and when the engine shuts down. It also shows every
// stored value in the automation state under "prefs" (ints as JSON integers,
// floats as JSON numbers, strings as JSON strings).
// The app creates it once at start-up: Engine::Get().GetModule<PrefsModule>().
#include "engine/core/Engine.h"

namespace eng {

class PrefsModule : public Module {
 public:
  PrefsModule();
  ~PrefsModule() override;  // saves
  void SceneWillUnload() override;  // saves
};

}  // namespace eng
