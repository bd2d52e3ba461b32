/*
 * Turns a rectangle in a widget's own units into one screen quad on the draw list, swapping the
 * picture corners along an axis whose scale is negative.
 */
#include "engine/ui/Graphic.h"

namespace eng::ui {

void PushQuad(std::vector<Quad2D>& out, const RectLayout& layout, const Rect& local, Vec2 uvMin,
              Vec2 uvMax, Color color, const std::shared_ptr<Texture>& texture) {
  Quad2D q;
  Rect s = layout.ToScreen(local);
  q.min = s.min;
  q.max = s.max;
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  if (layout.scale.x < 0) std::swap(q.uvMin.x, q.uvMax.x);
  if (layout.scale.y < 0) std::swap(q.uvMin.y, q.uvMax.y);
  q.color = color;
  q.texture = texture;
  out.push_back(std::move(q));
}

}  // namespace eng::ui
