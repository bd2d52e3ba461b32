#include "engine/ui/Image.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"

namespace eng::ui {

Image* Image::Create(Transform* parent, const std::string& name, Color color, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->sizeDelta = size;
  Image* img = go->AddComponent<Image>();
  img->color = color;
  return img;
}

std::shared_ptr<Texture> Image::picture() {
  if (!texture && !path.empty() && loadedPath_ != path) {
    loadedPath_ = path;  // a missing picture is logged once by the loader, not every frame
    texture = resources::LoadTexture(path);
  }
  return texture;
}

std::shared_ptr<Texture> Image::Disc(int diameter, float ringWidth) {
  static std::map<std::pair<int, int>, std::shared_ptr<Texture>> cache;
  diameter = std::clamp(diameter, 2, 1024);
  auto key = std::make_pair(diameter, int(std::lround(ringWidth * 16)));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  eng::Image img(diameter, diameter, Color::Clear());
  float r = diameter * 0.5f;
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // Coverage of the one-pixel band at the edge gives the anti-aliasing.
      float a = Clamp01(r - 0.5f - d + 0.5f);
      if (ringWidth > 0) a = std::min(a, Clamp01(d - (r - 0.5f - ringWidth) + 0.5f));
      img.Set(x, y, Color(1, 1, 1, a));
    }
  auto tex = Texture::FromImage(std::move(img), "ui/disc");
  tex->wrap = TextureWrap::Clamp;
  cache[key] = tex;
  return tex;
}

void Image::AppendQuads(const RectLayout& layout, std::vector<Quad2D>& out) {
  Color c = drawColor();
  if (c.a <= 0) return;
  auto tex = picture();
  Rect r = layout.local;
  if (preserveAspect && tex && tex->width() > 0 && tex->height() > 0 && r.width() > 0 &&
      r.height() > 0) {
    float aspect = float(tex->width()) / float(tex->height());
    Vec2 size = r.size();
    if (size.x / size.y > aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
    Vec2 centre = r.centre();
    r = Rect{centre - size * 0.5f, centre + size * 0.5f};
  }
  if (type == ImageType::Simple || fillAmount >= 1) {
    PushQuad(out, layout, r, {0, 0}, {1, 1}, c, tex);
    return;
  }
  float f = Clamp01(fillAmount);
  if (f <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      Rect part = r;
      Vec2 uv0{0, 0}, uv1{1, 1};
      if (fillOrigin == 1) {
        part.min.x = r.max.x - r.width() * f;
        uv0.x = 1 - f;
      } else {
        part.max.x = r.min.x + r.width() * f;
        uv1.x = f;
      }
      PushQuad(out, layout, part, uv0, uv1, c, tex);
      break;
    }
    case FillMethod::Vertical: {
      // v runs down the picture, so the bottom part is v in [1 - f, 1].
      Rect part = r;
      Vec2 uv0{0, 0}, uv1{1, 1};
      if (fillOrigin == 1) {
        part.min.y = r.max.y - r.height() * f;
        uv1.y = f;
      } else {
        part.max.y = r.min.y + r.height() * f;
        uv0.y = 1 - f;
      }
      PushQuad(out, layout, part, uv0, uv1, c, tex);
      break;
    }
    case FillMethod::Radial360: {
      // Vertical strips; on each, the swept part is one span. In coordinates
      // -1..1 about the centre, a point (u, v) is swept when its clockwise angle
      // from straight up is within the fill; on the right half that is v above
      // u * cot(angle), on the left half v below it.
      float angle = f * 360.0f;
      float cot = std::abs(std::sin(angle * kDeg2Rad)) < 1e-6f
                      ? 0.0f
                      : std::cos(angle * kDeg2Rad) / std::sin(angle * kDeg2Rad);
      float pixels = std::abs(r.width() * layout.scale.x);
      int strips = std::clamp(int(pixels / 3) / 2 * 2, 8, 64);
      for (int i = 0; i < strips; ++i) {
        float a = float(i) / strips, b = float(i + 1) / strips;
        float u = (a + b) - 1;  // strip centre in -1..1
        float us = fillClockwise ? u : -u;
        float lo = -1, hi = 1;
        if (us > 0) {
          if (angle < 180) lo = std::max(-1.0f, us * cot);
        } else {
          if (angle <= 180) continue;
          hi = std::min(1.0f, us * cot);
        }
        if (hi <= lo) continue;
        float v0 = (lo + 1) * 0.5f, v1 = (hi + 1) * 0.5f;  // 0 at the bottom
        Rect part{{r.min.x + r.width() * a, r.min.y + r.height() * v0},
                  {r.min.x + r.width() * b, r.min.y + r.height() * v1}};
        PushQuad(out, layout, part, {a, 1 - v1}, {b, 1 - v0}, c, tex);
      }
      break;
    }
  }
}

bool Image::Raycast(Vec2 screenPos, const RectLayout& layout) const {
  Rect s = layout.screen();
  if (!s.Contains(screenPos)) return false;
  if (!roundHitArea) return true;
  Vec2 half = s.size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return false;
  Vec2 d = (screenPos - s.centre()) / half;
  return glm::dot(d, d) <= 1;
}

}  // namespace eng::ui
