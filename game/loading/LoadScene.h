#pragma once
// LoadScene: a button hook that loads a scene by name at once.
// Operation: "LoadScene.LoadSceneName <name>".
#include <string>

#include "engine/core/Component.h"

namespace game {

class LoadScene : public eng::Component {
 public:
  void Awake() override;
  void LoadSceneName(const std::string& name);
};

}  // namespace game
