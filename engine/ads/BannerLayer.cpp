/*
 * Works out where banners sit and keeps one drawing on the canvas for each banner the provider
 * wants drawn. Each LateUpdate asks for the current list, destroys drawings whose banner is no
 * longer in it, creates the ones that are new, and places them all again in canvas units. The map
 * shown_ links a banner's address to its drawing and carries that from frame to frame.
 */
#include "engine/ads/BannerLayer.h"

#include <algorithm>

#include "engine/ads/SimulatedAds.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::ads {

AdSize AdSize::AnchoredAdaptive(int width) {
  int w = std::max(32, width);
  // Keeps the 320 by 50 proportion within the limits: 320 wide gives 50, 468 gives 73, and 728
  // would give 113 but is held at 90.
  int h = std::clamp(int(w * 50 / 320), 50, 90);
  return {w, h, false, "AdaptiveBanner"};
}

const char* PositionName(AdPosition p) {
  switch (p) {
    case AdPosition::Top: return "Top";
    case AdPosition::Bottom: return "Bottom";
    case AdPosition::TopLeft: return "TopLeft";
    case AdPosition::TopRight: return "TopRight";
    case AdPosition::BottomLeft: return "BottomLeft";
    case AdPosition::BottomRight: return "BottomRight";
    case AdPosition::Center: return "Center";
  }
  return "?";
}

// Starts from a centred rectangle, and each anchor then overrides only the axes it fixes. A 320 by
// 50 banner at scale 2 on a 1280 by 720 screen is 640 by 100 pixels, so Bottom puts it from (320,
// 0) to (960, 100). A banner larger than the screen is cut to the screen's size.
ui::Rect BannerScreenRect(const AdSize& size, AdPosition position, float displayScale, int screenW, int screenH) {
  float w = size.fullWidth ? float(screenW) : std::min(float(screenW), size.width * displayScale);
  float h = std::min(float(screenH), size.height * displayScale);
  float x = (screenW - w) / 2, y = (screenH - h) / 2;
  switch (position) {
    case AdPosition::Top: y = screenH - h; break;
    case AdPosition::Bottom: y = 0; break;
    case AdPosition::TopLeft: x = 0, y = screenH - h; break;
    case AdPosition::TopRight: x = screenW - w, y = screenH - h; break;
    case AdPosition::BottomLeft: x = 0, y = 0; break;
    case AdPosition::BottomRight: x = screenW - w, y = 0; break;
    case AdPosition::Center: break;
  }
  return {{x, y}, {x + w, y + h}};
}

void BannerLayer::LateUpdate() {
  auto live = SimulatedAds::Get().drawnBanners();
  // Drop the drawings of banners that are gone or hidden.
  for (auto it = shown_.begin(); it != shown_.end();) {
    // The key may belong to a banner already freed, so it is only compared, never followed.
    bool keep = std::any_of(live.begin(), live.end(), [&](auto& b) { return b.get() == it->first; });
    if (!keep) {
      GameObject::Destroy(it->second);
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  auto* canvas = GetComponent<ui::Canvas>();
  // Screen pixels divided by the canvas scale give canvas units: at a scale of 2, 640 pixels
  // become 320 units.
  float toUnits = canvas ? 1 / canvas->scaleFactor() : 1;
  for (auto& b : live) {
    // A new banner gets a null entry here, and the reference lets the block below fill it in.
    GameObject*& go = shown_[b.get()];
    if (!go) {
      ui::Image* img = ui::Image::Create(transform, "Banner_" + b->unit, b->background);
      img->raycastTarget = true;  // a press on a banner stays on the banner
      ui::Image* edge = ui::Image::Create(&img->gameObject->transform, "Edge", Color(1, 1, 1, 0.25f));
      ui::RectTransform::Of(edge->gameObject)->SetRect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 3});
      edge->raycastTarget = false;
      ui::Text* t = ui::Text::Create(&img->gameObject->transform, "Label", "AD  ·  network A banner", 30);
      t->bestFit = true;
      t->minFontSize = 8;
      go = img->gameObject;
    }
    ui::Rect r = BannerScreenRect(b->size, b->position, Platform::DisplayScale(), Screen::width, Screen::height);
    ui::RectTransform::Of(go)->SetRect({0, 0}, {0, 0}, {0, 0}, r.min * toUnits, r.size() * toUnits);
  }
}

}  // namespace eng::ads
