/*
 * Moves cameras and ground shadows after the objects they follow. Camera_Script picks its view
 * from the match state: a gliding side view in play and goal kicks, a fixed close view at corners,
 * and no movement in other states. PlayerCamera glides in the same way but turns gradually, and
 * the two shadow classes overwrite a rotation or position each frame.
 */
#include "game/match/Camera_Script.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/InGameState_Script.h"
#include "game/match/Sphere.h"

namespace game {

using eng::Vec3;

void Camera_Script::Start() {
  if (!inGame) inGame = GetComponent<InGameState_Script>();
}

// The sign flips at 48 on both sides: z = 40 gives -20 and z = 50 gives 20, while z = -40 gives 20
// and z = -50 gives -20. Exactly 38 or 48, on either side, gives 0.
float Camera_Script::OffsetZFor(float z) {
  if (z > -48 && z < -38) return 20;
  if (z < -48 || (z > 38 && z < 48)) return -20;
  if (z > 48) return 20;
  return 0;
}

void Camera_Script::LateUpdate() {
  if (!target || !inGame) return;
  // The glide below is a fixed share per frame without deltaTime, so it would carry on at time
  // scale 0 without this return.
  if (eng::Time::timeScale <= 0) return;  // paused: the picture stands still
  InGameState s = inGame->state;
  Vec3 t = target->transform.position();
  if (s == InGameState::PLAYING || s == InGameState::SAQUE_PUERTA_CARRERILLA ||
      s == InGameState::SAQUE_PUERTA_SACANDO1) {
    oldPos = transform->position();
    targetOffsetPos.z = OffsetZFor(t.z);
    // A linear 5 % step per frame, as the match has always moved its camera.
    transform->SetPosition(oldPos + 0.05f * (t + targetOffsetPos - oldPos));
    transform->LookAt(t);
  } else if ((s == InGameState::CORNER_APUNTANDO || s == InGameState::CORNER_SACANDO) &&
             inGame->candidateTosaqueBanda) {
    eng::Transform& k = inGame->candidateTosaqueBanda->transform;
    transform->SetPosition(k.position() - k.forward() * 12.0f + k.up() * 2.0f);
    transform->LookAt(t);
  }
}

void Camera_Script::WriteState(nlohmann::json& out) const {
  Vec3 p = transform->position();
  out["position"] = {p.x, p.y, p.z};
}

void PlayerCamera::Start() {
  // Update does nothing until this delayed call has picked a first player; from then on it follows
  // each new candidate.
  Invoke([this] {
    if (footballScript) selectedPlayer = footballScript->lastCandidatePlayer;
  }, 3.0f);
}

void PlayerCamera::Update() {
  if (!selectedPlayer || !footballScript) return;
  if (eng::Time::timeScale <= 0) return;
  if (footballScript->lastCandidatePlayer) selectedPlayer = footballScript->lastCandidatePlayer;
  oldPos = transform->position();
  Vec3 p = selectedPlayer->transform.position();
  transform->SetPosition(oldPos + 0.05f * (p + targetOffsetPos - oldPos));
  eng::Quat look = eng::LookRotation(p - transform->position());
  transform->SetRotation(glm::slerp(transform->rotation(), look, eng::Clamp01(eng::Time::deltaTime * float(speed))));
}

void Sombra_Script::LateUpdate() { transform->SetRotation(eng::Euler(-90, 0, 0)); }

void followShadow::LateUpdate() {
  if (!followGO) return;
  // Only x and z are followed; the constant height keeps the shadow down when the object leaves
  // the ground.
  Vec3 p = followGO->transform.position();
  transform->SetPosition({p.x, 0.239f, p.z});
}

}  // namespace game
