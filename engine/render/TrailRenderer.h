#pragma once
// A ribbon behind a moving object (the ball's streak after a hard shot): the
// object's positions from the last `time` seconds, turned to face the camera,
// narrowing from startWidth at the object to endWidth at the tail and fading
// from startColor to endColor. Points are recorded in LateUpdate while
// `emitting`; old ones drop off even when not emitting. Clear() empties it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ring.h"
#include "engine/render/Material.h"

namespace eng {

class TrailRenderer : public Component {
 public:
  float time = 0.5f;
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  float minVertexDistance = 0.1f;
  bool emitting = true;
  // Optional: its texture and colour multiply the ribbon (drawn blended, unlit).
  std::shared_ptr<Material> material;

  void Clear() { points_.clear(); }
  int positionCount() const { return int(points_.size()); }

  struct Point {
    Vec3 position;
    double time;
  };
  const Ring<Point>& points() const { return points_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Ring<Point> points_;  // oldest first
};

}  // namespace eng
