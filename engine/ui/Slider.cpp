/*
 * Turns pointer positions and arrow steps into a value along a bar, and places the fill and handle
 * to match. Presses, drags and arrows all end in SetValue, which notifies listeners only when the
 * constrained value really changes. The limits are applied again on each read, so later edits to
 * them take effect without a new set.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace eng::ui {

Slider* Slider::Create(Transform* parent, const std::string& name, float minValue, float maxValue,
                       float value) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->sizeDelta = {600, 40};
  go->AddComponent<Image>()->color = Color(0.15f, 0.15f, 0.15f, 0.9f);
  auto* fill = Image::Create(&go->transform, "Fill", Color(0.2f, 0.6f, 1, 1));
  fill->raycastTarget = false;
  auto* handle = Image::Create(&go->transform, "Handle", Color::White(), {64, 64});
  handle->SetPicture(Image::Disc(64));
  handle->raycastTarget = false;
  auto* s = go->AddComponent<Slider>();
  s->minValue = minValue;
  s->maxValue = maxValue;
  s->fillRect = fill->rectTransform();
  s->handleRect = handle->rectTransform();
  // Comes last because it needs the limits to constrain the value and both rects to place the
  // parts.
  s->SetValueWithoutNotify(value);
  return s;
}

float Slider::Constrain(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through clamp, so non-finite input, infinity included, becomes the lower limit.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  RefreshVisuals();
}

void Slider::SetValue(float v) {
  float before = value();
  SetValueWithoutNotify(v);
  if (value() != before) onValueChanged.Invoke(value());
}

float Slider::normalizedValue() const { return minValue == maxValue ? 0 : InverseLerp(minValue, maxValue, value()); }

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * Clamp01(n)); }

void Slider::SetFromPointer(Vec2 pos) {
  Rect r = RectTransform::LayoutOf(gameObject).screen();
  bool across = direction == Direction::LeftToRight;
  float length = across ? r.width() : r.height();
  if (length <= 0) return;
  // On a bar 600 pixels wide starting at x = 100, a pointer at 250 gives 0.25; drags past either
  // end are clamped.
  SetNormalizedValue(across ? (pos.x - r.min.x) / length : (pos.y - r.min.y) / length);
}

void Slider::RefreshVisuals() {
  float n = normalizedValue();
  bool across = direction == Direction::LeftToRight;
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = across ? Vec2(n, 1) : Vec2(1, n);
    // With no extra size the anchors alone set the fill's extent.
    f->sizeDelta = {0, 0};
    f->anchoredPosition = {0, 0};
  }
  if (RectTransform* h = handleRect.get()) {
    Vec2 at = across ? Vec2(n, 0.5f) : Vec2(0.5f, n);
    h->anchorMin = h->anchorMax = at;
    h->anchoredPosition = {0, 0};
  }
}

bool Slider::OnMove(Vec2 d) {
  float along = direction == Direction::LeftToRight ? d.x : d.y;
  if (along == 0) return false;
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) / 10;
  SetValue(value() + (along > 0 ? step : -step));
  // Still true at the end of the range, so the focus stays here.
  return true;
}

}  // namespace eng::ui
