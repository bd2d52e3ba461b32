#include "game/assets/MenuArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "game/assets/Canvas.h"

namespace game {

using art::Mix;
using eng::Color;
using eng::Vec2;

eng::Image MakeMenuBackdrop(int w, int h) {
  art::Canvas cv(w, h, Color::Black());
  const float horizon = 0.58f * float(h);
  // Night sky: deep blue at the top to a lit teal haze over the stands.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float t = float(y) / horizon;
      cv.Put(x, y, Mix(Color::Rgb8(6, 12, 38), Color::Rgb8(24, 70, 110), std::min(1.0f, t * t)));
    }
  // Floodlight glows, two on each side.
  const Vec2 lights[] = {{0.1f, 0.12f}, {0.27f, 0.08f}, {0.73f, 0.08f}, {0.9f, 0.12f}};
  for (Vec2 l : lights) {
    Vec2 c(l.x * float(w), l.y * float(h));
    // Only the square around the glow can be lit: a pixel further than its
    // radius along either axis is further than the radius.
    const float radius = 0.22f * float(w);
    const int x0 = std::max(0, int(std::floor(c.x - radius)) - 1), x1 = std::min(w, int(std::ceil(c.x + radius)) + 2);
    const int y0 = std::max(0, int(std::floor(c.y - radius)) - 1);
    const int y1 = std::min(int(horizon), int(std::ceil(c.y + radius)) + 2);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float d = std::hypot(float(x) - c.x, float(y) - c.y) / (0.22f * float(w));
        if (d < 1) cv.Blend(x, y, Color::Rgb8(200, 230, 255), 0.5f * (1 - d) * (1 - d));
      }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j)
        cv.Circle(c.x + float(j - 1.5f) * 0.012f * float(w), c.y + float(i) * 0.012f * float(w),
                  0.004f * float(w), Color::Rgb8(255, 255, 240));
  }
  // The stands: dark tiers with specks of crowd colour.
  for (int y = int(horizon * 0.72f); y < int(horizon); ++y)
    for (int x = 0; x < w; ++x) {
      float tier = std::fmod(float(y) / (0.02f * float(h)), 1.0f);
      Color base = Mix(Color::Rgb8(14, 20, 34), Color::Rgb8(30, 38, 56), tier);
      float n = art::Hash01(x / 2, y / 2, 77);
      if (n > 0.72f) base = Mix(base, n > 0.9f ? Color::Rgb8(220, 60, 60) : Color::Rgb8(230, 220, 200), 0.45f);
      cv.Put(x, y, base);
    }
  // The pitch in perspective: mown stripes that widen towards the viewer.
  for (int y = int(horizon); y < h; ++y) {
    float depth = (float(y) - horizon) / (float(h) - horizon);  // 0 at the horizon, 1 at the bottom
    for (int x = 0; x < w; ++x) {
      float u = (float(x) - 0.5f * float(w)) / (0.3f + depth) / float(w);
      bool light = int(std::floor(u * 9 + 100)) % 2 == 0;
      Color g = light ? Color::Rgb8(46, 140, 60) : Color::Rgb8(36, 118, 50);
      cv.Put(x, y, art::Shade(g, 0.55f + 0.45f * depth));
    }
  }
  // Centre circle and halfway line in perspective.
  float cy = horizon + 0.45f * (float(h) - horizon);
  cv.Line({0, cy}, {float(w), cy}, 0.004f * float(h), Color(1, 1, 1, 0.55f));
  for (int i = 0; i < 180; ++i) {
    float a0 = float(i) / 180.0f * 6.2832f, a1 = float(i + 1) / 180.0f * 6.2832f;
    Vec2 p0(0.5f * float(w) + std::cos(a0) * 0.16f * float(w), cy + std::sin(a0) * 0.07f * float(h));
    Vec2 p1(0.5f * float(w) + std::cos(a1) * 0.16f * float(w), cy + std::sin(a1) * 0.07f * float(h));
    cv.Line(p0, p1, 0.004f * float(h), Color(1, 1, 1, 0.55f));
  }
  // A vignette pulls the eye to the middle where the panels sit.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float dx = (float(x) / float(w) - 0.5f) * 1.6f, dy = (float(y) / float(h) - 0.5f) * 1.6f;
      float v = std::min(1.0f, dx * dx + dy * dy);
      cv.Blend(x, y, Color::Black(), 0.55f * v);
    }
  return cv.Take();
}

namespace {

// A rounded panel face: white, a lighter top edge, for tinting.
eng::Image MakeCard() {
  const int w = 256, h = 256;
  art::Canvas cv(w, h, Color(1, 1, 1, 0));
  cv.RoundRect(0, 0, float(w), float(h), 18, Color(1, 1, 1, 1));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = cv.At(x, y);
      if (c.a <= 0) continue;
      cv.Put(x, y, art::Shade(c, 1.0f - 0.18f * float(y) / float(h)));
    }
  cv.Shape(0, 0, float(w), 8, Color(1, 1, 1, 0.6f),
           [&](Vec2 p) { return std::max(art::SdBox(p, Vec2(w * 0.5f, 3), Vec2(w * 0.5f - 18, 3)), 0.0f) - 0.01f; });
  return cv.Take();
}

// A glossy button face: a rounded bar, light over its top half.
eng::Image MakeButton() {
  const int w = 256, h = 80;
  art::Canvas cv(w, h, Color(1, 1, 1, 0));
  cv.RoundRect(0, 0, float(w), float(h), 22, Color::Rgb8(150, 150, 150));
  cv.RoundRect(2, 2, float(w) - 2, float(h) - 5, 20, Color::White());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = cv.At(x, y);
      if (c.a <= 0) continue;
      float k = y < h / 2 ? 1.0f : 0.86f - 0.1f * float(y - h / 2) / float(h / 2);
      cv.Put(x, y, art::Shade(c, k));
    }
  return cv.Take();
}

eng::Image MakeLock() {
  const int s = 128;
  art::Canvas cv(s, s, Color(1, 1, 1, 0));
  cv.Ring(64, 50, 26, 7, Color::Rgb8(210, 210, 220));
  cv.RoundRect(26, 50, 102, 116, 10, Color::Rgb8(240, 190, 40));
  cv.Circle(64, 78, 9, Color::Rgb8(90, 60, 10));
  cv.Rect(60, 80, 68, 100, Color::Rgb8(90, 60, 10));
  return cv.Take();
}

eng::Image MakeCoin() {
  const int s = 96;
  art::Canvas cv(s, s, Color(1, 1, 1, 0));
  cv.Circle(48, 48, 44, Color::Rgb8(190, 130, 10));
  cv.Circle(48, 46, 40, Color::Rgb8(255, 200, 40));
  cv.Ring(48, 46, 30, 3, Color::Rgb8(220, 160, 20));
  cv.Rect(43, 26, 53, 66, Color::Rgb8(230, 170, 25));
  return cv.Take();
}

// A pitch from above, for the formation pictures (markers are drawn over it).
eng::Image MakeFormationPitch() {
  const int w = 384, h = 256;
  art::Canvas cv(w, h, Color::Rgb8(40, 130, 55));
  for (int i = 0; i < 8; ++i)
    if (i % 2) cv.Rect(float(i) * w / 8.0f, 0, float(i + 1) * w / 8.0f, float(h), Color::Rgb8(46, 142, 60));
  Color line(1, 1, 1, 0.85f);
  cv.Line({8, 8}, {float(w) - 8, 8}, 3, line);
  cv.Line({8, float(h) - 8}, {float(w) - 8, float(h) - 8}, 3, line);
  cv.Line({8, 8}, {8, float(h) - 8}, 3, line);
  cv.Line({float(w) - 8, 8}, {float(w) - 8, float(h) - 8}, 3, line);
  cv.Line({float(w) / 2, 8}, {float(w) / 2, float(h) - 8}, 3, line);
  cv.Ring(float(w) / 2, float(h) / 2, 34, 1.5f, line);
  cv.Line({8, 70}, {64, 70}, 3, line);
  cv.Line({64, 70}, {64, float(h) - 70}, 3, line);
  cv.Line({8, float(h) - 70}, {64, float(h) - 70}, 3, line);
  cv.Line({float(w) - 8, 70}, {float(w) - 64, 70}, 3, line);
  cv.Line({float(w) - 64, 70}, {float(w) - 64, float(h) - 70}, 3, line);
  cv.Line({float(w) - 8, float(h) - 70}, {float(w) - 64, float(h) - 70}, 3, line);
  return cv.Take();
}

}  // namespace

void RegisterMenuArt() {
  static bool done = false;
  if (done) return;
  done = true;
  // Each picture is painted from its own numbers alone, so any thread may paint it.
  constexpr auto kAnyThread = eng::Texture::Painter::AnyThread;
  eng::resources::RegisterTexture(kMenuBackdrop, [] { return MakeMenuBackdrop(); }, kAnyThread);
  eng::resources::RegisterTexture(kMenuCard, MakeCard, kAnyThread);
  eng::resources::RegisterTexture(kMenuButton, MakeButton, kAnyThread);
  eng::resources::RegisterTexture(kMenuLock, MakeLock, kAnyThread);
  eng::resources::RegisterTexture(kMenuCoin, MakeCoin, kAnyThread);
  eng::resources::RegisterTexture(kMenuPitch, MakeFormationPitch, kAnyThread);
}

}  // namespace game
