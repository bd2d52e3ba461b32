#include "game/loading/LoadingText.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/ads/AdCalls.h"

namespace game {

std::string PercentText(float fill) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  // A small allowance so 0.3 / 0.9 (one third, shown as 33) is not pushed to 32 by float error.
  return std::to_string(int(std::floor(fill * 100 + 1e-3f))) + "%";
}

bool PrimaryPointerReleased() {
  if (adcalls::PointerOnAd()) return false;  // the tap belongs to the ad over the loader
  if (eng::Input::GetMouseButtonUp(0)) return true;
  for (int i = 0; i < eng::Input::touchCount(); ++i) {
    eng::Touch t = eng::Input::GetTouch(i);
    if (t.phase == eng::TouchPhase::Ended) return true;
  }
  return false;
}

}  // namespace game
