/*
 * Runs two coroutines side by side from the first OnEnable: one fills the bar over T2, the other
 * waits, starts loading scene 1 and then follows its progress.
 */
#include "game/loading/loadmenu.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void loadmenu::OnEnable() {
  if (started_) return;  // runs once, the first time the loader shows
  started_ = true;
  enabledAt_ = eng::Time::time;
  T1 = eng::Random::Range(4.0f, 6.0f);
  T2 = eng::Random::Range(6.0f, 8.0f);
  StartCoroutine(Bar(T2));
  StartCoroutine(Load());
}

eng::Routine loadmenu::Load() {
  co_await eng::WaitForSeconds(3);
  co_await eng::WaitForSeconds(T1);
  // Measured from the first enable, not from program start: a T1 of 4.5 gives about 7.5.
  loadStartedAt = eng::Time::time - enabledAt_;
  async = eng::Engine::Get().scenes.LoadSceneAsync(1);
  co_await FollowLoad();
}

void loadmenu::WriteState(nlohmann::json& out) const {
  TimedLoader::WriteState(out);
  out["T1"] = T1;
  out["T2"] = T2;
  out["loadStartedAt"] = loadStartedAt;
}

}  // namespace game
