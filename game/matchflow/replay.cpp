/*
 * Runs a short goal scene on one flag, isGoal. isGoalMade shows the figure, switches camera and
 * buttons over and raises the flag; LateUpdate moves the camera as long as it is up. resetPos is
 * the common way out, reached by the timer or by skippReplay, and undoes each of those switches
 * before asking for the kick-off. The pose it returns to is the one Awake stored.
 */
#include "game/matchflow/replay.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/InGameState_Script.h"
#include "game/state/GameValues.h"

namespace game {

void replay::Awake() {
  playerClothIndex = eng::PlayerPrefs::GetInt(keys::kFlagPlayerNo);
  OponentClothIndex = eng::PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  defaultPos = transform->position();
  defaultRot = transform->rotation();
  if (replayChar) replayChar->SetActive(false);
  SetCamera(false);
  if (skip) skip->SetActive(false);
  if (menu) menu->SetActive(true);
  BindMethod("resetPos", [this] { resetPos(); });
  eng::bindings::Bind("replay.skippReplay", [this] { skippReplay(); }, this);
  // Called without an argument, the binding takes the goal as the "Player" team's.
  eng::bindings::Bind("replay.isGoalMade", [this](const eng::bindings::Args& a) { isGoalMade(a.empty() ? "Player" : a[0]); }, this);
}

void replay::SetCamera(bool on) {
  if (auto* cam = GetComponent<eng::Camera>()) cam->SetEnabled(on);
}

void replay::LateUpdate() {
  if (!isGoal) return;
  // The step is a fixed 0.07 per call, so 60 frames carry the camera 4.2 units along z. Moving
  // before LookAt makes the aim fit the new position.
  transform->SetPosition(transform->position() + eng::Vec3(0, 0, 0.07f));
  if (replayChar) transform->LookAt(replayChar->transform.position() + eng::Vec3(0, 1.2f, 0));
}

void replay::isGoalMade(const std::string& team) {
  SetCamera(true);
  if (skip) skip->SetActive(true);
  if (menu) menu->SetActive(false);
  // Slot 2 is written below, so the renderer needs at least three materials; otherwise the figure
  // keeps the texture it has.
  if (charRend && !charTex.empty() && charRend->materials.size() > 2) {
    // Any team other than "Player" gets the opponent's kit.
    int index = team == "Player" ? playerClothIndex : OponentClothIndex;
    index = CheckedIndex(index, int(charTex.size()), team == "Player" ? keys::kFlagPlayerNo : keys::kFlagOplayerNo);
    charRend->materials[2]->mainTexture = charTex[size_t(index)];  // the kit slot
  }
  isGoal = true;
  if (replayChar) {
    replayChar->SetActive(true);
    int r = eng::Random::Range(0, 2);
    if (auto* anim = replayChar->GetComponentInChildren<eng::Animator>())
      anim->CrossFade(r == 0 ? "State1" : "State2", 0);
  }
  Invoke("resetPos", 7);
}

void replay::resetPos() {
  isGoal = false;
  transform->SetPosition(defaultPos);
  transform->SetRotation(defaultRot);
  if (replayChar) replayChar->SetActive(false);
  SetCamera(false);
  if (skip) skip->SetActive(false);
  if (menu) menu->SetActive(true);
  if (_inGameState) _inGameState->state = InGameState::KICK_OFF;
}

void replay::skippReplay() {
  // Without this, a skip after 2 seconds would leave the timer to fire 5 seconds later and force a
  // second kick-off into running play.
  CancelInvoke("resetPos");
  resetPos();
}

void replay::WriteState(nlohmann::json& out) const {
  out["isGoal"] = isGoal;
  out["playerClothIndex"] = playerClothIndex;
  out["OponentClothIndex"] = OponentClothIndex;
}

}  // namespace game
