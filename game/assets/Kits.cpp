// Kit pictures: a shirt laid out for the figure's uvs (front and back panels
// side by side, sleeves below), its pattern painted in "around the body"
// coordinates so stripes and hoops meet at the side seams; plus the shirt
// numbers and the socks-and-boots strip.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/assets/Canvas.h"
#include "game/assets/Textures.h"

namespace game {

using art::Canvas;
using eng::Color;
using eng::Vec2;

namespace {

constexpr int kKitSize = 512;
constexpr int kPanelH = int(kKitSize * kKitPanelV);  // 384

// Pattern weight (0 = primary, 1 = secondary) on the torso: a runs round the
// body (0 at the wearer's right side, 0.25 front centre, 0.75 back centre),
// g down from the neck (0) to the hem (1); px, py are the pixel for shapes
// that are drawn per panel.
float TorsoPattern(KitPattern p, float a, float g, float px, float py) {
  auto frac = [](float v) { return v - std::floor(v); };
  switch (p) {
    case KitPattern::Plain: return 0;
    case KitPattern::Stripes: return float(int(std::floor((a - 0.25f) * 10 + 0.5f)) & 1);
    case KitPattern::Pinstripes: {
      float f = frac((a - 0.25f) * 28 + 0.5f);
      return std::abs(f - 0.5f) < 0.075f ? 1.0f : 0.0f;
    }
    case KitPattern::Hoops: return float(int(g * 6) & 1);
    case KitPattern::Halves: return (a < 0.25f || a >= 0.75f) ? 0.0f : 1.0f;
    case KitPattern::Sash: {
      bool front = px < kKitSize / 2;
      Vec2 p0 = front ? Vec2(40, -10) : Vec2(472, -10), p1 = front ? Vec2(232, 394) : Vec2(280, 394);
      float d = art::SdSegment(Vec2(px, py), p0, p1, 30);
      return std::clamp(0.5f - d, 0.0f, 1.0f);
    }
    case KitPattern::Chevron: {
      if (px >= kKitSize / 2) return 0;
      float d = std::min(art::SdSegment(Vec2(px, py), Vec2(-4, 40), Vec2(128, 190), 20),
                         art::SdSegment(Vec2(px, py), Vec2(128, 190), Vec2(260, 40), 20));
      return std::clamp(0.5f - d, 0.0f, 1.0f);
    }
    case KitPattern::Checks: return float((int(std::floor(a * 16)) + int(py / 32)) & 1);
    case KitPattern::ChestBand: return (g > 0.27f && g < 0.42f) ? 1.0f : 0.0f;
    case KitPattern::Gradient: return eng::SmoothStep(0, 1, (g - 0.15f) / 0.85f);
    case KitPattern::Zigzag: {
      float tri = std::abs(frac(a * 24) - 0.5f) * 2;
      return float(int((py + tri * 22) / 48) & 1);
    }
    case KitPattern::Stars: return 0;  // painted as shapes afterwards
    case KitPattern::Camo: {
      float n = art::Fbm(a * 8, py / 64.0f, 8, 2, 99);
      return n < 0.5f ? 0.0f : (n < 0.62f ? 1.0f : 2.0f);
    }
  }
  return 0;
}

// The same on a sleeve: s runs round the arm, g from the shoulder (0) to the cuff (1).
float SleevePattern(KitPattern p, bool rightSleeve, float s, float g, float py) {
  auto frac = [](float v) { return v - std::floor(v); };
  switch (p) {
    case KitPattern::Stripes: return float(int(std::floor(s * 4)) & 1);
    case KitPattern::Pinstripes: return std::abs(frac(s * 10) - 0.5f) < 0.075f ? 1.0f : 0.0f;
    case KitPattern::Hoops: return float(int(g * 2.2f) & 1);
    case KitPattern::Halves: return rightSleeve ? 0.0f : 1.0f;
    case KitPattern::Checks: return float((int(std::floor(s * 4)) + int(py / 32)) & 1);
    case KitPattern::Gradient: return 0.15f;
    case KitPattern::Zigzag: return float(int((g * 128 + std::abs(frac(s * 6) - 0.5f) * 44) / 48) & 1);
    case KitPattern::Camo: {
      float n = art::Fbm(s * 4, g * 2 + 11, 4, 2, 99);
      return n < 0.5f ? 0.0f : (n < 0.62f ? 1.0f : 2.0f);
    }
    default: return 0;
  }
}

Color PatternColour(const KitDesc& k, float w) {
  if (w > 1.5f) return art::Shade(k.primary, 0.62f);
  return art::Mix(k.primary, k.secondary, std::clamp(w, 0.0f, 1.0f));
}

float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

}  // namespace

eng::Image MakeKitImage(const KitDesc& kit) {
  Canvas cv(kKitSize, kKitSize, kit.primary);
  // Cloth: pattern plus a faint weave and a little shading towards the side seams.
  for (int y = 0; y < kKitSize; ++y)
    for (int x = 0; x < kKitSize; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float w, side;
      if (y < kPanelH) {
        float a = px / float(kKitSize), g = py / float(kPanelH);
        w = TorsoPattern(kit.pattern, a, g, px, py);
        float around = std::abs(std::sin(a * 2 * 3.14159265f));  // 1 at front and back centre
        side = 0.9f + 0.1f * around;
      } else {
        bool right = x < kKitSize / 2;
        float s = (px - (right ? 0.0f : 256.0f)) / 256.0f, g = (py - float(kPanelH)) / float(kKitSize - kPanelH);
        w = SleevePattern(kit.pattern, right, s, g, py);
        side = 0.95f;
      }
      float weave = 0.97f + 0.03f * art::Hash01(x, y, 5) + 0.02f * ((x + y) % 4 == 0 ? 1.0f : 0.0f);
      cv.Put(x, y, art::Shade(PatternColour(kit, w), side * weave));
    }
  if (kit.pattern == KitPattern::Stars) {
    for (int gy = 0; gy < kPanelH / 32; ++gy)
      for (int gx = 0; gx < kKitSize / 32; ++gx) {
        if (art::Hash01(gx, gy, 41) > 0.45f) continue;
        float cx = float(gx) * 32 + 6 + art::Hash01(gx, gy, 42) * 20, cy = float(gy) * 32 + 6 + art::Hash01(gx, gy, 43) * 20;
        cv.Star(cx, cy, 3 + art::Hash01(gx, gy, 44) * 6, 5, kit.secondary, art::Hash01(gx, gy, 45) * 72);
      }
  }
  const Color trim = kit.trim;
  // Collar: a band round the neck and a V at the front.
  cv.Rect(0, 0, kKitSize, 16, trim);
  cv.Line({96, 4}, {128, 54}, 12, trim);
  cv.Line({128, 54}, {160, 4}, 12, trim);
  Vec2 vneck[3] = {{102, 0}, {128, 44}, {154, 0}};
  cv.Polygon(vneck, 3, art::Shade(kit.primary, 0.55f));  // the inside of the shirt shows through the V
  // Side seams.
  for (float x : {0.0f, 256.0f, 512.0f}) cv.Rect(x - 5, 16, x + 5, kPanelH, trim);
  // Crest on the wearer's left chest and a small diamond mark on the right.
  {
    float cx = 172, cy = 100, s = 20;
    cv.Shape(cx - s, cy - s, cx + s, cy + s * 1.3f, trim, [&](Vec2 p) {
      float box = art::SdBox(p, Vec2(cx, cy - s * 0.2f), Vec2(s * 0.8f, s * 0.6f));
      Vec2 tri[3] = {{cx - s * 0.8f, cy + s * 0.3f}, {cx + s * 0.8f, cy + s * 0.3f}, {cx, cy + s * 1.2f}};
      return std::min(box, art::SdPolygon(p, tri, 3)) - 1.5f;
    });
    Color inner = Luma(trim) > 0.5f ? Color::Rgb8(30, 40, 90) : Color::White();
    cv.Star(cx, cy, s * 0.55f, 5, inner);
    Vec2 mark[4] = {{86, 84}, {98, 98}, {86, 112}, {74, 98}};
    cv.Polygon(mark, 4, trim);
  }
  // Cuffs.
  for (float x0 : {0.0f, 256.0f}) {
    cv.Rect(x0, kKitSize - 22, x0 + 256, kKitSize, trim);
    cv.Rect(x0, kKitSize - 30, x0 + 256, kKitSize - 26, trim);
  }
  return cv.Take();
}

eng::Image MakeNumberImage(int number) {
  Canvas cv(128, 128, Color(1, 1, 1, 0));
  if (number < 0 || number > 99) {
    eng::log::Warn("shirt number {} is outside 0..99; drawing 0", number);
    number = 0;
  }
  std::string text = std::to_string(number);
  float h = 96, wgt = 0.2f, width = Canvas::TextWidth(text, h, wgt);
  if (width > 112) {
    h *= 112 / width;
    width = 112;
  }
  cv.Text(text, 64 - width / 2, 64 - h / 2, h, Color::White(), wgt, 5, Color::Rgb8(16, 20, 36));
  return cv.Take();
}

eng::Image WithShirtNumber(const eng::Image& kit, int number) {
  if (kit.empty()) return kit;
  if (number < 0 || number > 99) {
    eng::log::Warn("shirt number {} is outside 0..99; drawing 0", number);
    number = 0;
  }
  Canvas cv(kit);
  float rx = kKitNumberRect[0] * float(kit.width), ry = kKitNumberRect[1] * float(kit.height);
  float rw = kKitNumberRect[2] * float(kit.width), rh = kKitNumberRect[3] * float(kit.height);
  // Light shirts get dark numbers, dark shirts white ones.
  float luma = 0;
  int samples = 0;
  for (int y = int(ry); y < int(ry + rh); y += 8)
    for (int x = int(rx); x < int(rx + rw); x += 8, ++samples) luma += Luma(kit.Get(x, y));
  luma /= float(std::max(samples, 1));
  Color fill = luma > 0.6f ? Color::Rgb8(20, 26, 60) : Color::White();
  Color edge = luma > 0.6f ? Color::White() : Color::Rgb8(16, 20, 36);
  std::string text = std::to_string(number);
  float h = rh * 0.9f, wgt = 0.2f, width = Canvas::TextWidth(text, h, wgt);
  if (width > rw) {
    h *= rw / width;
    width = rw;
  }
  cv.Text(text, rx + (rw - width) / 2, ry + (rh - h) / 2, h, fill, wgt, std::max(2.0f, h * 0.04f), edge);
  // Small on the front, under the collar.
  float fh = rh * 0.28f, fw = Canvas::TextWidth(text, fh, wgt);
  cv.Text(text, 0.25f * float(kit.width) - fw / 2, 0.3f * float(kit.height), fh, fill, wgt, 1.5f, edge);
  return cv.Take();
}

std::string NumberedKitPath(const std::string& kitPath, int number) {
  std::string path = kitPath + "/" + std::to_string(number);
  if (!eng::resources::HasTexture(path)) {
    // The plain kit is looked up here, on the caller's thread; painting the
    // numbered one only reads it, so a worker may do that.
    auto base = eng::resources::LoadTexture(kitPath);
    eng::resources::RegisterTexture(
        path, [base, number] { return WithShirtNumber(base->image(), number); }, eng::Texture::Painter::AnyThread);
  }
  return path;
}

}  // namespace game
