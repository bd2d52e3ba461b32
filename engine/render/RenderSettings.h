#pragma once
// Scene-wide drawing settings a scene builder sets: ambient light, the sky
// gradient cameras with Skybox clear flags draw, and optional linear fog.
#include "engine/core/Math.h"

namespace eng {

struct RenderSettings {
  static inline Color ambientLight = Color(0.42f, 0.44f, 0.48f);
  // Skybox: zenith, horizon and below-horizon colours.
  static inline Color skyColor = Color::Rgb8(92, 142, 210);
  static inline Color horizonColor = Color::Rgb8(196, 214, 232);
  static inline Color groundColor = Color::Rgb8(88, 92, 84);
  static inline bool fog = false;
  static inline Color fogColor = Color(0.7f, 0.75f, 0.8f);
  static inline float fogStartDistance = 60;
  static inline float fogEndDistance = 300;

  static void Reset() {
    ambientLight = Color(0.42f, 0.44f, 0.48f);
    skyColor = Color::Rgb8(92, 142, 210);
    horizonColor = Color::Rgb8(196, 214, 232);
    groundColor = Color::Rgb8(88, 92, 84);
    fog = false;
    fogColor = Color(0.7f, 0.75f, 0.8f);
    fogStartDistance = 60;
    fogEndDistance = 300;
  }
};

}  // namespace eng
