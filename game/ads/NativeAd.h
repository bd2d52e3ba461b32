#pragma once
// NativeAd: a house-ad picture for one of our own games. Each time it is
// enabled it shows one of its pictures, drawn at random from the seeded stream
// of choices that only change what is shown, so the picture never shifts the
// game's own draws. A tap on it does nothing more ("NativeAd.PromotionLink").
// Needs a ui::Image on its object.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class NativeAd : public eng::Component {
 public:
  std::vector<std::string> Ad;  // scene-set: picture resource paths
  int number = 0;
  int MaxAdvertisement = 0;

  void Awake() override;
  void OnEnable() override;
  void PromotionLink();
};

}  // namespace game
