#pragma once
// A small painter over an eng::Image for the art kit: anti-aliased shapes
// described by signed distance (negative inside, in pixels), blended over the
// picture with straight alpha. Every texture maker paints through it, so all
// edges get the same one-pixel smoothing and transparent pictures blend right.
// Also home of the kit's deterministic noise: textures must come out the same
// on every run and must not consume the game's seeded random stream.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace game::art {

using eng::Color;
using eng::Vec2;

// Noise: a hash of integer coordinates and smooth value noise that repeats
// with `period` lattice cells (so textures built from it tile).
inline uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}
inline float Hash01(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF); }
float ValueNoise(float x, float y, int period, uint32_t seed);  // 0..1
float Fbm(float x, float y, int period, int octaves, uint32_t seed);  // 0..1, period doubles per octave

// Inline, as the per-pixel painters and Blend and Put below are: every
// picture calls them for each of its pixels.
inline Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Scales the rgb, keeps alpha.
inline Color Shade(Color c, float k) {
  return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f),
          c.a};
}

// Signed distances (pixels; negative inside).
float SdBox(Vec2 p, Vec2 centre, Vec2 half);
float SdCircle(Vec2 p, Vec2 centre, float r);
float SdSegment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float SdPolygon(Vec2 p, const Vec2* v, int n);
float SdEllipse(Vec2 p, Vec2 centre, Vec2 radii);  // approximate, good for drawing

class Canvas {
 public:
  Canvas(int w, int h, Color fill);
  explicit Canvas(eng::Image image);

  int width() const { return img_.width; }
  int height() const { return img_.height; }
  eng::Image& image() { return img_; }
  eng::Image Take() { return std::move(img_); }

  // Blends `c` over pixel (x, y) with the given coverage (0..1).
  void Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
    uint8_t* p = &img_.rgba[(size_t(y) * size_t(img_.width) + size_t(x)) * 4];
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    auto ch = [&](float s, uint8_t d) {
      float v = oa > 0 ? (s * sa + d / 255.0f * da * (1 - sa)) / oa : s;
      return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    p[0] = ch(c.r, p[0]);
    p[1] = ch(c.g, p[1]);
    p[2] = ch(c.b, p[2]);
    p[3] = uint8_t(std::clamp(oa, 0.0f, 1.0f) * 255 + 0.5f);
  }
  // No blending.
  void Put(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
    uint8_t* p = &img_.rgba[(size_t(y) * size_t(img_.width) + size_t(x)) * 4];
    p[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
    p[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
    p[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
    p[3] = uint8_t(std::clamp(c.a, 0.0f, 1.0f) * 255 + 0.5f);
  }
  Color At(int x, int y) const;

  // Paints `c` wherever sdf(p) < 0 inside the pixel box [x0, x1) x [y0, y1),
  // smoothing over one pixel. p is the pixel centre.
  template <class F>
  void Shape(float x0, float y0, float x1, float y1, Color c, F&& sdf) {
    int ix0 = ClampX(int(x0) - 1), iy0 = ClampY(int(y0) - 1);
    int ix1 = ClampX(int(x1) + 2), iy1 = ClampY(int(y1) + 2);
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) {
        float d = sdf(Vec2(x + 0.5f, y + 0.5f));
        float cov = 0.5f - d;
        if (cov <= 0) continue;
        Blend(x, y, c, cov >= 1 ? 1.0f : cov);
      }
  }

  void Rect(float x0, float y0, float x1, float y1, Color c);  // edges smoothed
  void Circle(float cx, float cy, float r, Color c);
  void Ellipse(float cx, float cy, float rx, float ry, Color c);
  void Ring(float cx, float cy, float r, float halfWidth, Color c);
  void Line(Vec2 a, Vec2 b, float width, Color c);
  void Polygon(const Vec2* pts, int n, Color c);
  // A star with `points` tips, outer radius r, inner radius r * inner, first tip at `rotDeg` from up.
  void Star(float cx, float cy, float r, int points, Color c, float rotDeg = 0, float inner = 0.382f);
  // Rounded rectangle.
  void RoundRect(float x0, float y0, float x1, float y1, float radius, Color c);

  // Block text in the kit's stroke font: `height` pixels tall, strokes `weight`
  // of the height; an outline of `outline` pixels when outlineColour is set.
  // Returns the width drawn. Unknown characters are skipped as spaces.
  float Text(std::string_view text, float x, float y, float height, Color c, float weight = 0.16f,
             float outline = 0, Color outlineColour = Color::Clear());
  static float TextWidth(std::string_view text, float height, float weight = 0.16f);

 private:
  int ClampX(int x) const { return x < 0 ? 0 : (x > img_.width ? img_.width : x); }
  int ClampY(int y) const { return y < 0 ? 0 : (y > img_.height ? img_.height : y); }
  eng::Image img_;
};

}  // namespace game::art
