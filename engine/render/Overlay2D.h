#pragma once
// Screen-space drawing for the user interface: coloured, textured quads in
// pixels with the origin at the bottom-left, drawn over the 3D scene in the
// order they were submitted, optionally clipped to a rectangle. The UI module
// submits its quads during its Render hook; the renderer draws them batched at
// the end of the frame's drawing.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct Quad2D {
  Vec2 min{0, 0}, max{0, 0};          // pixels
  Vec2 uvMin{0, 0}, uvMax{1, 1};      // uv (0,0) is the picture's top-left
  Color color = Color::White();
  std::shared_ptr<Texture> texture;   // null draws plain colour
  Vec4 clip{0, 0, 0, 0};              // x, y, w, h in pixels; w = 0 means no clip
};

class Overlay2D {
 public:
  static void Submit(const Quad2D& q);
  static void Submit(std::vector<Quad2D>&& quads);
  static std::vector<Quad2D>& Pending();  // renderer side: drawn and cleared each frame
};

}  // namespace eng
