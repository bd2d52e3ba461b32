/*
 * Starts one background load of the stored scene, either from the timer or from the bound
 * operation. A set async marks the load as started.
 */
#include "game/loading/LoadingLevel.h"

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "game/state/PrefKeys.h"

namespace game {

void LoadingLevel::Awake() { eng::bindings::Bind("LoadingLevel.startGame", [this] { startGame(); }, this); }

void LoadingLevel::Start() { Invoke([this] { startGame(); }, 3, "startGame"); }

void LoadingLevel::startGame() {
  // If the operation ran before the 3 s were up, the timer's later call ends here.
  if (async) return;
  int index = eng::PlayerPrefs::GetInt(keys::kLastLevel, 0);
  auto& scenes = eng::Engine::Get().scenes;
  // An empty name means that no scene has this index, so index 0 is used instead.
  if (scenes.NameOf(index).empty()) {
    eng::log::Warn("LoadingLevel: \"LastLevel\" holds {}, no such scene; loading the first scene", index);
    index = 0;
  }
  async = scenes.LoadSceneAsync(index);
}

}  // namespace game
