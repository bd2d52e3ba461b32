/*
 * Starts one named countdown at each enable, cancelling the previous one so an old timer cannot
 * fire early.
 */
#include "game/loading/AutoDisable.h"

#include "engine/core/GameObject.h"

namespace game {

void AutoDisable::OnEnable() {
  CancelInvoke("AutoDisable");
  Invoke(
      [this] {
        if (IsDisable) gameObject->SetActive(false);
        if (IsDestroy) eng::GameObject::Destroy(gameObject);
      },
      TimeRequired, "AutoDisable");
}

}  // namespace game
