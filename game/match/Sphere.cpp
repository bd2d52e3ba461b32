/*
 * Reads the controls each frame, pins a carried ball to its owner, then during play picks who acts
 * by writing straight into the state of Player_Script. The order in Update matters: the ball is
 * moved first, so the nearest-player searches measure from its new place. LateUpdate then drops
 * the shadow under the final position.
 */
#include "game/match/Sphere.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualControls.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/match/InGameState_Script.h"
#include "game/match/Player_Script.h"

namespace game {

using eng::GameObject;
using eng::Vec3;

void Sphere::Awake() {
  body = GetComponent<eng::Rigidbody>();
  // The name has to match the string given to InvokeRepeating and CancelInvoke below.
  BindMethod("shootpower", [this] { shootpower(); });
}

void Sphere::Start() {
  players = GameObject::FindGameObjectsWithTag("PlayerTeam1");
  oponents = GameObject::FindGameObjectsWithTag("OponentTeam");
  if (GameObject* cam = GameObject::FindWithTag("MainCamera")) inGame = cam->GetComponent<InGameState_Script>();
  blobPlayerSelected = GameObject::FindWithTag("PlayerSelected");
}

void Sphere::Update() {
  using eng::VirtualControls;
  fVertical = VirtualControls::GetAxis("Vertical");
  fHorizontal = VirtualControls::GetAxis("Horizontal");
  bPassButton = VirtualControls::GetButtonDown("pass") || pressiPhonePassButton;
  bShootButton = VirtualControls::GetButtonDown("shoot");
  if (VirtualControls::GetButtonDown("shoot")) {
    // Any running repeat is cancelled first, so a second press cannot leave two timers filling the
    // bar at double speed.
    CancelInvoke("shootpower");
    InvokeRepeating("shootpower", 0.01f, 0.1f);
  }
  if (VirtualControls::GetButtonUp("shoot") || pressiPhoneShootButtonEnded) {
    CancelInvoke("shootpower");
    shoot_power = 0;
    ShowBar(0);
    bShootButtonFinished = true;
  }
  // The pause control and Q stop the clock through the pause window (PauseScript),
  // which the same keys close again: a bare stop here would leave no way out.

  // Carrying: the ball sits in front of the carrier's feet and rolls with its pace.
  if (owner) {
    eng::Transform& o = owner->transform;
    // Dividing the unit axes puts the ball about 0.67 ahead of the carrier's origin and 0.2 above
    // it.
    transform->SetPosition(o.position() + o.forward() / 1.5f + o.up() / 5.0f);
    float v = 0;
    if (auto* p = owner->GetComponent<Player_Script>()) v = eng::Magnitude(p->actualVelocityPlayer);
    // With the stick at rest the user's carrier stands still, so the spin is cleared and v = 0
    // makes the roll below zero.
    if (fVertical == 0 && fHorizontal == 0 && owner->CompareTag("PlayerTeam1")) {
      if (body) body->SetAngularVelocity(Vec3(0));
      v = 0;
    }
    transform->RotateAround(transform->position(), o.right(), 10.0f * v);
  }

  if (inGame && inGame->state == InGameState::PLAYING) {
    ActivateNearestPlayer();
    // While an opponent carries the ball this is skipped, leaving that side's states as they are.
    if (!owner || owner->CompareTag("PlayerTeam1")) ActivateNearestOponent();
  }
}

void Sphere::LateUpdate() {
  if (shadowBall) {
    Vec3 p = transform->position();
    shadowBall->transform.SetPosition({p.x, 0.116f, p.z});
    shadowBall->transform.SetRotation(eng::Identity());
  }
}

void Sphere::ShowBar(int level) {
  // A level without a picture leaves the bar as it was.
  if (shoot_plan && level >= 0 && level < int(shoot_texture.size())) shoot_plan->mainTexture = shoot_texture[size_t(level)];
}

void Sphere::shootpower() {
  // The count runs on past the last picture: with 5 pictures, calls show levels 0 to 4, then the
  // bar stays full while shoot_power keeps growing.
  if (shoot_power < int(shoot_texture.size())) ShowBar(shoot_power);
  shoot_power += 1;
}

void Sphere::ActivateNearestPlayer() {
  lastInputPlayer = inputPlayer;
  GameObject* candidate = Player_Script::NearestSelectable(players, *transform);
  timeToSelectAgain += eng::Time::deltaTime;
  // The candidate is computed every frame but adopted only after more than a second has built up,
  // so control does not jump between two players at similar distances.
  if (timeToSelectAgain > 1.0f) {
    inputPlayer = candidate;
    timeToSelectAgain = 0;
    lastCandidatePlayer = candidate;
  }
  if (inputPlayer) {
    if (blobPlayerSelected && lastCandidatePlayer) {
      blobPlayerSelected->transform.SetPosition(lastCandidatePlayer->transform.position() + Vec3(0, 0.1f, 0));
      blobPlayerSelected->transform.SetRotation(lastCandidatePlayer->transform.rotation());
    }
    if (auto* p = inputPlayer->GetComponent<Player_Script>()) {
      // These states are left to finish; any other is overwritten, which keeps the selected player
      // under the user's control.
      switch (p->state) {
        case Player_State::CONTROLLING:
        case Player_State::PASSING:
        case Player_State::SHOOTING:
        case Player_State::PICK_BALL:
        case Player_State::CHANGE_DIRECTION: break;
        default: p->state = Player_State::CONTROLLING;
      }
    }
  }
}

void Sphere::ActivateNearestOponent() {
  // Every selectable opponent goes back to its place; the nearest chases.
  for (GameObject* go : oponents)
    if (auto* p = go->GetComponent<Player_Script>(); p && !p->temporallyUnselectable) p->state = Player_State::MOVE_AUTOMATIC;
  // Searched after the reset above, so the chaser's STOLE_BALL is written last and survives. When
  // nobody is selectable, the previous chaser is kept.
  GameObject* nearest = Player_Script::NearestSelectable(oponents, *transform);
  if (nearest) candidatePlayer = nearest;
  if (candidatePlayer)
    if (auto* p = candidatePlayer->GetComponent<Player_Script>()) p->state = Player_State::STOLE_BALL;
}

void Sphere::WriteState(nlohmann::json& out) const {
  out["owner"] = owner ? owner->name : "";
  out["inputPlayer"] = inputPlayer ? inputPlayer->name : "";
  out["candidatePlayer"] = candidatePlayer ? candidatePlayer->name : "";
  out["lastCandidatePlayer"] = lastCandidatePlayer ? lastCandidatePlayer->name : "";
  out["shoot_power"] = shoot_power;
  out["bShootButtonFinished"] = bShootButtonFinished;
  Vec3 p = transform->position();
  out["position"] = {p.x, p.y, p.z};
  Vec3 v = body ? body->velocity() : Vec3(0);
  out["velocity"] = {v.x, v.y, v.z};
}

}  // namespace game
