/*
 * Collects the path's world positions once at Start and hands them to a tween; later moves of the
 * path's transforms do not change the flight.
 */
#include "game/loading/IntroCameraAnim.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void IntroCameraAnim::Start() {
  Points.clear();
  // The object's own position comes first, so the flight begins without a jump. Null path entries
  // are skipped.
  Points.push_back(transform->position());
  for (eng::Transform* t : CameraPath)
    if (t) Points.push_back(t->position());
  eng::Tween::MovePath(gameObject, Points, AnimationTime)
      .SetEase(ease)
      .SetLookAhead(lookAhead)
      .OnComplete([this] { finished = true; });
}

void IntroCameraAnim::WriteState(nlohmann::json& out) const {
  eng::Vec3 p = transform->position();
  out["position"] = {p.x, p.y, p.z};
  out["finished"] = finished;
}

}  // namespace game
