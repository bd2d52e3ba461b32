// Ball pictures: each pixel of the 2:1 picture is turned into its point on the
// ball (SphereUvDirection, the mapping MakeBall uses) and the pattern is
// decided on the sphere itself, so panels keep their shape all over the ball.
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "game/assets/Canvas.h"
#include "game/assets/Meshes.h"
#include "game/assets/Textures.h"

namespace game {

using art::Canvas;
using eng::Color;
using eng::Vec3;

namespace {

constexpr float kPhi = 1.6180339887f;

// The faces of a truncated icosahedron: 12 pentagons (the icosahedron's
// vertices) and 20 hexagons (the dodecahedron's), with their plane distances.
struct Panels {
  std::array<Vec3, 32> n;
  std::array<float, 32> dist;
};

const Panels& BallPanels() {
  static const Panels p = [] {
    Panels out{};
    int k = 0;
    for (float a : {-1.0f, 1.0f})
      for (float b : {-kPhi, kPhi}) {
        out.n[size_t(k++)] = glm::normalize(Vec3(0, a, b));
        out.n[size_t(k++)] = glm::normalize(Vec3(a, b, 0));
        out.n[size_t(k++)] = glm::normalize(Vec3(b, 0, a));
      }
    for (float x : {-1.0f, 1.0f})
      for (float y : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) out.n[size_t(k++)] = glm::normalize(Vec3(x, y, z));
    for (float a : {-1.0f, 1.0f})
      for (float b : {-1.0f, 1.0f}) {
        // The dodecahedron dual to the icosahedron above (its vertices are that solid's face centres).
        out.n[size_t(k++)] = glm::normalize(Vec3(0, a * kPhi, b / kPhi));
        out.n[size_t(k++)] = glm::normalize(Vec3(a / kPhi, 0, b * kPhi));
        out.n[size_t(k++)] = glm::normalize(Vec3(a * kPhi, b / kPhi, 0));
      }
    // Face distances of the solid with unit edge: pentagons sit slightly further out.
    for (int i = 0; i < 32; ++i) out.dist[size_t(i)] = i < 12 ? 2.3276f : 2.2672f;
    return out;
  }();
  return p;
}

// The panel a direction falls on and how far (in ray length) it is from the next panel: the seam.
struct PanelHit {
  int face;
  float seam;
};

PanelHit HitPanel(const Vec3& d) {
  const Panels& p = BallPanels();
  float best = 1e9f, second = 1e9f;
  int face = 0;
  for (int i = 0; i < 32; ++i) {
    float c = glm::dot(d, p.n[size_t(i)]);
    if (c <= 0) continue;
    float t = p.dist[size_t(i)] / c;
    if (t < best) {
      second = best;
      best = t;
      face = i;
    } else if (t < second) {
      second = t;
    }
  }
  return {face, second - best};
}

Color Lerp(Color a, Color b, float t) { return art::Mix(a, b, std::clamp(t, 0.0f, 1.0f)); }

Color BallColour(int look, const Vec3& d) {
  const Color white = Color::Rgb8(246, 246, 244), black = Color::Rgb8(24, 24, 28);
  const Color seamCol = Color::Rgb8(120, 120, 124);
  // Only the looks that use the panels or the latitude and longitude work them out.
  const bool panelled = look != 2 && look != 3 && look != 4 && look != 7;
  const PanelHit h = panelled ? HitPanel(d) : PanelHit{0, 0};
  const bool pent = h.face < 12;
  const float seam = std::clamp((h.seam - 0.004f) / 0.01f, 0.0f, 1.0f);  // 0 on the stitching, 1 inside
  const bool mapped = look == 3 || look == 7 || look == 8;
  const float lat = mapped ? std::asin(std::clamp(d.y, -1.0f, 1.0f)) : 0.0f;
  const float lon = mapped ? std::atan2(d.z, d.x) : 0.0f;
  switch (look) {
    case 0:  // classic: black pentagons, white hexagons
      return Lerp(seamCol, pent ? black : white, seam);
    case 1: {  // orbit: white with blue rings round the pentagons and gold centres
      const Panels& p = BallPanels();
      float ang = std::acos(std::clamp(glm::dot(d, p.n[size_t(h.face < 12 ? h.face : 0)]), -1.0f, 1.0f));
      Color c = white;
      if (pent) {
        if (ang < 0.12f) c = Color::Rgb8(240, 190, 40);
        else if (ang < 0.28f) c = Color::Rgb8(20, 70, 200);
      }
      return Lerp(Color::Rgb8(180, 180, 190), c, seam);
    }
    case 2: {  // six panels like a cube, dark swooshes along the panel edges
      Vec3 a = glm::abs(d);
      int axis = a.x > a.y ? (a.x > a.z ? 0 : 2) : (a.y > a.z ? 1 : 2);
      float m = axis == 0 ? a.x : (axis == 1 ? a.y : a.z);
      float other = axis == 0 ? std::max(a.y, a.z) : (axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y));
      float edge = m - other;
      Color c = edge < 0.02f ? Color::Rgb8(40, 40, 50)
                             : (edge < 0.12f ? (axis == 1 ? Color::Rgb8(230, 30, 40) : Color::Rgb8(20, 60, 180))
                                             : white);
      return c;
    }
    case 3: {  // beach ball: six gores in rainbow colours, white caps
      if (std::abs(d.y) > 0.93f) return white;
      const Color gores[6] = {Color::Rgb8(230, 40, 40), Color::Rgb8(250, 200, 20), Color::Rgb8(40, 170, 70),
                              Color::Rgb8(30, 110, 220), Color::Rgb8(250, 130, 20), Color::Rgb8(150, 60, 190)};
      int g = int(std::floor((lon + 3.14159265f) / (2 * 3.14159265f) * 6)) % 6;
      return gores[g];
    }
    case 4: {  // octants: yellow and black triangles
      bool odd = (d.x > 0) ^ (d.y > 0) ^ (d.z > 0);
      float line = std::min({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
      if (line < 0.02f) return black;
      return odd ? black : Color::Rgb8(255, 214, 0);
    }
    case 5:  // winter: orange with navy pentagons
      return Lerp(Color::Rgb8(90, 50, 20), pent ? Color::Rgb8(20, 30, 80) : Color::Rgb8(255, 120, 20), seam);
    case 6:  // gold: gold hexagons, black pentagons with gold stitching
      return Lerp(Color::Rgb8(250, 220, 120), pent ? black : Color::Rgb8(214, 170, 60), seam);
    case 7: {  // swirl: red and white spiral bands
      float s = std::sin(lon * 3 + lat * 6);
      return s > 0 ? Color::Rgb8(220, 30, 40) : white;
    }
    case 8: {  // neon: navy with green curves
      float s = std::abs(std::sin(lon * 3) * std::cos(lat) * 1.4f - std::sin(lat * 2));
      Color c = s < 0.12f ? Color::Rgb8(60, 255, 120) : Color::Rgb8(14, 20, 60);
      return Lerp(Color::Rgb8(40, 200, 100), c, 0.3f + 0.7f * seam);
    }
    case 9: {  // patchwork: every panel its own pastel
      const Color pastel[5] = {Color::Rgb8(250, 170, 180), Color::Rgb8(160, 210, 250), Color::Rgb8(250, 230, 140),
                               Color::Rgb8(170, 230, 170), Color::Rgb8(210, 180, 240)};
      Color c = pent ? Color::Rgb8(60, 60, 80) : pastel[h.face % 5];
      return Lerp(white, c, seam);
    }
  }
  return white;
}

}  // namespace

eng::Image MakeBallImage(int look) {
  if (look < 0 || look >= kBallLooks) {
    eng::log::Warn("ball look {} is outside 0..{}; using 0", look, kBallLooks - 1);
    look = 0;
  }
  const int w = 512, h = 256;
  Canvas cv(w, h, Color::White());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Average two samples across the pixel in u: near the poles a pixel spans a lot of ball.
      Color acc(0, 0, 0, 0);
      for (int s = 0; s < 2; ++s) {
        Vec3 d = SphereUvDirection({(float(x) + 0.25f + 0.5f * float(s)) / float(w), (float(y) + 0.5f) / float(h)});
        Color c = BallColour(look, d);
        acc = {acc.r + c.r * 0.5f, acc.g + c.g * 0.5f, acc.b + c.b * 0.5f, 1};
      }
      float grain = 0.97f + 0.03f * art::Hash01(x, y, 77);
      cv.Put(x, y, art::Shade(acc, grain));
    }
  return cv.Take();
}

}  // namespace game
