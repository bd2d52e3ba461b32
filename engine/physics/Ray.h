#pragma once
// A half-line for ray casts. The renderer's camera makes one for a screen point
// (Camera::ScreenPointToRay); any type with `origin` and `direction` converts,
// so Physics::Raycast(camera->ScreenPointToRay(p), hit) reads naturally.
#include <concepts>

#include "engine/core/Math.h"

namespace eng {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};

  Ray() = default;
  Ray(const Vec3& o, const Vec3& d) : origin(o), direction(d) {}
  template <class R>
    requires(!std::same_as<R, Ray> && requires(const R& r) {
      Vec3(r.origin);
      Vec3(r.direction);
    })
  Ray(const R& r) : origin(r.origin), direction(r.direction) {}

  Vec3 GetPoint(float distance) const { return origin + Normalized(direction) * distance; }
};

}  // namespace eng
