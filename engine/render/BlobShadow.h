#pragma once
// A soft dark disc on the ground (y = 0) under its object: the figures' and the
// ball's cheap shadow. It shrinks its darkness as the object rises and is gone
// at fadeHeight. All blob shadows are drawn in one instanced call after the
// opaque pass. Hidden when a MeshRenderer on the same object has castShadows off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class BlobShadow : public Component {
 public:
  float size = 1.0f;     // diameter on the ground, metres
  float opacity = 0.45f;
  float fadeHeight = 4;  // height above the ground where the shadow is gone
  Vec3 offset{0, 0, 0};  // from the object's position, world axes

  // Where and how dark it is now: x, z, diameter, alpha (alpha 0 when hidden).
  Vec4 Footprint() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
