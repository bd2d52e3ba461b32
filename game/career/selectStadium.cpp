/*
 * Swaps the stadium material's picture and loads the scene named by kSceneName, as a bound
 * operation or a direct call. Both checks in setTexture come before the first change, so a refusal
 * leaves the material and the loading screen untouched.
 */
#include "game/career/selectStadium.h"

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/frontend/CallArgs.h"

namespace game {

void selectStadium::Awake() {
  // A call without an argument reads as 0 and asks for the first picture.
  eng::bindings::Bind("selectStadium.setTexture",
                      [this](const eng::bindings::Args& a) { setTexture(ArgInt(a, 0)); }, this);
}

bool selectStadium::setTexture(int indx) {
  if (indx < 0 || indx >= int(stadiumTextuers.size())) {
    eng::log::Warn("there is no stadium picture {}", indx);
    return false;
  }
  auto& scenes = eng::Engine::Get().scenes;
  if (scenes.IndexOf(kSceneName) < 0) {
    eng::log::Warn("there is no scene \"{}\"; the stadium stays as it is", kSceneName);
    return false;
  }
  if (loadingScreen) loadingScreen->SetActive(true);
  if (stadiumMaterial) stadiumMaterial->mainTexture = eng::resources::LoadTexture(stadiumTextuers[size_t(indx)]);
  scenes.LoadScene(kSceneName);
  return true;
}

}  // namespace game
