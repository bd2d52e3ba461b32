/*
 * Swaps two optional cameras, with followActive as the record of which one is on.
 */
#include "game/loading/CamerControler.h"

#include "engine/core/Bindings.h"

namespace game {

void CamerControler::Awake() { eng::bindings::Bind("CamerControler.ToggleCamera", [this] { ToggleCamera(); }, this); }

void CamerControler::ToggleCamera() {
  // Both calls read the flag before it flips: from false, camera_b goes on and camera_a off.
  if (camera_b) camera_b->SetEnabled(!followActive);
  if (camera_a) camera_a->SetEnabled(followActive);
  followActive = !followActive;
}

}  // namespace game
