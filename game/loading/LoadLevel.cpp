/*
 * Runs two coroutines side by side: one drives the bar, the other asks for the banner at 3 s and
 * starts the load at 7 s.
 */
#include "game/loading/LoadLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdCalls.h"

namespace game {

void LoadLevel::Start() {
  StartCoroutine(Bar(4, [] { adcalls::HideRectBanner(); }));
  StartCoroutine(Load());
}

eng::Routine LoadLevel::Load() {
  co_await eng::WaitForSeconds(3);
  adcalls::ShowRectBanner();
  co_await eng::WaitForSeconds(4);
  // Element 1 exists only with two or more entries; otherwise the loader warns and stops here.
  if (LevelName.size() < 2) {
    eng::log::Warn("LoadLevel: no scene name in LevelName[1]; nothing to load");
    co_return;
  }
  async = eng::Engine::Get().scenes.LoadSceneAsync(LevelName[1]);
  co_await FollowLoad();
}

}  // namespace game
