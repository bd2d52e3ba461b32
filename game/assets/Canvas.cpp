/*
 * Turns shapes, block letters and noise into pixels. The shape methods work out a bounding box and
 * pass Shape a signed distance function; Shape blends the colour in where coverage is above zero.
 * Text builds letters from strokes: Glyph gives a polyline string, GlyphSegments scales it to
 * pixels, and the nearest segment gives the distance. The noise functions keep no state, so equal
 * arguments give equal results.
 */
#include "game/assets/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::art {

// ---------------------------------------------------------------------------
// Noise

float ValueNoise(float x, float y, int period, uint32_t seed) {
  int xi = int(std::floor(x)), yi = int(std::floor(y));
  float fx = x - float(xi), fy = y - float(yi);
  // The second modulo brings negative cells into range: with period 4, cell -1 gives -1 + 4 = 3,
  // so the pattern repeats across zero too. A period of 0 or less turns the wrapping off.
  auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
  float a = Hash01(wrap(xi), wrap(yi), seed), b = Hash01(wrap(xi + 1), wrap(yi), seed);
  float c = Hash01(wrap(xi), wrap(yi + 1), seed), d = Hash01(wrap(xi + 1), wrap(yi + 1), seed);
  // Easing makes the slope zero at the lattice lines, so neighbouring cells meet without a crease;
  // 0.25 becomes 0.15625.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float Fbm(float x, float y, int period, int octaves, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x, y, period, seed + uint32_t(o) * 101u);
    norm += amp;
    amp *= 0.5f;
    x *= 2;
    y *= 2;
    period *= 2;
  }
  return sum / norm;
}

// ---------------------------------------------------------------------------
// Distances

float SdBox(Vec2 p, Vec2 centre, Vec2 half) {
  Vec2 d = glm::abs(p - centre) - half;
  // The first term is the distance outside the box, the second the depth inside; one of them is
  // always zero. With half (10, 5), an offset of (13, 9) gives d = (3, 4) and distance 5, while
  // the centre gives -5.
  return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

float SdCircle(Vec2 p, Vec2 centre, float r) { return glm::length(p - centre) - r; }

float SdSegment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  Vec2 pa = p - a, ba = b - a;
  float len2 = glm::dot(ba, ba);
  // Clamping to the segment's ends gives round caps. A segment of zero length takes h = 0 and
  // becomes a disc, which avoids dividing by zero.
  float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h) - halfWidth;
}

// Finds the nearest edge and flips the sign at each edge crossing, so an odd number of crossings
// means inside and the winding order does not matter. Distances stay squared until the single root
// at the end. j trails i by one, starting at the last point, which closes the outline.
float SdPolygon(Vec2 p, const Vec2* v, int n) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (int i = 0, j = n - 1; i < n; j = i, ++i) {
    Vec2 e = v[j] - v[i], w = p - v[i];
    float len2 = glm::dot(e, e);
    Vec2 b = w - e * (len2 > 0 ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
    d = std::min(d, glm::dot(b, b));
    // Pairing >= with < counts a vertex shared by two edges once when the point lies level with
    // it.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float SdEllipse(Vec2 p, Vec2 centre, Vec2 radii) {
  // Scaled circle distance, corrected by the gradient length: accurate near the edge.
  Vec2 q = (p - centre) / radii;
  float k = glm::length(q);
  // The centre has no gradient direction and would divide by zero below; the shorter radius is the
  // exact depth there.
  if (k < 1e-6f) return -std::min(radii.x, radii.y);
  // For radii (20, 10) and an offset of (22, 0), k is 1.1 and the gradient length 0.05, so the
  // result is 0.1 / 0.05 = 2 pixels.
  Vec2 grad = q / (radii * k);
  return (k - 1) / std::max(glm::length(grad), 1e-6f);
}

// ---------------------------------------------------------------------------
// Canvas

Canvas::Canvas(int w, int h, Color fill) {
  img_.width = std::max(w, 0);
  img_.height = std::max(h, 0);
  // Adding 0.5 rounds to the nearest byte instead of truncating: 0.5 is stored as 128.
  uint8_t px[4] = {uint8_t(std::clamp(fill.r, 0.0f, 1.0f) * 255 + 0.5f),
                   uint8_t(std::clamp(fill.g, 0.0f, 1.0f) * 255 + 0.5f),
                   uint8_t(std::clamp(fill.b, 0.0f, 1.0f) * 255 + 0.5f),
                   uint8_t(std::clamp(fill.a, 0.0f, 1.0f) * 255 + 0.5f)};
  img_.rgba.resize(size_t(img_.width) * size_t(img_.height) * 4);
  for (size_t i = 0; i < img_.rgba.size(); i += 4) std::copy(px, px + 4, img_.rgba.begin() + ptrdiff_t(i));
}

Canvas::Canvas(eng::Image image) : img_(std::move(image)) {}

Color Canvas::At(int x, int y) const { return img_.Get(x, y); }

void Canvas::Rect(float x0, float y0, float x1, float y1, Color c) {
  // Taking absolute sizes here and min and max below lets the corners come in either order.
  Vec2 centre((x0 + x1) * 0.5f, (y0 + y1) * 0.5f), half(std::abs(x1 - x0) * 0.5f, std::abs(y1 - y0) * 0.5f);
  Shape(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), c,
        [&](Vec2 p) { return SdBox(p, centre, half); });
}

void Canvas::Circle(float cx, float cy, float r, Color c) {
  Shape(cx - r, cy - r, cx + r, cy + r, c, [&](Vec2 p) { return SdCircle(p, Vec2(cx, cy), r); });
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Color c) {
  Shape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](Vec2 p) { return SdEllipse(p, Vec2(cx, cy), Vec2(rx, ry)); });
}

void Canvas::Ring(float cx, float cy, float r, float hw, Color c) {
  Shape(cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw, c,
        [&](Vec2 p) { return std::abs(glm::length(p - Vec2(cx, cy)) - r) - hw; });
}

void Canvas::Line(Vec2 a, Vec2 b, float width, Color c) {
  float hw = width * 0.5f;
  Shape(std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw, std::max(a.y, b.y) + hw, c,
        [&](Vec2 p) { return SdSegment(p, a, b, hw); });
}

void Canvas::Polygon(const Vec2* pts, int n, Color c) {
  // Fewer than three points enclose no area, and the check also keeps pts[0] from being read on an
  // empty list.
  if (n < 3) return;
  Vec2 lo = pts[0], hi = pts[0];
  for (int i = 1; i < n; ++i) {
    lo = glm::min(lo, pts[i]);
    hi = glm::max(hi, pts[i]);
  }
  Shape(lo.x, lo.y, hi.x, hi.y, c, [&](Vec2 p) { return SdPolygon(p, pts, n); });
}

void Canvas::Star(float cx, float cy, float r, int points, Color c, float rotDeg, float inner) {
  // At most 16 tips, because each takes two vertices and v holds 32.
  points = std::clamp(points, 3, 16);
  Vec2 v[32];
  for (int i = 0; i < points * 2; ++i) {
    // Even vertices are tips and odd ones notches, 180 / points degrees apart: 36 for five tips.
    // Sine for x and minus cosine for y put angle 0 straight up, since y grows downwards.
    float a = (rotDeg + 180.0f * float(i) / float(points)) * eng::kDeg2Rad;
    float rr = (i % 2 == 0) ? r : r * inner;
    v[i] = Vec2(cx + std::sin(a) * rr, cy - std::cos(a) * rr);
  }
  Polygon(v, points * 2, c);
}

void Canvas::RoundRect(float x0, float y0, float x1, float y1, float radius, Color c) {
  Vec2 centre((x0 + x1) * 0.5f, (y0 + y1) * 0.5f);
  // The box shrinks by the radius and the distance function grows it back, which rounds the
  // corners: a 40 x 20 box with radius 5 uses half (15, 5).
  Vec2 half(std::abs(x1 - x0) * 0.5f - radius, std::abs(y1 - y0) * 0.5f - radius);
  half = glm::max(half, Vec2(0));
  Shape(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), c,
        [&](Vec2 p) { return SdBox(p, centre, half) - radius; });
}

// ---------------------------------------------------------------------------
// Stroke font: glyphs on a 6 x 8 grid (y down), polylines of "xy" points,
// strokes separated by '|'. Square-shouldered block letters like shirt numbers.

namespace {

// Each point is a column digit 0..6 and a row digit 0..8. '7' runs along the top from (0, 0) to
// (6, 0), down to (6, 2), then slants to (2, 8). Letters must arrive in upper case; null means no
// glyph.
const char* Glyph(char ch) {
  switch (ch) {
    case '0': return "10 50 61 67 58 18 07 01 10";
    case '1': return "13 30 38|18 58";
    case '2': return "01 10 50 61 63 08 68";
    case '3': return "01 10 50 61 63 54 24|54 65 67 58 18 07";
    case '4': return "48 40 06 66";
    case '5': return "60 00 03 53 64 67 58 18 07";
    case '6': return "50 10 01 07 18 58 67 65 54 04";
    case '7': return "00 60 62 28";
    case '8': return "10 50 61 63 54 14 03 01 10|14 05 07 18 58 67 65 54";
    case '9': return "18 58 67 61 50 10 01 03 14 64";
    case 'A': return "08 02 20 40 62 68|05 65";
    case 'B': return "00 50 61 63 54 04|00 08 58 67 65 54";
    case 'C': return "61 50 10 01 07 18 58 67";
    case 'D': return "00 40 62 66 48 08 00";
    case 'E': return "60 00 08 68|04 44";
    case 'F': return "60 00 08|04 44";
    case 'G': return "61 50 10 01 07 18 58 67 64 34";
    case 'H': return "00 08|60 68|04 64";
    case 'I': return "10 50|30 38|18 58";
    case 'J': return "60 67 58 18 07 06";
    case 'K': return "00 08|60 05|23 68";
    case 'L': return "00 08 68";
    case 'M': return "08 00 34 60 68";
    case 'N': return "08 00 68 60";
    case 'O': return "10 50 61 67 58 18 07 01 10";
    case 'P': return "08 00 50 61 63 54 04";
    case 'Q': return "10 50 61 67 58 18 07 01 10|46 68";
    case 'R': return "08 00 50 61 63 54 04|34 68";
    case 'S': return "61 50 10 01 03 14 54 65 67 58 18 07";
    case 'T': return "00 60|30 38";
    case 'U': return "00 07 18 58 67 60";
    case 'V': return "00 38 60";
    case 'W': return "00 18 34 58 60";
    case 'X': return "00 68|60 08";
    case 'Y': return "00 34 60|34 38";
    case 'Z': return "00 60 08 68";
    case '-': return "14 54";
    case '.': return "37 38";
    case '!': return "30 35|38 38";
    case '+': return "14 54|32 36";
    default: return nullptr;
  }
}

struct Seg {
  Vec2 a, b;
};

void GlyphSegments(char ch, float ox, float oy, float unit, std::vector<Seg>& out) {
  out.clear();
  const char* g = Glyph(ch);
  if (!g) return;
  bool have = false;
  Vec2 prev(0);
  for (const char* s = g; *s;) {
    if (*s == '|') {
      // Lifts the pen, so the next point starts a stroke instead of joining the last one.
      have = false;
      ++s;
      continue;
    }
    if (*s == ' ') {
      ++s;
      continue;
    }
    Vec2 p(ox + float(s[0] - '0') * unit, oy + float(s[1] - '0') * unit);
    if (have) out.push_back({prev, p});
    if (!have && (s[2] == '|' || s[2] == 0)) out.push_back({p, p});  // a lone point is a dot
    prev = p;
    have = true;
    s += 2;
  }
}

}  // namespace

float Canvas::TextWidth(std::string_view text, float height, float weight) {
  // One stroke width is taken off the height before dividing by the 8 rows, because strokes reach
  // half a width beyond the grid. At height 100 and weight 0.16, w is 16, unit 10.5 and a letter
  // 79 wide.
  float w = weight * height, unit = (height - w) / 8.0f;
  float x = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    x += text[i] == ' ' ? 4 * unit : 6 * unit + w;
    if (i + 1 < text.size()) x += 1.6f * unit;
  }
  return x;
}

float Canvas::Text(std::string_view text, float x, float y, float height, Color c, float weight, float outline,
                   Color outlineColour) {
  float w = weight * height, unit = (height - w) / 8.0f, hw = w * 0.5f;
  std::vector<Seg> segs;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    if (ch == ' ') {
      x += 4 * unit + 1.6f * unit;
      continue;
    }
    GlyphSegments(ch, x + hw, y + hw, unit, segs);
    if (!segs.empty()) {
      auto dist = [&](Vec2 p) {
        float d = 1e9f;
        // The minimum merges the strokes into one shape, so a translucent colour is not blended
        // twice where they cross.
        for (auto& s : segs) d = std::min(d, SdSegment(p, s.a, s.b, hw));
        return d;
      };
      float pad = outline + 1;
      if (outline > 0) {
        // The outline, then the fill over it, in one pass: each pixel's stroke
        // distance is worked out once for both. The fill's box lies inside the
        // outline's, and each pixel gets the outline before the fill, as two
        // passes would give it.
        int ox0 = ClampX(int(x - pad) - 1), oy0 = ClampY(int(y - pad) - 1);
        int ox1 = ClampX(int(x + 6 * unit + w + pad) + 2), oy1 = ClampY(int(y + height + pad) + 2);
        int fx0 = ClampX(int(x - 1) - 1), fy0 = ClampY(int(y - 1) - 1);
        int fx1 = ClampX(int(x + 6 * unit + w + 1) + 2), fy1 = ClampY(int(y + height + 1) + 2);
        for (int py = oy0; py < oy1; ++py)
          for (int px = ox0; px < ox1; ++px) {
            float d = dist(Vec2(px + 0.5f, py + 0.5f));
            // Subtracting the outline moves the edge outwards: with an outline of 3, a pixel at d
            // = 2 gets full outline colour and no fill.
            float cov = 0.5f - (d - outline);
            if (cov > 0) Blend(px, py, outlineColour, cov >= 1 ? 1.0f : cov);
            if (px < fx0 || px >= fx1 || py < fy0 || py >= fy1) continue;
            cov = 0.5f - d;
            if (cov > 0) Blend(px, py, c, cov >= 1 ? 1.0f : cov);
          }
      } else {
        Shape(x - 1, y - 1, x + 6 * unit + w + 1, y + height + 1, c, dist);
      }
    }
    // A character without a glyph still advances by a full letter, matching what TextWidth counts
    // for it.
    x += 6 * unit + w + 1.6f * unit;
  }
  // x has also moved past a gap after the last character, which TextWidth leaves out.
  return TextWidth(text, height, weight);
}

}  // namespace game::art
