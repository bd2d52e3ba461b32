/*
 * Turns this object to face its target, by spherical interpolation or at once when smooth is off.
 */
#include "game/penalty/SmoothLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SmoothLookAt::LateUpdate() {
  if (!target) return;
  const eng::Vec3 to = target->transform.position() - transform->position();
  if (eng::SqrMagnitude(to) < 1e-8f) return;
  const eng::Quat want = eng::LookRotation(to);
  // At 60 frames a second and damping 6 the weight is 0.1; the clamp keeps a long frame from
  // overshooting.
  if (smooth)
    transform->SetRotation(glm::slerp(transform->rotation(), want, eng::Clamp01(eng::Time::deltaTime * damping)));
  else
    transform->SetRotation(want);
}

}  // namespace game
