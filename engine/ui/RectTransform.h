#pragma once
// Where a user-interface object sits: a rectangle anchored to its parent's
// rectangle, in canvas units (the canvas's reference resolution, 1920x1080 by
// default). The object's Transform still holds the hierarchy; its local scale
// scales the rectangle (and everything under it) about the pivot, which is how
// pop and pulse animations are done. Transform position and rotation are not
// used by the interface.
//
// Layout rule, per axis, inside the parent rectangle P:
//   anchors  A0 = P.min + anchorMin * P.size,  A1 = P.min + anchorMax * P.size
//   size     = (A1 - A0) + sizeDelta
//   pivot at A0 + (A1 - A0) * pivot + anchoredPosition
// so with both anchors at one point, sizeDelta is the size and anchoredPosition
// the pivot's offset from that point; with anchors 0 and 1 (stretch),
// sizeDelta is how much bigger than the parent the rectangle is.
//
// An object without a RectTransform under a canvas fills its parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class Canvas;

struct Rect {
  Vec2 min{0, 0}, max{0, 0};
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// An object's rectangle in canvas units plus the mapping to screen pixels
// (screen = offset + scale * point), which carries the canvas scale and every
// Transform scale above and including the object.
struct RectLayout {
  Rect local;                  // canvas units, before any Transform scale
  Vec2 scale{1, 1}, offset{0, 0};
  float canvasScale = 1;       // pixels per canvas unit from the canvas alone
  const Canvas* canvas = nullptr;

  Vec2 ToScreen(Vec2 p) const { return offset + scale * p; }
  Vec2 ToLocal(Vec2 screen) const { return (screen - offset) / scale; }
  // `r` (canvas units, same space as `local`) in screen pixels, min <= max.
  Rect ToScreen(const Rect& r) const;
  Rect screen() const { return ToScreen(local); }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The object's RectTransform, added when it has none.
  static RectTransform* Of(GameObject* go);

  // Anchors and pivot both at `anchor` ({0,0} bottom-left, {1,1} top-right of
  // the parent), the pivot `position` canvas units from it, `size` big.
  RectTransform* SetRect(Vec2 anchor, Vec2 position, Vec2 size);
  RectTransform* SetRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta);
  // Fills the parent, inset by `margin` canvas units on every side.
  RectTransform* StretchToParent(float margin = 0);
  RectTransform* StretchToParent(float left, float bottom, float right, float top);

  // The rectangle's size in canvas units (before Transform scale).
  Vec2 size() const { return Layout().local.size(); }
  // The rectangle in screen pixels, origin bottom-left.
  Rect ScreenRect() const { return Layout().screen(); }
  RectLayout Layout() const { return LayoutOf(gameObject); }
  // The outermost canvas above (or on) this object; null when there is none.
  Canvas* canvas() const;

  // Layout of any object: under a canvas, the canvas covers the screen; an
  // object under no canvas is laid out in the screen's pixels.
  static RectLayout LayoutOf(const GameObject* go);
  // The layout of the root object of a canvas (the whole screen).
  static RectLayout RootLayout(const Canvas* canvas);
  // `child`'s layout from its parent's.
  static RectLayout ChildLayout(const RectLayout& parent, const GameObject* child);
};

}  // namespace eng::ui
