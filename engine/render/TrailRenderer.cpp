#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace eng {

void TrailRenderer::OnEnable() { Engine::Get().GetModule<Renderer>().Add(this); }
void TrailRenderer::OnDisable() { Engine::Get().GetModule<Renderer>().Remove(this); }

void TrailRenderer::LateUpdate() {
  double now = Time::time;
  while (!points_.empty() && now - points_.front().time > double(time)) points_.pop_front();
  if (!emitting) return;
  Vec3 p = transform->position();
  // The newest point follows the object until it has moved far enough for a new one.
  if (points_.size() >= 2 && Distance(points_[points_.size() - 2].position, p) < minVertexDistance) {
    points_.back() = {p, now};
    return;
  }
  if (!points_.empty() && Distance(points_.back().position, p) < 1e-4f) {
    points_.back().time = now;
    return;
  }
  points_.push_back({p, now});
}

}  // namespace eng
