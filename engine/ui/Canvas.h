#pragma once
// The root of a user-interface tree: everything under a canvas object is laid
// out in canvas units and drawn in screen pixels over the 3D scene.
//
// Scaling: the canvas is designed at `referenceResolution` (1920x1080) and
// scaled to the screen by a blend of "fit the width" and "fit the height":
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// With the default 0.5 both axes count equally; 1280x720 gives 2/3, and any
// 16:9 screen shows exactly the reference layout. The canvas then covers the
// screen: its size in canvas units is screen size / scale.
//
// With `fitInside` set the blend is replaced by the smaller of the two fits,
// so the whole reference layout is always on screen at any window shape and
// the spare room goes to the longer side (anchored widgets spread into it).
//
// Canvases draw in `sortOrder` order (higher over lower; equal orders in
// creation order). A disabled canvas hides everything under it and takes no
// input. A canvas inside another canvas belongs to the outer one's tree (its
// sort order is not used), but disabling it still hides its part.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace eng::ui {

class Canvas : public Component {
 public:
  Canvas();
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  bool fitInside = false;
  int sortOrder = 0;

  // A new root object `name` with a canvas (and a RectTransform), optionally under `parent`.
  static Canvas* Create(const std::string& name = "Canvas", int sortOrder = 0,
                        Transform* parent = nullptr);

  // Screen pixels per canvas unit, for the current eng::Screen size.
  float scaleFactor() const;
  // The screen in canvas units.
  Vec2 size() const;
  static float ScaleFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

  // Creation sequence, the tie-break between equal sort orders.
  long long sequence() const { return sequence_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  long long sequence_;
};

}  // namespace eng::ui
