/*
 * Starts over at each enable: the bar and the closing wait run side by side for the same 8 s, and
 * Close then deactivates the object.
 */
#include "game/loading/LoadingAd.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdCalls.h"

namespace game {

void LoadingAd::OnEnable() {
  ++shown;
  ShowFill(0);
  adcalls::ShowRectBanner();
  if (adcalls::ShowAdsForTimeCheck()) adcalls::ShowSequence(0);
  StartCoroutine(Bar(8));
  StartCoroutine(Close());
}

eng::Routine LoadingAd::Close() {
  co_await eng::WaitForSeconds(8);
  adcalls::HideRectBanner();
  gameObject->SetActive(false);
}

}  // namespace game
