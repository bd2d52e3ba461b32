#pragma once
// The base of every drawn widget (Image, Text, Panel): a colour, whether it
// catches the pointer, and the quads it adds to the frame's draw list. The
// UiSystem walks the canvases in draw order and asks each enabled graphic on a
// visible object for its quads; a Selectable (button, toggle...) tints its
// target graphic to show pressed and disabled looks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Overlay2D.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

class Graphic : public Component {
 public:
  Color color = Color::White();
  // When on, a press on this graphic goes to the Selectable on it or above it,
  // or is swallowed when there is none (a panel blocks what lies behind it).
  bool raycastTarget = true;

  RectTransform* rectTransform() { return RectTransform::Of(gameObject); }

  // Adds this widget's quads for its laid-out rectangle.
  virtual void AppendQuads(const RectLayout& layout, std::vector<Quad2D>& out) = 0;
  // True when a press at `screenPos` (pixels) lands on the graphic.
  virtual bool Raycast(Vec2 screenPos, const RectLayout& layout) const {
    return layout.screen().Contains(screenPos);
  }

  // The colour quads are drawn with: `color` times the selectable tint.
  Color drawColor() const {
    return Color(color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a);
  }
  void SetTint(Color t) { tint_ = t; }
  Color tint() const { return tint_; }

 private:
  Color tint_ = Color::White();
};

// Adds one quad for `local` (canvas units) with picture corners `uvMin` (top
// left) and `uvMax` (bottom right), mirrored correctly under negative scale.
void PushQuad(std::vector<Quad2D>& out, const RectLayout& layout, const Rect& local, Vec2 uvMin,
              Vec2 uvMax, Color color, const std::shared_ptr<Texture>& texture);

}  // namespace eng::ui
