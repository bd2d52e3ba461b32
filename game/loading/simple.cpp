/*
 * Copies the two control axes into an Animator every frame, looking one up at Start if none was
 * set; without an animator both methods do nothing.
 */
#include "game/loading/simple.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualControls.h"

namespace game {

void simple::Start() {
  if (!animator) animator = gameObject->GetComponentInChildren<eng::Animator>();
  if (animator) animator->Play("Idle");
}

void simple::Update() {
  if (!animator) return;
  animator->SetFloat("turn", eng::VirtualControls::GetAxis("Horizontal"));
  animator->SetFloat("forward", eng::VirtualControls::GetAxis("Vertical"));
}

}  // namespace game
