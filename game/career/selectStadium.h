#pragma once
// selectStadium: picks the stands' picture and opens the second stadium
// scene. This build has no such scene, so the picker refuses (logged) and
// leaves everything as it was rather than leaving the loading screen up.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Material;
}  // namespace eng

namespace game {

class selectStadium : public eng::Component {
 public:
  std::shared_ptr<eng::Material> stadiumMaterial;
  std::vector<std::string> stadiumTextuers;
  eng::GameObject* loadingScreen = nullptr;
  static constexpr const char* kSceneName = "Football_Match 2";

  void Awake() override;
  // False when the picture or the scene does not exist.
  bool setTexture(int indx);
};

}  // namespace game
