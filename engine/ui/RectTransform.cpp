/*
 * Turns anchors, pivots and Transform scales into rectangles and a mapping to pixels. No result is
 * stored: a layout query collects the object's ancestors, starts from the outermost canvas, or
 * from the screen in plain pixels, and works down one child at a time. Each step needs just the
 * parent's layout and the child's own settings, so a caller walking the tree can pass layouts down
 * instead of starting from the root for each object.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

Rect RectLayout::ToScreen(const Rect& r) const {
  Vec2 a = ToScreen(r.min), b = ToScreen(r.max);
  // A negative scale (a mirrored object) swaps the corners.
  return Rect{glm::min(a, b), glm::max(a, b)};
}

RectTransform* RectTransform::Of(GameObject* go) {
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::SetRect(Vec2 anchor, Vec2 position, Vec2 size) {
  return SetRect(anchor, anchor, anchor, position, size);
}

RectTransform* RectTransform::SetRect(Vec2 aMin, Vec2 aMax, Vec2 piv, Vec2 position, Vec2 delta) {
  anchorMin = aMin;
  anchorMax = aMax;
  pivot = piv;
  anchoredPosition = position;
  sizeDelta = delta;
  return this;
}

RectTransform* RectTransform::StretchToParent(float margin) {
  return StretchToParent(margin, margin, margin, margin);
}

RectTransform* RectTransform::StretchToParent(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Example with left 10 and right 30 in a parent 100 wide: sizeDelta.x is -40 and
  // anchoredPosition.x is -10, so the width is 60, the centre lies at 40 and the rectangle runs
  // from 10 to 70.
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  return this;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = transform; t; t = t->parent())
    if (Canvas* c = t->gameObject->GetComponent<Canvas>()) found = c;
  return found;
}

RectLayout RectTransform::RootLayout(const Canvas* canvas) {
  RectLayout l;
  float s = canvas->scaleFactor();
  l.local = Rect{{0, 0}, Vec2(Screen::width, Screen::height) / s};
  l.scale = {s, s};
  l.canvasScale = s;
  l.canvas = canvas;
  return l;
}

RectLayout RectTransform::ChildLayout(const RectLayout& parent, const GameObject* child) {
  RectLayout l = parent;
  const Rect& p = parent.local;
  Vec2 piv{0.5f, 0.5f};
  if (const auto* rt = child->GetComponent<RectTransform>()) {
    Vec2 a0 = p.min + rt->anchorMin * p.size();
    Vec2 a1 = p.min + rt->anchorMax * p.size();
    Vec2 size = (a1 - a0) + rt->sizeDelta;
    Vec2 pivotAt = a0 + (a1 - a0) * rt->pivot + rt->anchoredPosition;
    l.local.min = pivotAt - size * rt->pivot;
    l.local.max = l.local.min + size;
    piv = rt->pivot;
  }
  // The object's scale works about its pivot and carries on to its children.
  Vec3 s3 = child->transform.localScale();
  Vec2 k{s3.x, s3.y};
  if (k != Vec2(1, 1)) {
    Vec2 pivotAt = l.local.min + l.local.size() * piv;
    // This offset keeps the pivot on the same pixel after scaling. With parent offset 0 and scale
    // 1, a pivot at 100 and k = 2 give offset -100, and -100 + 2 * 100 is 100 again.
    l.offset = parent.offset + parent.scale * pivotAt * (Vec2(1, 1) - k);
    l.scale = parent.scale * k;
  }
  return l;
}

RectLayout RectTransform::LayoutOf(const GameObject* go) {
  // The chain from `go` up to its root; the outermost canvas in it is the top.
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  size_t top = 0;
  for (const Transform* t = &go->transform; t; t = t->parent()) {
    chain.push_back(t->gameObject);
    if (const Canvas* c = t->gameObject->GetComponent<Canvas>()) {
      canvas = c;
      top = chain.size() - 1;
    }
  }
  RectLayout l;
  if (canvas) {
    l = RootLayout(canvas);
    // The chain starts at `go`, so cutting it at `top` drops the canvas object and everything
    // above it. When `go` is that canvas itself, nothing is left and the root layout is returned
    // unchanged.
    chain.resize(top);  // the objects strictly below the canvas
  } else {
    l.local = Rect{{0, 0}, Vec2(Screen::width, Screen::height)};
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) l = ChildLayout(l, *it);
  return l;
}

}  // namespace eng::ui
