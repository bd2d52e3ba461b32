// The flag painter: bands, then each mark of the team's FlagDesc (Teams.h) in
// order. Flags are 256 x 160; marks are placed in fractions of the flag so the
// same description paints at any size.
#include <cmath>

#include "engine/core/Log.h"
#include "game/assets/Canvas.h"
#include "game/assets/Textures.h"

namespace game {

using art::Canvas;
using art::SdBox;
using art::SdCircle;
using art::SdSegment;
using eng::Color;
using eng::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

// Canvas y grows downwards, so a positive angle turns clockwise on screen: (1, 0) turned by 90
// becomes (0, 1), which points down.
Vec2 Rot(Vec2 v, float deg) {
  float a = deg * eng::kDeg2Rad, c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void PaintBands(Canvas& cv, const FlagDesc& f) {
  // At least one band and a palette of 1 to 5 are forced here, because the palette size is a
  // divisor in the colour lookup below and zero would break it.
  int n = std::max<int>(f.bands, 1), palette = std::clamp<int>(f.palette, 1, 5);
  float total = 0, weights[16];
  // Both loops stop at 16, the size of weights. The total sums the same bands that get painted, so
  // they still fill the flag when more are asked for.
  for (int i = 0; i < n && i < 16; ++i) {
    // Weights are read for flags of up to five bands; beyond that, or where a weight is zero, the
    // band counts as 1. Weights 1, 2, 1 on a height of 160 put the edges at 40, 120 and 160.
    weights[i] = (n <= 5 && f.weights[size_t(i)] > 0) ? float(f.weights[size_t(i)]) : 1.0f;
    total += weights[i];
  }
  float extent = f.vertical ? float(cv.width()) : float(cv.height());
  float at = 0;
  for (int i = 0; i < n && i < 16; ++i) {
    // The running edge stays unrounded, and a band starts from the same value its neighbour ended
    // on, so rounding neither adds up nor leaves gaps. Thirteen equal bands on 160 rows have edges
    // at 0, 12, 25, 37, 49 and so on.
    float next = at + weights[i] / total * extent;
    // Colours repeat through the palette: with two colours and 13 bands, the even ones take colour
    // 0 and the odd ones colour 1.
    Color c = f.colours[size_t(i % palette)];
    // Bands tile exactly: pixel rows and columns are assigned, not blended.
    int a0 = int(std::lround(at)), a1 = int(std::lround(next));
    if (f.vertical)
      cv.image().FillRect(a0, 0, a1 - a0, cv.height(), c);
    else
      cv.image().FillRect(0, a0, cv.width(), a1 - a0, c);
    at = next;
  }
}

// Five-pointed stars get the slim inner radius of 0.382; other counts get 0.45, which keeps their
// tips from growing too thin.
void StarAt(Canvas& cv, Vec2 c, float r, Color col, int points = 5, float rot = 0) {
  cv.Star(c.x, c.y, r, points, col, rot, points == 5 ? 0.382f : 0.45f);
}

// Paints back to front: blue field, white saltire, red saltire, white cross, red cross. The order
// matters, since each upright cross must cover the saltires where they meet. Widths are in
// thirtieths of the height, so the design scales with its box.
void UnionJack(Canvas& cv, Vec2 o, Vec2 size, Color white, Color red, Color blue) {
  Vec2 half = size * 0.5f, mid = o + half;
  float hh = size.y;
  // Taking the max with this distance cuts a shape to the flag's box. Without it the ends of the
  // diagonals would spill out when the flag fills just a corner of a larger one.
  auto clip = [&](Vec2 p) { return SdBox(p, mid, half); };
  cv.Rect(o.x, o.y, o.x + size.x, o.y + size.y, blue);
  Vec2 a = o, b = o + size, c(o.x + size.x, o.y), d(o.x, o.y + size.y);
  auto saltire = [&](float hw) {
    // hw is captured by value because it is a parameter that is gone once saltire returns; the
    // corner points are locals of UnionJack and outlive the call.
    return [&, hw](Vec2 p) { return std::max(std::min(SdSegment(p, a, b, hw), SdSegment(p, c, d, hw)), clip(p)); };
  };
  cv.Shape(o.x, o.y, b.x, b.y, white, saltire(hh * 3 / 30));
  // The red saltire is counterchanged: on each arm it runs beside the centre
  // line, on the side that makes the pinwheel (broad white above in the upper hoist).
  Vec2 d1 = glm::normalize(Vec2(half.x, half.y)), d2 = glm::normalize(Vec2(half.x, -half.y));
  float w = hh * 2 / 30;
  cv.Shape(o.x, o.y, b.x, b.y, red, [&](Vec2 p) {
    Vec2 q = p - mid;
    // s is the signed distance across the diagonal and t the position along it. Flipping the sign
    // of s at the centre moves the red to the other side of the line. The result is negative for u
    // between 0 and w: at height 160 the red is about 10.7 pixels wide inside white that reaches
    // 16 to either side, leaving about 5.3 of white beyond the red.
    auto band = [&](Vec2 d) {
      float s = d.x * q.y - d.y * q.x, t = glm::dot(q, d);
      float u = s * (t >= 0 ? -1.0f : 1.0f);
      return std::max(-u, u - w);
    };
    return std::max(std::min(band(d1), band(d2)), clip(p));
  });
  // No clip is needed here, as the two boxes end exactly at the flag's edges. The half widths of
  // 5/30 and 3/30 leave a white border of 2/30 of the height beside the red.
  auto cross = [&](float hw) {
    return [&, hw](Vec2 p) {
      return std::min(SdBox(p, mid, Vec2(half.x, hw)), SdBox(p, mid, Vec2(hw, half.y)));
    };
  };
  cv.Shape(o.x, o.y, b.x, b.y, white, cross(hh * 5 / 30));
  cv.Shape(o.x, o.y, b.x, b.y, red, cross(hh * 3 / 30));
}

void Sun(Canvas& cv, Vec2 c, float r, Color gold, Color outline) {
  cv.Star(c.x, c.y, r, 16, gold, 0, 0.55f);
  // Sixteen tips stand 22.5 degrees apart, so turning the shorter star by half of that puts its
  // tips between the long ones. The disc drawn next covers the inner corners of this star, which
  // lie at about 0.45 r.
  cv.Star(c.x, c.y, r * 0.82f, 16, gold, 11.25f, 0.55f);
  cv.Circle(c.x, c.y, r * 0.5f, gold);
  // The lower limit on the half width keeps the outline visible on very small suns.
  cv.Ring(c.x, c.y, r * 0.5f, std::max(0.6f, r * 0.035f), outline);
  // A face, as on the sun of May.
  cv.Circle(c.x - r * 0.18f, c.y - r * 0.1f, r * 0.06f, outline);
  cv.Circle(c.x + r * 0.18f, c.y - r * 0.1f, r * 0.06f, outline);
  cv.Line({c.x, c.y - r * 0.05f}, {c.x, c.y + r * 0.12f}, r * 0.05f, outline);
  // The mouth is a thin ring of radius 0.2 r, cut by a half plane so that just the part lower than
  // 0.15 r below the centre remains.
  cv.Shape(c.x - r * 0.25f, c.y, c.x + r * 0.25f, c.y + r * 0.35f, outline, [&](Vec2 p) {
    float ring = std::abs(glm::length(p - Vec2(c.x, c.y + r * 0.05f)) - r * 0.2f) - r * 0.03f;
    return std::max(ring, c.y + r * 0.15f - p.y);
  });
}

void Globe(Canvas& cv, Vec2 c, float r, Color blue, Color white) {
  cv.Circle(c.x, c.y, r, blue);
  // The band is a piece of a much larger ring. Its centre lies about 2.33 r away from the globe's,
  // the same as R, so the band runs through the middle of the globe; changing one of these numbers
  // alone shifts it.
  Vec2 centre(c.x + 0.6f * r, c.y + 2.25f * r);
  float R = 2.33f * r, hw = 0.1f * r;
  cv.Shape(c.x - r, c.y - r, c.x + r, c.y + r, white, [&](Vec2 p) {
    return std::max(std::abs(glm::length(p - centre) - R) - hw, SdCircle(p, c, r - 0.5f));
  });
  // The stars of the southern sky below the band, one above it.
  const float stars[][3] = {{-0.45f, 0.35f, 0.07f}, {-0.2f, 0.5f, 0.06f},  {0.05f, 0.62f, 0.07f},
                            {0.3f, 0.45f, 0.06f},   {0.5f, 0.3f, 0.05f},   {-0.1f, 0.3f, 0.05f},
                            {0.15f, 0.25f, 0.045f}, {-0.55f, 0.55f, 0.05f}, {0.62f, 0.6f, 0.045f},
                            {-0.3f, 0.75f, 0.045f}, {0.3f, -0.45f, 0.07f}};
  // The table holds offsets and sizes in globe radii, so the pattern scales with r.
  for (auto& s : stars) StarAt(cv, c + Vec2(s[0], s[1]) * r, s[2] * r * 1.4f, white);
}

void ChequyShield(Canvas& cv, Vec2 c, float hh, Color red, Color white, Color crown) {
  // The shield is five squares wide and 5.6 squares tall, with everything else derived from sq.
  // Its outline is a box joined to a circle as wide as the box, which rounds the foot.
  float sw = hh * 1.25f, sq = sw / 5;
  float yt = c.y - hh * 0.62f, x0 = c.x - sw / 2;
  float yb = yt + sq * 5 + sq * 0.6f;
  auto shield = [&](Vec2 p) {
    float box = SdBox(p, Vec2(c.x, (yt + yb - sw * 0.5f) * 0.5f), Vec2(sw / 2, (yb - sw * 0.5f - yt) * 0.5f));
    float round = SdCircle(p, Vec2(c.x, yb - sw * 0.5f), sw * 0.5f);
    return std::min(box, round);
  };
  // The red shape goes first, 1.5 pixels larger than the shield: it serves both as the rim and as
  // the red squares that the white pass leaves open.
  cv.Shape(x0 - 2, yt - 2, x0 + sw + 2, yb + 2, red, [&](Vec2 p) { return shield(p) - 1.5f; });
  cv.Shape(x0, yt, x0 + sw, yb, white, [&](Vec2 p) {
    // floor is used rather than a plain cast because Shape also visits pixels just left of and
    // above the box; a cast would round those towards zero and put them in the first square.
    int col = int(std::floor((p.x - x0) / sq)), row = int(std::floor((p.y - yt) / sq));
    // A distance of 1 gives no coverage, so Shape skips the pixel. The sum is even for the first
    // square, which makes the upper left corner red.
    if (((col + row) & 1) == 0) return 1.0f;  // red squares stay red
    return shield(p);
  });
  // The crown of five small shields on an arc over the top.
  Color light = art::Mix(crown, Color::White(), 0.45f);
  for (int i = 0; i < 5; ++i) {
    // t runs from -1 to 1 in steps of 0.5. The term 1 - t * t lifts the middle shield by 0.35 of a
    // square, its neighbours by about 0.26 and the end ones not at all.
    float t = (float(i) - 2) / 2;
    float cx = c.x + t * sw * 0.42f, cy = yt - sq * 0.75f - (1 - t * t) * sq * 0.35f;
    cv.RoundRect(cx - sq * 0.45f, cy - sq * 0.55f, cx + sq * 0.45f, cy + sq * 0.6f, sq * 0.25f,
                 (i % 2) ? light : crown);
  }
}

void Arms(Canvas& cv, Vec2 c, float r, Color red, Color gold, Color silver) {
  float sw = r * 1.15f, sh = r * 1.45f;
  float x0 = c.x - sw / 2, y0 = c.y - sh * 0.4f;
  // Pillars either side, with red bands.
  for (float s : {-1.0f, 1.0f}) {
    float px = c.x + s * sw * 0.95f;
    cv.Rect(px - r * 0.12f, y0 + r * 0.1f, px + r * 0.12f, y0 + sh * 0.95f, silver);
    cv.Rect(px - r * 0.2f, y0 + r * 0.02f, px + r * 0.2f, y0 + r * 0.14f, gold);
    cv.Rect(px - r * 0.2f, y0 + sh * 0.93f, px + r * 0.2f, y0 + sh * 1.03f, gold);
    cv.Rect(px - r * 0.22f, y0 + sh * 0.45f, px + r * 0.22f, y0 + sh * 0.55f, red);
  }
  auto shield = [&](Vec2 p) {
    float box = SdBox(p, Vec2(c.x, y0 + (sh - sw * 0.5f) * 0.5f), Vec2(sw / 2, (sh - sw * 0.5f) * 0.5f));
    return std::min(box, SdCircle(p, Vec2(c.x, y0 + sh - sw * 0.5f), sw * 0.5f));
  };
  Color outline = Color::Rgb8(110, 80, 20);
  // A copy one pixel larger goes under the quarters, so a dark rim stays visible around them.
  cv.Shape(x0 - 2, y0 - 2, x0 + sw + 2, y0 + sh + 2, outline, [&](Vec2 p) { return shield(p) - 1.0f; });
  Color q[4] = {red, Color::Rgb8(235, 235, 235), gold, red};
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row, so q lists upper left, upper right, lower left,
    // lower right. The quarters meet at 0.42 of the shield's height, where the small blue oval is
    // later centred.
    float qx = x0 + (i % 2) * sw / 2, qy = y0 + (i / 2) * sh * 0.42f;
    // The lower quarters are made far taller than needed; the max with the shield's distance trims
    // them to its rounded foot.
    float qh = (i / 2) ? sh : sh * 0.42f;
    cv.Shape(qx, qy, qx + sw / 2, qy + qh, q[i], [&](Vec2 p) {
      return std::max(shield(p), SdBox(p, Vec2(qx + sw / 4, qy + qh / 2), Vec2(sw / 4, qh / 2)));
    });
  }
  // Castle, lion, pales and chains, much simplified.
  cv.Rect(x0 + sw * 0.12f, y0 + sh * 0.12f, x0 + sw * 0.38f, y0 + sh * 0.34f, gold);
  cv.Circle(x0 + sw * 0.75f, y0 + sh * 0.22f, sw * 0.11f, Color::Rgb8(120, 40, 120));
  for (int i = 0; i < 3; ++i)
    cv.Rect(x0 + sw * (0.1f + 0.13f * i), y0 + sh * 0.45f, x0 + sw * (0.16f + 0.13f * i), y0 + sh * 0.85f, red);
  cv.Ring(x0 + sw * 0.75f, y0 + sh * 0.62f, sw * 0.12f, 0.7f, gold);
  cv.Ellipse(c.x, y0 + sh * 0.42f, sw * 0.1f, sw * 0.12f, Color::Rgb8(30, 60, 170));
  // Crown: a gold band with arches over a red cap, outlined so it shows on the gold band.
  float cb = y0 - r * 0.04f, ct = y0 - r * 0.42f;
  // The crown's parts are painted in the outline colour first and then again slightly smaller in
  // their own, so the order of these calls makes the rim.
  cv.Ellipse(c.x, cb - r * 0.2f, sw * 0.42f, r * 0.2f, outline);
  cv.Ellipse(c.x, cb - r * 0.2f, sw * 0.38f, r * 0.17f, red);
  for (float ax : {-0.3f, 0.0f, 0.3f}) cv.Line({c.x + ax * sw, cb}, {c.x + ax * sw * 0.4f, ct + r * 0.06f}, r * 0.05f, outline);
  cv.RoundRect(c.x - sw * 0.48f, cb - r * 0.1f, c.x + sw * 0.48f, cb + r * 0.02f, r * 0.03f, outline);
  cv.RoundRect(c.x - sw * 0.45f, cb - r * 0.08f, c.x + sw * 0.45f, cb, r * 0.02f, gold);
  cv.Circle(c.x, ct, r * 0.06f, outline);
  cv.Line({c.x, ct - r * 0.02f}, {c.x, ct - r * 0.14f}, r * 0.03f, outline);
  cv.Line({c.x - r * 0.05f, ct - r * 0.09f}, {c.x + r * 0.05f, ct - r * 0.09f}, r * 0.03f, outline);
}

void Eagle(Canvas& cv, Vec2 c, float r, Color brown, Color green) {
  // Turns a position in units of r into pixels, with negative x towards the hoist and negative y
  // upwards.
  auto P = [&](float x, float y) { return c + Vec2(x, y) * r; };
  // Wreath: oak and laurel leaves along the lower arc, tied with a ribbon.
  for (int i = 0; i <= 12; ++i) {
    // With y pointing down, 20 to 160 degrees sweeps the lower arc. The 13 leaves include one at i
    // = 6, which is 90 degrees, straight below the centre.
    float a = (20.0f + 140.0f * float(i) / 12.0f) * eng::kDeg2Rad;
    Vec2 at = c + Vec2(std::cos(a), std::sin(a)) * (r * 0.78f);
    Vec2 tangent(-std::sin(a), std::cos(a));
    cv.Shape(at.x - r * 0.12f, at.y - r * 0.12f, at.x + r * 0.12f, at.y + r * 0.12f, green, [&](Vec2 p) {
      Vec2 q = p - at;
      // Projects the pixel onto the leaf's own axes, so an upright ellipse can be measured and the
      // leaf still lies along the arc.
      Vec2 l(glm::dot(q, tangent), glm::dot(q, Vec2(-tangent.y, tangent.x)));
      return art::SdEllipse(l, Vec2(0), Vec2(r * 0.1f, r * 0.05f));
    });
  }
  cv.Ellipse(c.x, c.y + r * 0.8f, r * 0.14f, r * 0.05f, Color::Rgb8(200, 30, 40));
  // The stone in the lake and the cactus.
  cv.Ellipse(c.x, c.y + r * 0.6f, r * 0.34f, r * 0.09f, Color::Rgb8(40, 120, 170));
  cv.Ellipse(c.x, c.y + r * 0.4f, r * 0.11f, r * 0.2f, green);
  cv.Ellipse(c.x - r * 0.2f, c.y + r * 0.36f, r * 0.09f, r * 0.13f, green);
  cv.Ellipse(c.x + r * 0.2f, c.y + r * 0.34f, r * 0.09f, r * 0.13f, green);
  // The eagle in profile facing the hoist, wings raised, the snake in its beak.
  Color dark = art::Shade(brown, 0.75f);
  // Wing and tail are painted before the body, which then covers their inner ends. The legs come
  // last and lie over it.
  Vec2 wing[] = {P(0.02f, -0.12f), P(-0.12f, -0.55f), P(-0.02f, -0.62f), P(0.02f, -0.8f), P(0.14f, -0.7f),
                 P(0.22f, -0.85f), P(0.3f, -0.68f),  P(0.42f, -0.74f), P(0.44f, -0.5f), P(0.3f, -0.12f)};
  cv.Polygon(wing, 10, dark);
  Vec2 tail[] = {P(0.2f, 0.05f), P(0.48f, 0.2f), P(0.5f, 0.32f), P(0.3f, 0.28f), P(0.1f, 0.15f)};
  cv.Polygon(tail, 5, dark);
  cv.Ellipse(c.x + r * 0.08f, c.y - r * 0.02f, r * 0.22f, r * 0.17f, brown);
  Vec2 neck[] = {P(-0.1f, -0.1f), P(-0.2f, -0.32f), P(-0.08f, -0.36f), P(0.06f, -0.1f)};
  cv.Polygon(neck, 4, brown);
  cv.Circle(c.x - r * 0.16f, c.y - r * 0.36f, r * 0.08f, brown);
  Vec2 beak[] = {P(-0.22f, -0.4f), P(-0.34f, -0.34f), P(-0.22f, -0.31f)};
  cv.Polygon(beak, 3, Color::Rgb8(215, 160, 40));
  Color snake = Color::Rgb8(70, 150, 70);
  Vec2 sn[] = {P(-0.3f, -0.34f), P(-0.36f, -0.2f), P(-0.28f, -0.1f), P(-0.36f, 0.02f), P(-0.3f, 0.12f)};
  for (int i = 0; i + 1 < 5; ++i) cv.Line(sn[i], sn[i + 1], r * 0.045f, snake);
  cv.Line(P(0.0f, 0.1f), P(-0.04f, 0.22f), r * 0.06f, dark);
  cv.Line(P(0.16f, 0.1f), P(0.18f, 0.22f), r * 0.06f, dark);
}

void Condor(Canvas& cv, Vec2 c, float r, Color sky, Color gold, Color bird) {
  // Flags behind the oval.
  for (float s : {-1.0f, 1.0f}) {
    Color fc[3] = {Color::Rgb8(255, 221, 0), Color::Rgb8(3, 78, 162), Color::Rgb8(237, 28, 36)};
    for (int i = 0; i < 3; ++i) {
      // s mirrors the stripes to the other side. Neighbours are 0.1 r apart horizontally, the same
      // as the line width, and since the lines slant they overlap slightly instead of leaving
      // gaps.
      Vec2 a = c + Vec2(s * (0.45f + 0.1f * float(i)), 0.55f) * r, b = c + Vec2(s * (0.75f + 0.1f * float(i)), -0.45f) * r;
      cv.Line(a, b, r * 0.1f, fc[i]);
    }
  }
  // The sky oval is 0.08 r smaller in both radii, which leaves this gold one showing as a rim.
  cv.Ellipse(c.x, c.y, r * 0.52f, r * 0.68f, gold);
  cv.Ellipse(c.x, c.y, r * 0.44f, r * 0.6f, sky);
  // The ground is the sky oval cut by a half plane, keeping what lies lower than 0.12 r below the
  // centre.
  cv.Shape(c.x - r * 0.44f, c.y, c.x + r * 0.44f, c.y + r * 0.6f, Color::Rgb8(60, 150, 70), [&](Vec2 p) {
    return std::max(art::SdEllipse(p, c, Vec2(r * 0.44f, r * 0.6f)), c.y + r * 0.12f - p.y);
  });
  cv.Circle(c.x, c.y - r * 0.3f, r * 0.12f, Color::Rgb8(255, 200, 0));
  cv.Rect(c.x - r * 0.25f, c.y + r * 0.1f, c.x + r * 0.25f, c.y + r * 0.16f, Color::Rgb8(240, 240, 240));
  // The condor, wings spread over the oval.
  Vec2 wings[] = {c + Vec2(-0.85f, -0.75f) * r, c + Vec2(-0.2f, -0.6f) * r, c + Vec2(0, -0.72f) * r,
                  c + Vec2(0.2f, -0.6f) * r,   c + Vec2(0.85f, -0.75f) * r, c + Vec2(0.3f, -0.85f) * r,
                  c + Vec2(0, -0.98f) * r,     c + Vec2(-0.3f, -0.85f) * r};
  // The points run along the lower edge from left to right and back along the upper one, so their
  // order must be kept for the outline not to cross itself.
  cv.Polygon(wings, 8, bird);
  cv.Circle(c.x, c.y - r * 0.98f, r * 0.1f, bird);
}

void Armillary(Canvas& cv, Vec2 c, float r, Color gold, Color red, Color blue) {
  float t = std::max(1.0f, r * 0.07f);
  cv.Ring(c.x, c.y, r, t, gold);
  // Turning the pixel by -rot makes the ellipse appear turned by rot, and the absolute distance
  // makes a ring of it. The box reaches r + t each way, enough for any angle while the radii do
  // not exceed r.
  auto ellipseRing = [&](Vec2 centre, Vec2 radii, float rot) {
    cv.Shape(centre.x - r - t, centre.y - r - t, centre.x + r + t, centre.y + r + t, gold, [&](Vec2 p) {
      Vec2 q = Rot(p - centre, -rot);
      return std::abs(art::SdEllipse(q, Vec2(0), radii)) - t * 0.7f;
    });
  };
  ellipseRing(c, Vec2(r, r * 0.3f), 0);
  ellipseRing(c, Vec2(r, r * 0.28f), 28);
  cv.Rect(c.x - t * 0.6f, c.y - r, c.x + t * 0.6f, c.y + r, gold);
  // Shield: red border with castles, white field with five blue shields.
  float sw = r * 0.95f, sh = r * 1.1f, x0 = c.x - sw / 2, y0 = c.y - sh / 2;
  auto shield = [&](Vec2 p, float inset) {
    float box = SdBox(p, Vec2(c.x, y0 + (sh - sw * 0.5f) * 0.5f), Vec2(sw / 2, (sh - sw * 0.5f) * 0.5f));
    // Adding to a signed distance shrinks the shape: the white field, drawn with an inset of 0.16
    // sw, leaves a red border of that width.
    return std::min(box, SdCircle(p, Vec2(c.x, y0 + sh - sw * 0.5f), sw * 0.5f)) + inset;
  };
  cv.Shape(x0, y0, x0 + sw, y0 + sh, red, [&](Vec2 p) { return shield(p, 0); });
  cv.Shape(x0, y0, x0 + sw, y0 + sh, Color::White(), [&](Vec2 p) { return shield(p, sw * 0.16f); });
  // Here y offsets are in half shield heights, while the blue shields below use full heights; x
  // offsets are in shield widths for both.
  for (auto o : {Vec2(-0.26f, -0.4f), Vec2(0.26f, -0.4f), Vec2(-0.32f, 0.15f), Vec2(0.32f, 0.15f),
                 Vec2(-0.2f, 0.62f), Vec2(0.2f, 0.62f), Vec2(0, -0.5f)})
    cv.Rect(c.x + o.x * sw - sw * 0.05f, c.y + o.y * sh * 0.5f - sw * 0.05f, c.x + o.x * sw + sw * 0.05f,
            c.y + o.y * sh * 0.5f + sw * 0.05f, gold);
  for (auto o : {Vec2(0, -0.22f), Vec2(-0.17f, 0), Vec2(0, 0), Vec2(0.17f, 0), Vec2(0, 0.22f)})
    cv.RoundRect(c.x + o.x * sw - sw * 0.06f, c.y + o.y * sh - sw * 0.08f, c.x + o.x * sw + sw * 0.06f,
                 c.y + o.y * sh + sw * 0.08f, sw * 0.03f, blue);
}

void Tulip(Canvas& cv, Vec2 c, float r, Color red) {
  // Two pairs of crescents round a central blade.
  auto crescent = [&](float side, float rad, float thick) {
    Vec2 centre = c + Vec2(side * 0.1f * r, 0);
    cv.Shape(c.x - r, c.y - r, c.x + r, c.y + r, red, [&, side, rad, thick](Vec2 p) {
      float ring = std::abs(glm::length(p - centre) - rad) - thick;
      Vec2 q = p - centre;
      // Positive while the point is on the given side and |q.y| stays below about 2.2 times its
      // sideways distance. That ends the arc some 66 degrees above and below the horizontal.
      float keep = side * q.x - std::abs(q.y) * 0.45f;  // the outer side only, open at top and bottom
      return std::max(ring, -keep);
    });
  };
  for (float s : {-1.0f, 1.0f}) {
    crescent(s, r * 0.78f, r * 0.07f);
    crescent(s, r * 0.5f, r * 0.06f);
  }
  Vec2 blade[] = {c + Vec2(0, -0.9f) * r, c + Vec2(0.09f, -0.55f) * r, c + Vec2(0.06f, 0.7f) * r,
                  c + Vec2(0, 0.8f) * r, c + Vec2(-0.06f, 0.7f) * r, c + Vec2(-0.09f, -0.55f) * r};
  cv.Polygon(blade, 6, red);
}

void Taegeuk(Canvas& cv, Vec2 c, float r, Color red, Color blue) {
  const float axis = 33.69f;  // the swirl lies along the flag's diagonal
  Vec2 dir = Rot(Vec2(1, 0), axis);
  Vec2 redBulb = c - dir * (r * 0.5f), blueBulb = c + dir * (r * 0.5f);
  // The whole disc is painted blue first, and the red half goes over it, so the two share one
  // smoothed outer edge.
  cv.Shape(c.x - r, c.y - r, c.x + r, c.y + r, blue, [&](Vec2 p) { return SdCircle(p, c, r); });
  cv.Shape(c.x - r, c.y - r, c.x + r, c.y + r, red, [&](Vec2 p) {
    Vec2 q = p - c;
    float across = -dir.y * q.x + dir.x * q.y;  // > 0 below the diagonal
    float upper = across;                       // red above the line
    // Starts from the half above the diagonal, adds the red bulb, cuts away the blue one, then
    // clips to the disc. At the centre of the red bulb the distance is -0.5 r, hence red; at the
    // blue one it is +0.5 r, hence blue. The cut must follow the union.
    float red = std::min(upper, SdCircle(p, redBulb, r * 0.5f));
    red = std::max(red, -SdCircle(p, blueBulb, r * 0.5f));
    return std::max(red, SdCircle(p, c, r));
  });
}

void Trigrams(Canvas& cv, Vec2 c, float dist, float halfLen, Color black) {
  // The same angle as in Taegeuk; change both together, or the bars no longer line up with the
  // swirl.
  const float axis = 33.69f;
  // A bar is six times as long as it is thick. With halfLen 24 the thickness is 8 and the gap 4,
  // so the three bars sit 12 apart and the middle one is at dist from the centre.
  float th = halfLen * 2 / 6.0f, gap = th * 0.5f;
  // Upper left, upper right, lower left, lower right: bars listed from the centre outwards,
  // true = broken.
  struct T {
    float angle;
    bool broken[3];
  };
  // With y down, 180 + axis points to the upper left and -axis to the upper right.
  const T ts[4] = {{180 + axis, {false, false, false}},
                   {-axis, {true, false, true}},
                   {180 - axis, {false, true, false}},
                   {axis, {true, true, true}}};
  for (const T& t : ts) {
    Vec2 radial = Rot(Vec2(1, 0), t.angle), along(-radial.y, radial.x);
    for (int i = 0; i < 3; ++i) {
      Vec2 mid = c + radial * (dist + (float(i) - 1) * (th + gap));
      if (!t.broken[i]) {
        cv.Shape(mid.x - halfLen - 2, mid.y - halfLen - 2, mid.x + halfLen + 2, mid.y + halfLen + 2, black,
                 [&](Vec2 p) {
                   Vec2 q = p - mid;
                   // Measures the pixel in the bar's own axes, length first and thickness second,
                   // so a plain box test draws a turned bar.
                   return SdBox(Vec2(glm::dot(q, along), glm::dot(q, radial)), Vec2(0), Vec2(halfLen, th / 2));
                 });
      } else {
        // The break is 0.6 of the thickness. With halfLen 24 and thickness 8 each piece is 21.6
        // long and centred 13.2 from the middle, so its outer end stays at 24, level with an
        // unbroken bar.
        float piece = (halfLen * 2 - th * 0.6f) / 2;
        for (float s : {-1.0f, 1.0f}) {
          Vec2 pm = mid + along * (s * (th * 0.3f + piece / 2));
          cv.Shape(pm.x - halfLen, pm.y - halfLen, pm.x + halfLen, pm.y + halfLen, black, [&](Vec2 p) {
            Vec2 q = p - pm;
            return SdBox(Vec2(glm::dot(q, along), glm::dot(q, radial)), Vec2(0), Vec2(piece / 2, th / 2));
          });
        }
      }
    }
  }
}

// Turns a mark's fractions into pixels and picks its painter. The meaning of p and q depends on
// the kind: thickness, point count, star count, turn or star radius.
void PaintMark(Canvas& cv, const FlagMark& m) {
  const float W = float(cv.width()), H = float(cv.height());
  Vec2 c(m.x * W, m.y * H);
  // Radii scale with the height even though they come from w, while size.x scales with the width.
  // On a 256 x 160 flag a w of 0.25 is a radius of 40 but a box 64 wide.
  float r = m.w * H;
  Vec2 o(m.x * W, m.y * H), size(m.w * W, m.h * H);
  switch (m.kind) {
    case FlagMarkKind::None: break;
    case FlagMarkKind::Rect: cv.Rect(o.x, o.y, o.x + size.x, o.y + size.y, m.a); break;
    case FlagMarkKind::Cross: {
      float hw = m.p * H * 0.5f;
      Vec2 mid = o + size * 0.5f;
      cv.Shape(o.x, o.y, o.x + size.x, o.y + size.y, m.a, [&](Vec2 p) {
        return std::min(SdBox(p, mid, Vec2(size.x * 0.5f, hw)), SdBox(p, mid, Vec2(hw, size.y * 0.5f)));
      });
      break;
    }
    case FlagMarkKind::Disc: cv.Circle(c.x, c.y, r, m.a); break;
    case FlagMarkKind::Star: StarAt(cv, c, r, m.a, m.p > 0 ? int(m.p) : 5, m.q); break;
    case FlagMarkKind::StarRow: {
      int n = std::max(int(m.p), 1);
      for (int i = 0; i < n; ++i) {
        // The stars run from corner o to o + size, so a row may also be slanted. A lone star sits
        // in the middle, which also avoids dividing by zero.
        float t = n > 1 ? float(i) / float(n - 1) : 0.5f;
        StarAt(cv, o + size * t, m.q * H, m.a);
      }
      break;
    }
    case FlagMarkKind::StarGrid: {
      // Full rows hold cols stars and the rows between them one fewer, so at least two columns are
      // required for the short rows to show a star. Six columns and nine rows give 5 * 6 + 4 * 5 =
      // 50 stars.
      int cols = std::max(int(m.p), 2), rows = std::max(int(m.q), 1);
      float dx = size.x / float(cols * 2), dy = size.y / float(rows + 1);
      float rad = std::min(dx, dy) * 0.62f;
      for (int row = 0; row < rows; ++row) {
        bool full = row % 2 == 0;
        for (int k = 0; k < (full ? cols : cols - 1); ++k) {
          // dx is half the spacing within a row: full rows use its odd multiples and short rows
          // the even ones, which staggers them.
          float x = o.x + dx * float(full ? 2 * k + 1 : 2 * k + 2);
          StarAt(cv, {x, o.y + dy * float(row + 1)}, rad, m.a);
        }
      }
      break;
    }
    case FlagMarkKind::Quincunx: {
      // For this kind w and h are the offsets from the centre star to the outer ones, not the size
      // of the whole group.
      Vec2 d(m.w * W, m.h * H);
      for (Vec2 k : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        StarAt(cv, c + d * k, m.q * H, m.a);
      break;
    }
    case FlagMarkKind::Triangle: {
      // A right-angled triangle over the upper right half of the box; the lower left half stays
      // uncovered.
      Vec2 t[3] = {o, Vec2(o.x + size.x, o.y), o + size};
      cv.Polygon(t, 3, m.a);
      break;
    }
    case FlagMarkKind::Crescent: {
      // The cut-out circle reaches 1.1 r to the right, past the disc's edge, so the crescent opens
      // on that side and is 0.5 r thick on the left.
      Vec2 inner = c + Vec2(r * 0.3f, 0);
      cv.Shape(c.x - r, c.y - r, c.x + r, c.y + r, m.a,
               [&](Vec2 p) { return std::max(SdCircle(p, c, r), -SdCircle(p, inner, r * 0.8f)); });
      StarAt(cv, c + Vec2(r * 0.45f, 0), r * 0.42f, m.a, 5, -72 - 18);
      break;
    }
    case FlagMarkKind::Sun: Sun(cv, c, r, m.a, m.b); break;
    case FlagMarkKind::Rhombus: {
      Vec2 v[4] = {Vec2(o.x + size.x * 0.5f, o.y), Vec2(o.x + size.x, o.y + size.y * 0.5f),
                   Vec2(o.x + size.x * 0.5f, o.y + size.y), Vec2(o.x, o.y + size.y * 0.5f)};
      cv.Polygon(v, 4, m.a);
      break;
    }
    case FlagMarkKind::Globe: Globe(cv, c, r, m.a, m.b); break;
    case FlagMarkKind::ChequyShield: ChequyShield(cv, c, r, m.a, m.b, m.c); break;
    case FlagMarkKind::Arms: Arms(cv, c, r, m.a, m.b, m.c); break;
    case FlagMarkKind::Eagle: Eagle(cv, c, r, m.a, m.b); break;
    case FlagMarkKind::Condor: Condor(cv, c, r, m.a, m.b, m.c); break;
    case FlagMarkKind::Armillary: Armillary(cv, c, r, m.a, m.b, m.c); break;
    case FlagMarkKind::Tulip: Tulip(cv, c, r, m.a); break;
    case FlagMarkKind::Dashes: {
      int n = std::max(int(m.p), 1);
      float step = size.x / float(n);
      for (int i = 0; i < n; ++i)
        cv.Rect(o.x + step * (float(i) + 0.2f), o.y, o.x + step * (float(i) + 0.8f), o.y + size.y, m.a);
      break;
    }
    case FlagMarkKind::Taegeuk: Taegeuk(cv, c, r, m.a, m.b); break;
    // Both lengths are fractions of the height: w is the distance to the middle bar and h half a
    // bar's length.
    case FlagMarkKind::Trigrams: Trigrams(cv, c, m.w * H, m.h * H, m.a); break;
    case FlagMarkKind::UnionJack: UnionJack(cv, o, size, m.a, m.b, m.c); break;
  }
}

}  // namespace

eng::Image MakeFlagImage(int team, int width, int height) {
  const FlagDesc& f = Team(team).flag;
  // If one side is out of range both are replaced, so the picture keeps sensible proportions;
  // callers must read the size from the returned image.
  if (width < 8 || height < 5 || width > 4096 || height > 4096) {
    eng::log::Warn("flag size {}x{} is unusable; painting 256x160", width, height);
    width = 256;
    height = 160;
  }
  Canvas cv(width, height, f.colours[0]);
  PaintBands(cv, f);
  // Marks are painted in list order, so a later one covers those before it.
  for (const FlagMark& m : f.marks) PaintMark(cv, m);
  return cv.Take();
}

}  // namespace game
