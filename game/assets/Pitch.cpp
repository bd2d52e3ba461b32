// The pitch pictures: tiling grass with mowing patterns, and the white lines
// of a 105 x 68 m pitch as an alpha picture laid over the grass plane.
#include <cmath>

#include "engine/core/Log.h"
#include "game/assets/Canvas.h"
#include "game/assets/Textures.h"

namespace game {

using art::Canvas;
using eng::Color;
using eng::Vec2;

eng::Image MakeGrassImage(int look) {
  if (look < 0 || look >= kGrassLooks) {
    eng::log::Warn("grass look {} is outside 0..{}; using 0", look, kGrassLooks - 1);
    look = 0;
  }
  const int n = 512;
  Canvas cv(n, n, Color::Black());
  const Color base = Color::Rgb8(62, 132, 46);
  const uint32_t seed = 17u + uint32_t(look) * 31u;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float fx = (float(x) + 0.5f) / float(n), fy = (float(y) + 0.5f) / float(n);
      int band = 0;
      switch (look) {
        case 0: band = int(fx * 2) % 2; break;                           // straight stripes
        case 1: band = (int(fx * 2) + int(fy * 2)) % 2; break;           // chequerboard
        case 2: band = int(std::hypot(fx - 0.5f, fy - 0.5f) * 8) % 2; break;  // circles from the tile centre
        case 3: band = -1; break;                                        // plain
        case 4: band = int((fx + fy) * 2) % 2; break;                    // diagonal
      }
      float mow = band < 0 ? 1.0f : (band ? 1.07f : 0.93f);
      float patches = art::Fbm(fx * 8, fy * 8, 8, 3, seed);
      // Blades: short vertical streaks of per-pixel noise.
      float blade = art::Hash01(x, y / 3, seed + 7) * 0.6f + art::Hash01(x, y, seed + 9) * 0.4f;
      float k = mow * (0.88f + 0.24f * patches) * (0.86f + 0.26f * blade);
      Color c = art::Shade(base, k);
      c.g = std::min(1.0f, c.g + 0.02f * (blade - 0.5f));
      cv.Put(x, y, c);
    }
  return cv.Take();
}

eng::Image MakePitchLinesImage() {
  const int w = 2048, h = 1326;
  const float s = float(w) / kPitchLength;  // pixels per metre (the same across: 1326 / 68)
  const float sy = float(h) / kPitchWidth;
  Canvas cv(w, h, Color(1, 1, 1, 0));
  const Color white(1, 1, 1, 1);
  const float lw = 0.12f, L = kPitchLength, W = kPitchWidth, cy = W * 0.5f;
  // Rectangles in metres; every line lies inside the area it marks.
  auto rect = [&](float x0, float y0, float x1, float y1) { cv.Rect(x0 * s, y0 * sy, x1 * s, y1 * sy, white); };
  // An arc of a circle (the line's outer edge at radius r) kept where keep(p) < 0 (p in metres).
  auto arc = [&](float cx, float cyy, float r, auto keep) {
    float rm = r - lw * 0.5f;
    cv.Shape((cx - r) * s, (cyy - r) * sy, (cx + r) * s, (cyy + r) * sy, white, [&](Vec2 p) {
      Vec2 m(p.x / s, p.y / sy);
      float ring = std::abs(glm::length(m - Vec2(cx, cyy)) - rm) - lw * 0.5f;
      return std::max(ring, keep(m)) * s;
    });
  };
  auto all = [](Vec2) { return -1.0f; };
  auto spot = [&](float x, float y, float r) { cv.Circle(x * s, y * sy, r * s, white); };

  rect(0, 0, L, lw);                 // touchlines
  rect(0, W - lw, L, W);
  rect(0, 0, lw, W);                 // goal lines
  rect(L - lw, 0, L, W);
  rect(L * 0.5f - lw * 0.5f, 0, L * 0.5f + lw * 0.5f, W);  // halfway line
  arc(L * 0.5f, cy, 9.15f, all);    // centre circle
  spot(L * 0.5f, cy, 0.15f);
  for (int end = 0; end < 2; ++end) {
    // Work in distances from this end's goal line, mirrored for the far end.
    auto X = [&](float d) { return end == 0 ? d : L - d; };
    auto box = [&](float depth, float halfWidth) {
      float x0 = std::min(X(0), X(depth)), x1 = std::max(X(0), X(depth));
      rect(x0, cy - halfWidth, x1, cy - halfWidth + lw);
      rect(x0, cy + halfWidth - lw, x1, cy + halfWidth);
      float xl = end == 0 ? depth - lw : L - depth;
      rect(xl, cy - halfWidth, xl + lw, cy + halfWidth);
    };
    box(16.5f, 20.16f);  // penalty area
    box(5.5f, 9.16f);    // goal area
    spot(X(11), cy, 0.15f);
    // Penalty arc: the part of the 9.15 m circle round the spot outside the area.
    float edge = 16.5f;
    arc(X(11), cy, 9.15f, [&](Vec2 m) { return end == 0 ? edge - m.x : m.x - (L - edge); });
  }
  // Corner arcs, 1 m, inside the pitch.
  for (float x : {0.0f, L})
    for (float y : {0.0f, W})
      arc(x, y, 1.0f, all);
  return cv.Take();
}

}  // namespace game
