#pragma once
// Groundchange: a new pitch look for every match. When the match scene starts
// it draws one of the grass pictures for the pitch material; the second half
// (the scene reloaded with "isHalfTime" "True") keeps the look of the first,
// stored under "GroundLook".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Material;
}

namespace game {

class Groundchange : public eng::Component {
 public:
  std::vector<std::string> ground;         // the grass pictures
  std::shared_ptr<eng::Material> ground_m;  // the pitch's material
  int look = -1;                            // the picture in use

  void Awake() override;

  const char* StateName() const override { return "Groundchange"; }
  void WriteState(nlohmann::json& out) const override;
};

}  // namespace game
