/*
 * Asks adcalls once, at start, to hide the banner.
 */
#include "game/ads/HideBannerOnStart.h"

#include "game/ads/AdCalls.h"

namespace game {

void HideBannerOnStart::Start() { adcalls::HideBanner(); }

}  // namespace game
