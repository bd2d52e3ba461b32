#pragma once
// IntroCameraAnim: flies its object (the cut-scene camera) from where it
// stands through the points of CameraPath, in order, over AnimationTime
// seconds on a smooth curve with an ease-in, turned to look along the way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {
class Transform;
}

namespace game {

class IntroCameraAnim : public eng::Component {
 public:
  std::vector<eng::Transform*> CameraPath;  // scene-set
  float AnimationTime = 5;
  eng::Ease ease = eng::Ease::InSine;
  // How far ahead along the path the camera looks (fraction of the path's length).
  float lookAhead = 0.08f;
  std::vector<eng::Vec3> Points;
  bool finished = false;
  void Start() override;
  const char* StateName() const override { return "IntroCameraAnim"; }
  void WriteState(nlohmann::json& out) const override;
};

}  // namespace game
