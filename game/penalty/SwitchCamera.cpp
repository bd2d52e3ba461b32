/*
 * Switches between two camera objects and matches the look of the keeper and net materials to the
 * view. The operations and toggles all end in SetIsFront, which OnToggle_BeGoalKeeper calls with
 * its value inverted.
 */
#include "game/penalty/SwitchCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/penalty/GoalSpotMode.h"
#include "game/penalty/Operations.h"
#include "game/state/GameValues.h"

namespace game {

void SwitchCamera::Awake() {
  share = this;
  ops::BindBool("SwitchCamera.IsFront", [this](bool v) { SetIsFront(v); }, this);
  ops::BindBool("SwitchCamera.OnToggle_BeGoalKeeper", [this](bool v) { OnToggle_BeGoalKeeper(v); }, this);
  ops::BindBool("SwitchCamera.onValueChange_FrontCamera", [this](bool v) { onValueChange_FrontCamera(v); }, this);
}

void SwitchCamera::SetIsFront(bool v) {
  _isFront = v;
  if (keeperRenderer) {
    // A slot outside the renderer's list yields null, and the null checks below then skip that
    // material. Without a renderer the scene-set materials stay in use.
    auto slot = [this](int i) { return i < int(keeperRenderer->materials.size()) ? keeperRenderer->materials[size_t(i)] : nullptr; };
    _matGK1 = slot(slotGK1);
    _matGK2 = slot(slotGK2);
    _matGK3 = slot(slotGK3);
  }
  if (_cameraFront) _cameraFront->SetActive(v);
  if (_cameraBack) _cameraBack->SetActive(!v);
  if (_matGK3) _matGK3->SetShader(v ? "Diffuse" : "Transparent/Diffuse");
  for (auto& m : {_matGK1, _matGK2, _matGK3, _matNetGoal})
    if (m) m->color.a = v ? 1.0f : 0.4f;
  // Runs on every call with v true at this level, even if the front camera was already selected.
  if (v && GameValues::PeneltyLevel == 5)
    if (GoalSpotMode* spots = GoalSpotMode::Instance) spots->WallBuilt();
}

}  // namespace game
