#pragma once
// FlythroughCameraController: the keeper camera. During a save it flies along
// its path in slow time (game speed 0.35) looking along a second path, then
// hands the view back to the main camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Path.h"

namespace eng {
class GameObject;
}

namespace game {

class FlythroughCameraController : public eng::Component {
 public:
  std::vector<eng::Vec3> movePath;             // scene-set
  std::vector<eng::Vec3> lookPath;             // scene-set
  eng::GameObject* lookTarget = nullptr;       // scene-set
  float percentage = 0;
  eng::GameObject* goalkeepercamera = nullptr; // scene-set: this camera's object
  eng::GameObject* MainCamera = nullptr;       // taken when the scene starts
  int flights = 0;

 private:
  eng::Path move_, look_;
 public:

  void Start() override;
  void Update() override;
  void SlideTo(float position);
  void SlidePercentage(float p) { percentage = p; }
  void slowtime();
  void normaltime();
};

}  // namespace game
