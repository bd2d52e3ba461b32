#include "game/loading/LoadScene.h"

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"

namespace game {

void LoadScene::Awake() {
  eng::bindings::Bind(
      "LoadScene.LoadSceneName",
      [this](const eng::bindings::Args& a) { LoadSceneName(a.empty() ? "" : a[0]); }, this);
}

// An unknown name is logged by the scene manager and nothing happens.
void LoadScene::LoadSceneName(const std::string& name) { eng::Engine::Get().scenes.LoadScene(name); }

}  // namespace game
