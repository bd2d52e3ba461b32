#pragma once
// The sun: a directional light shining along its transform's forward. The
// renderer lights "Diffuse" surfaces with the first enabled light (lambert)
// plus RenderSettings::ambientLight; other lights are ignored.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class LightType { Directional };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;

  // The first enabled light, or null.
  static Light* sun();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
