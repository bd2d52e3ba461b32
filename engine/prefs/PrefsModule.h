#pragma once
// Keeps the preference store on disk: commits at the end of every frame that
// wrote to it (so a payment shown on screen survives a kill in the next frame),
// and saves with the backup copy when a scene is about to unload and when the
// engine shuts down. It also shows every
// stored value in the automation state under "prefs" (ints as JSON integers,
// floats as JSON numbers, strings as JSON strings).
// The app creates it once at start-up: Engine::Get().GetModule<PrefsModule>().
#include "engine/core/Engine.h"

namespace eng {

class PrefsModule : public Module {
 public:
  PrefsModule();
  ~PrefsModule() override;  // saves
  ModuleSlot Slot() const override { return ModuleSlot::Prefs; }
  void SceneWillUnload() override;  // saves
  void EndFrame() override;         // commits what the frame wrote
};

}  // namespace eng
