#pragma once
// Draws the loaded, shown banners of network A at their anchors: a persistent
// canvas under the full-screen ads, one child per banner, sized from the
// banner's points times the display scale and kept in place when the screen
// size changes. Banners are coloured by their request's "color_bg" extra.
#include <map>
#include <memory>

#include "engine/ads/NetworkA.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng::ads {

// The banner's rectangle in screen pixels (origin bottom-left).
ui::Rect BannerScreenRect(const AdSize& size, AdPosition position, float displayScale, int screenW, int screenH);

class BannerLayer : public Component {
 public:
  void LateUpdate() override;

 private:
  std::map<const a::BannerView::Drawn*, GameObject*> shown_;
};

}  // namespace eng::ads
