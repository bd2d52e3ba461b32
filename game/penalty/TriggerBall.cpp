/*
 * Reverses a ball by making ShootAI's _zVelocity negative, which Steer writes as the forward
 * speed.
 */
#include "game/penalty/TriggerBall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/penalty/ShootAI.h"

namespace game {

void TriggerBall::OnTriggerEnter(eng::Collider* other) {
  if (!other || !other->CompareTag("Ball")) return;
  // The collider may sit on a child object, so the component is looked up on the rigidbody's
  // object when there is one.
  eng::GameObject* go = other->attachedRigidbody() ? other->attachedRigidbody()->gameObject : other->gameObject;
  if (auto* ai = go->GetComponent<ShootAI>()) ai->_zVelocity = -5;
}

}  // namespace game
