/*
 * Moves the hitbox to its bone on every physics step and passes ball contacts on to the keeper.
 */
#include "game/penalty/KeeperHitbox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/penalty/GoalKeeper.h"

namespace game {

void KeeperHitbox::Follow() {
  if (!bone) return;
  eng::Vec3 p = bone->TransformPoint(offset);
  // Going through the body lets the physics step see the motion; without one the transform is
  // simply placed.
  if (auto* body = GetComponent<eng::Rigidbody>()) body->MovePosition(p);  // kinematic: pushes the ball
  else transform->SetPosition(p);
}

void KeeperHitbox::FixedUpdate() { Follow(); }

void KeeperHitbox::OnCollisionEnter(const eng::Collision& c) {
  if (keeper && c.gameObject && c.gameObject->CompareTag("Ball")) keeper->OnBallContact();
}

}  // namespace game
