// The pitch pictures: tiling grass with mowing patterns, and the white lines
// of a 105 x 68 m pitch as an alpha picture laid over the grass plane.
#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

constexpr float kLineWidth = 0.12f;

// One painted marking in pitch metres (x along the length from one goal line,
// y across from one touchline): a filled rectangle, a filled spot, or a ring
// whose outer edge is at radius r, kept only where clipMinX <= x <= clipMaxX.
struct Marking {
  enum Kind { kRect, kSpot, kRing } kind;
  float x0, y0, x1, y1;  // a rectangle's corners
  float cx, cy, r;       // a spot's or ring's centre and radius
  float clipMinX = -INFINITY, clipMaxX = INFINITY;
};

// Every line of the pitch, in the order they are painted.
std::vector<Marking> Markings() {
  const float lw = kLineWidth, L = kPitchLength, W = kPitchWidth, cy = W * 0.5f;
  std::vector<Marking> out;
  // Rectangles in metres; every line lies inside the area it marks.
  auto rect = [&](float x0, float y0, float x1, float y1) { out.push_back({Marking::kRect, x0, y0, x1, y1, 0, 0, 0}); };
  auto ring = [&](float x, float y, float r) { out.push_back({Marking::kRing, 0, 0, 0, 0, x, y, r}); };
  auto spot = [&](float x, float y, float r) { out.push_back({Marking::kSpot, 0, 0, 0, 0, x, y, r}); };

  rect(0, 0, L, lw);                 // touchlines
  rect(0, W - lw, L, W);
  rect(0, 0, lw, W);                 // goal lines
  rect(L - lw, 0, L, W);
  rect(L * 0.5f - lw * 0.5f, 0, L * 0.5f + lw * 0.5f, W);  // halfway line
  ring(L * 0.5f, cy, 9.15f);         // centre circle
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
    const float edge = 16.5f;
    ring(X(11), cy, 9.15f);
    (end == 0 ? out.back().clipMinX : out.back().clipMaxX) = end == 0 ? edge : L - edge;
  }
  // Corner arcs, 1 m, inside the pitch.
  for (float x : {0.0f, L})
    for (float y : {0.0f, W}) ring(x, y, 1.0f);
  return out;
}

// Whether any paint lies within `margin` of the rectangle [x0, x1] x [y0, y1].
bool PaintNear(const Marking& m, float x0, float y0, float x1, float y1, float margin) {
  x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
  switch (m.kind) {
    case Marking::kRect:
      return x0 < m.x1 && x1 > m.x0 && y0 < m.y1 && y1 > m.y0;
    case Marking::kSpot:
      return x0 < m.cx + m.r && x1 > m.cx - m.r && y0 < m.cy + m.r && y1 > m.cy - m.r;
    case Marking::kRing: {
      if (x1 < m.clipMinX || x0 > m.clipMaxX) return false;
      float nx = std::clamp(m.cx, x0, x1) - m.cx, ny = std::clamp(m.cy, y0, y1) - m.cy;
      float fx = std::max(std::abs(x0 - m.cx), std::abs(x1 - m.cx)), fy = std::max(std::abs(y0 - m.cy), std::abs(y1 - m.cy));
      return std::hypot(nx, ny) <= m.r && std::hypot(fx, fy) >= m.r - kLineWidth;
    }
  }
  return false;
}

}  // namespace

eng::Image MakePitchLinesImage() {
  const int w = 2048, h = 1326;
  const float s = float(w) / kPitchLength;  // pixels per metre (the same across: 1326 / 68)
  const float sy = float(h) / kPitchWidth;
  Canvas cv(w, h, Color(1, 1, 1, 0));
  const Color white(1, 1, 1, 1);
  const float lw = kLineWidth;
  for (const Marking& m : Markings()) {
    switch (m.kind) {
      case Marking::kRect:
        cv.Rect(m.x0 * s, m.y0 * sy, m.x1 * s, m.y1 * sy, white);
        break;
      case Marking::kSpot:
        cv.Circle(m.cx * s, m.cy * sy, m.r * s, white);
        break;
      case Marking::kRing: {
        // The ring's distance field in metres, cut to its clip range, in pixels.
        const float rm = m.r - lw * 0.5f;
        cv.Shape((m.cx - m.r) * s, (m.cy - m.r) * sy, (m.cx + m.r) * s, (m.cy + m.r) * sy, white, [&](Vec2 p) {
          Vec2 q(p.x / s, p.y / sy);
          float ring = std::abs(glm::length(q - Vec2(m.cx, m.cy)) - rm) - lw * 0.5f;
          float clip = std::max(m.clipMinX - q.x, q.x - m.clipMaxX);
          return std::max(ring, clip) * s;
        });
        break;
      }
    }
  }
  return cv.Take();
}

std::vector<eng::Vec4> PitchPaintAreas(float cell, float margin) {
  cell = std::max(cell, 0.05f);
  const int nx = int(std::ceil(kPitchLength / cell)), ny = int(std::ceil(kPitchWidth / cell));
  const std::vector<Marking> marks = Markings();
  std::vector<char> paint(size_t(nx) * size_t(ny), 0);
  auto x0 = [&](int i) { return std::min(float(i) * cell, kPitchLength); };
  auto y0 = [&](int j) { return std::min(float(j) * cell, kPitchWidth); };
  // Each marking tests only the squares round its own bounds.
  for (const Marking& m : marks) {
    float bx0 = m.kind == Marking::kRect ? m.x0 : m.cx - m.r, bx1 = m.kind == Marking::kRect ? m.x1 : m.cx + m.r;
    float by0 = m.kind == Marking::kRect ? m.y0 : m.cy - m.r, by1 = m.kind == Marking::kRect ? m.y1 : m.cy + m.r;
    int i0 = std::max(0, int(std::floor((bx0 - margin) / cell)) - 1), i1 = std::min(nx, int(std::ceil((bx1 + margin) / cell)) + 1);
    int j0 = std::max(0, int(std::floor((by0 - margin) / cell)) - 1), j1 = std::min(ny, int(std::ceil((by1 + margin) / cell)) + 1);
    for (int j = j0; j < j1; ++j)
      for (int i = i0; i < i1; ++i) {
        char& p = paint[size_t(j) * size_t(nx) + size_t(i)];
        if (!p && PaintNear(m, x0(i), y0(j), x0(i + 1), y0(j + 1), margin)) p = 1;
      }
  }
  // Greedy rectangles: widest run along x first, then as many rows as share it.
  std::vector<eng::Vec4> out;
  auto at = [&](int i, int j) -> char& { return paint[size_t(j) * size_t(nx) + size_t(i)]; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (!at(i, j)) continue;
      int i1 = i;
      while (i1 < nx && at(i1, j)) ++i1;
      int j1 = j + 1;
      for (; j1 < ny; ++j1) {
        bool full = true;
        for (int k = i; k < i1 && full; ++k) full = at(k, j1);
        if (!full) break;
      }
      for (int jj = j; jj < j1; ++jj)
        for (int k = i; k < i1; ++k) at(k, jj) = 0;
      out.push_back({x0(i), y0(j), x0(i1), y0(j1)});
    }
  return out;
}

}  // namespace game
