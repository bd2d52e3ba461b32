#pragma once
// A picture (or a plain colour rectangle) filling its RectTransform: a
// texture made in code, or one found by resource path, tinted by `color`.
//
// Filled images show only `fillAmount` (0..1) of the picture: Horizontal from
// the left (fillOrigin 1: from the right), Vertical from the bottom (fillOrigin
// 1: from the top), or Radial360 sweeping from twelve o'clock, clockwise unless
// fillClockwise is off (drawn as thin strips, so its edge is slightly stepped).
// Power bars, timers and loading rings use these.
//
// Round buttons set roundHitArea so presses only land inside the ellipse.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {
class Transform;
}

namespace eng::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  std::shared_ptr<Texture> texture;  // null: the picture at `path`, or plain colour
  std::string path;                  // resource path, loaded on first draw
  bool preserveAspect = false;       // fit the picture's shape inside the rectangle, centred
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool roundHitArea = false;

  // A new object `name` under `parent` with a RectTransform `size` canvas units
  // big (centred on the parent) and an image of `color`.
  static Image* Create(Transform* parent, const std::string& name, Color color = Color::White(),
                       Vec2 size = {100, 100});

  void SetPicture(std::shared_ptr<Texture> t) {
    texture = std::move(t);
    path.clear();
  }
  // Setting the picture already shown keeps it (a missing one is not looked up again).
  void SetPicture(const std::string& resourcePath) {
    if (resourcePath == path) return;
    texture.reset();
    path = resourcePath;
    loadedPath_.clear();
  }
  // The texture drawn (loads `path` the first time); null for plain colour.
  std::shared_ptr<Texture> picture();

  // A white anti-aliased disc `diameter` pixels across (a ring when
  // ringWidth > 0), made in code and shared.
  static std::shared_ptr<Texture> Disc(int diameter, float ringWidth = 0);

  void AppendQuads(const RectLayout& layout, std::vector<Quad2D>& out) override;
  bool Raycast(Vec2 screenPos, const RectLayout& layout) const override;

 private:
  std::string loadedPath_;
};

}  // namespace eng::ui
