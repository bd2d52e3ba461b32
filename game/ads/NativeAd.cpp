/*
 * Picks a picture on every enable and binds a link operation that has an empty body.
 */
#include "game/ads/NativeAd.h"

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace game {

void NativeAd::Awake() { eng::bindings::Bind("NativeAd.PromotionLink", [this] { PromotionLink(); }, this); }

void NativeAd::OnEnable() {
  MaxAdvertisement = int(Ad.size());
  // With no pictures there is no valid index, so it returns before drawing and leaves number and
  // the image as they were.
  if (MaxAdvertisement == 0) return;
  number = eng::Random::ShownRange(0, MaxAdvertisement);
  if (auto* img = GetComponent<eng::ui::Image>()) img->SetPicture(Ad[size_t(number)]);
}

void NativeAd::PromotionLink() {}

}  // namespace game
