#include "game/loading/CutSceneLoading.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

float CutSceneLoading::HaltFor(float fill) {
  float halt = 0;
  if (fill > 0.35f && fill < 0.36f) halt += 0.3f;
  if (fill > 0.65f && fill < 0.66f) halt += 0.3f;
  if (fill > 0.94f && fill < 0.95f) halt += 1.0f;
  return halt;
}

void CutSceneLoading::Start() {
  T = eng::Random::Range(4.0f, 6.0f);
  StartCoroutine(Run());
}

eng::Routine CutSceneLoading::Run() {
  float elapsed = 0;
  while (elapsed < T) {
    elapsed += eng::Time::deltaTime;
    float fill = elapsed / T;
    if (float halt = HaltFor(fill); halt > 0) {
      ++halts;
      haltedSeconds += halt;
      co_await eng::WaitForSeconds(halt);
    }
    ShowFill(fill);
    co_await eng::NextFrame();
  }
  co_await eng::WaitForSeconds(2);
  // The match scene follows the cut-scene; the scene that is built behind it
  // (the menu, in the older flow) would only be thrown away, so it is not loaded.
  matchLoadRequested = true;
  eng::Engine::Get().scenes.LoadScene("GamePlay");
}

void CutSceneLoading::WriteState(nlohmann::json& out) const {
  TimedLoader::WriteState(out);
  out["T"] = T;
  out["halts"] = halts;
  out["haltedSeconds"] = haltedSeconds;
}

}  // namespace game
