/*
 * Turns a progress value into what the player sees through ShowFill, which clamps it, stores it
 * for WriteState and updates whichever widgets are set; both coroutines go through it once a
 * frame.
 */
#include "game/loading/TimedLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loading/LoadingText.h"

namespace game {

void TimedLoader::ShowFill(float fill) {
  shownFill_ = std::clamp(fill, 0.0f, 1.0f);
  if (loadingBar) loadingBar->fillAmount = shownFill_;
  if (Loadingpercent) Loadingpercent->text = PercentText(shownFill_);
}

// Time is added before drawing, so the last step passes `seconds` and the clamp leaves the bar at
// exactly 1. With `seconds` at 0 or below the loop never runs and nothing is divided by zero.
eng::Routine TimedLoader::Bar(float seconds, std::function<void()> eachFrame) {
  float elapsed = 0;
  while (elapsed < seconds) {
    elapsed += eng::Time::deltaTime;
    ShowFill(elapsed / seconds);
    if (eachFrame) eachFrame();
    co_await eng::NextFrame();
  }
}

eng::Routine TimedLoader::FollowLoad() {
  while (async && !async->isDone) {
    if (loadingBar) ShowFill(async->progress);
    co_await eng::NextFrame();
  }
}

void TimedLoader::WriteState(nlohmann::json& out) const {
  out["fill"] = shownFill_;
  out["text"] = Loadingpercent ? Loadingpercent->text : "";
  out["loading"] = bool(async);
}

}  // namespace game
