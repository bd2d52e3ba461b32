#pragma once
// LoadingLevel: 3 s (game time) after its scene starts, loads the build index
// stored under "LastLevel" (0 when absent) in the background.
// Operation: "LoadingLevel.startGame".
#include <memory>

#include "engine/core/Component.h"

namespace eng {
struct AsyncOperation;
}

namespace game {

class LoadingLevel : public eng::Component {
 public:
  std::shared_ptr<eng::AsyncOperation> async;
  void Awake() override;
  void Start() override;
  void startGame();
  const char* StateName() const override { return "LoadingLevel"; }
};

}  // namespace game
