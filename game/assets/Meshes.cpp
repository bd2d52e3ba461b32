/*
 * Makes the scene's simple solids, the pitch markings and the stadium pieces as mesh data. Most
 * makers first replace unusable sizes through SafeSize, then work out profiles or corners, feed
 * them to a MeshBuilder and return what Take gives. Round shapes are lists of rings for Lathe,
 * while boards and stands are flat faces that FaceOut turns the right way. The goal is instead put
 * together from finished bars and a separately built net. Sub-mesh slots keep parts apart, such as
 * a stand's steps in slot 0 and its spectators in slot 1.
 */
#include "game/assets/Meshes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "game/assets/MeshBuilder.h"
#include "game/assets/Textures.h"

namespace game {

using art::MeshBuilder;
using eng::Vec2;
using eng::Vec3;

namespace {

// A flat face whose corners may come in either order: turned to face `outward`.
void FaceOut(MeshBuilder& mb, int slot, std::vector<Vec3> pts, std::vector<Vec2> uvs, const Vec3& outward) {
  // Face takes its normal from the listing order, so a list that faces the wrong way is reversed,
  // uvs included. An ad board's front and back list their corners alike: the sum points to +z for
  // both, so the back is the one reversed. An empty uv list stays empty.
  Vec3 n(0);
  for (size_t i = 0; i < pts.size(); ++i) n += glm::cross(pts[i], pts[(i + 1) % pts.size()]);
  if (glm::dot(n, outward) < 0) {
    std::reverse(pts.begin(), pts.end());
    std::reverse(uvs.begin(), uvs.end());
  }
  mb.Face(slot, pts, uvs);
}

float SafeSize(float v, float fallback, const char* what) {
  // Written as !(v > 0) so that NaN is caught as well as zero and negatives; infinity needs the
  // second test.
  if (!(v > 0) || !std::isfinite(v)) {
    eng::log::Warn("mesh {} must be positive (got {}); using {}", what, v, fallback);
    return fallback;
  }
  return v;
}

}  // namespace

// The same mapping as MakeSphere's uvs: y runs from the top pole (0) to the bottom one (1), x once
// round from +x towards +z. For example (0.25, 0.5) gives (0, 0, 1). The two must change together,
// or directions and texture positions stop matching.
Vec3 SphereUvDirection(Vec2 uv) {
  float theta = uv.y * glm::pi<float>(), phi = uv.x * 2 * glm::pi<float>();
  return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

eng::MeshData MakeBox(const Vec3& size) {
  Vec3 s = size;
  for (int i = 0; i < 3; ++i) s[i] = SafeSize(size[i], 1, "box size");
  MeshBuilder mb("box");
  mb.Box(0, Vec3(0), s);
  return mb.Take();
}

eng::MeshData MakeSphere(float radius, int segments) {
  radius = SafeSize(radius, 0.5f, "sphere radius");
  segments = std::clamp(segments, 6, 128);
  // Half as many bands as segments, because pole to pole is half a turn: 32 segments give 16 bands
  // and 17 rings.
  int rings = std::max(segments / 2, 3);
  std::vector<MeshBuilder::Ring> rs;
  for (int i = 0; i <= rings; ++i) {
    float t = float(i) / float(rings), th = t * glm::pi<float>();
    // The end radii are set to exactly zero, so that Lathe sees poles instead of relying on how
    // sin(pi) rounds.
    float r = (i == 0 || i == rings) ? 0.0f : radius * std::sin(th);
    rs.push_back({r, r, radius * std::cos(th), t});
  }
  MeshBuilder mb("sphere");
  mb.Lathe(0, rs, segments, Vec3(0));
  return mb.Take();
}

eng::MeshData MakeCapsule(float radius, float height, int segments) {
  radius = SafeSize(radius, 0.5f, "capsule radius");
  // The height includes both round ends, so it cannot be less than the diameter.
  height = std::max(SafeSize(height, 2 * radius, "capsule height"), 2 * radius);
  segments = std::clamp(segments, 6, 128);
  int cap = std::max(segments / 4, 2);
  // Half the length of the straight part: radius 0.5 and height 2 give 0.5, a wall from y 0.5 down
  // to -0.5.
  float half = height * 0.5f - radius;
  std::vector<MeshBuilder::Ring> rs;
  // v follows the height rather than the distance along the surface. In that example the top of
  // the wall, y 0.5, gets v = (1 - 0.5) / 2 = 0.25.
  auto add = [&](float r, float y) { rs.push_back({r, r, y, (height * 0.5f - y) / height}); };
  for (int i = 0; i <= cap; ++i) {
    float a = 0.5f * glm::pi<float>() * float(i) / float(cap);
    add(i == 0 ? 0.0f : radius * std::sin(a), half + radius * std::cos(a));
  }
  // Starts with a second full-width ring; the section between it and the last ring above forms the
  // straight wall. Both loops go downwards, as Lathe's normals require.
  for (int i = 0; i <= cap; ++i) {
    float a = 0.5f * glm::pi<float>() * float(i) / float(cap);
    add(i == cap ? 0.0f : radius * std::cos(a), -half - radius * std::sin(a));
  }
  MeshBuilder mb("capsule");
  mb.Lathe(0, rs, segments, Vec3(0));
  return mb.Take();
}

eng::MeshData MakeCylinder(float radius, float height, int segments) {
  radius = SafeSize(radius, 0.5f, "cylinder radius");
  height = SafeSize(height, 1.0f, "cylinder height");
  segments = std::clamp(segments, 3, 128);
  MeshBuilder mb("cylinder");
  mb.Lathe(0, {{radius, radius, height * 0.5f, 0}, {radius, radius, -height * 0.5f, 1}}, segments, Vec3(0), -1, 0,
           360, {}, true, true);
  return mb.Take();
}

eng::MeshData MakePlane(float width, float depth, float uvRepeat) {
  return MakePlane(width, depth, Vec2(uvRepeat), 1);
}

eng::MeshData MakePlane(float width, float depth, Vec2 uvRepeat, int cells) {
  width = SafeSize(width, 1, "plane width");
  depth = SafeSize(depth, 1, "plane depth");
  // Bounds the grid, whose vertex count grows with the square of cells: 256 already gives 257 x
  // 257.
  cells = std::clamp(cells, 1, 256);
  MeshBuilder mb("plane");
  std::vector<uint32_t> v;
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      float u = float(i) / float(cells), t = float(j) / float(cells);
      v.push_back(mb.Vertex(Vec3((u - 0.5f) * width, 0, (t - 0.5f) * depth), Vec3(0, 1, 0),
                            Vec2(u * uvRepeat.x, t * uvRepeat.y)));
    }
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      // Rows hold cells + 1 vertices. With 2 cells the first quad is 0, 1, 4, 3: two neighbours,
      // then the same pair one row on, in outline order.
      uint32_t a = v[size_t(j * (cells + 1) + i)];
      mb.Quad(0, a, a + 1, a + uint32_t(cells) + 2, a + uint32_t(cells) + 1);
    }
  return mb.Take();
}

eng::MeshData MakePitchLines(float cell, float margin) {
  MeshBuilder mb("pitch_lines");
  const Vec3 up(0, 1, 0);
  // Areas are measured from a corner of the pitch; this moves the origin to its centre and lays y
  // along z. The uvs span the whole pitch, not each painted area.
  auto corner = [&](float x, float y) {
    return mb.Vertex(Vec3(x - kPitchLength * 0.5f, 0, y - kPitchWidth * 0.5f), up,
                     Vec2(x / kPitchLength, y / kPitchWidth));
  };
  for (const eng::Vec4& a : PitchPaintAreas(cell, margin))
    mb.Quad(0, corner(a.x, a.y), corner(a.z, a.y), corner(a.z, a.w), corner(a.x, a.w));
  return mb.Take();
}

eng::MeshData MakeGoal(float width, float height, float depth) {
  width = SafeSize(width, 7.32f, "goal width");
  height = SafeSize(height, 2.44f, "goal height");
  depth = SafeSize(depth, 2.0f, "goal depth");
  const float r = kGoalPostRadius, rs = 0.03f;
  // Post and crossbar centres lie one radius outside the opening, so width and height are the
  // clear space between the bars' inner faces. The rear of the frame stands at 0.8 of the height,
  // 1.952 for 2.44.
  const float px = width * 0.5f + r, top = height + r, hb = height * 0.8f;
  eng::MeshData goal;
  goal.name = "goal";
  goal.submeshes.resize(2);
  // MakeBar already returns the bar in the goal's own space, hence the identity matrix.
  auto bar = [&](Vec3 a, Vec3 b, float rad) { goal.Append(art::MakeBar(a, b, rad, 12), eng::Mat4(1), 0); };
  for (float s : {-1.0f, 1.0f}) {
    bar({s * px, 0, 0}, {s * px, height + 2 * r, 0}, r);              // post
    bar({s * px, top, -r}, {s * px, hb, -depth}, rs);                  // top side support
    bar({s * px, 0, -depth}, {s * px, hb, -depth}, rs);                // rear upright
    bar({s * px, rs, 0}, {s * px, rs, -depth}, rs);                    // ground side bar
  }
  // Reaches the posts' outer sides, and the posts rise to its upper side, so the corners have no
  // gap.
  bar({-px - r, top, 0}, {px + r, top, 0}, r);  // crossbar
  bar({-px, hb, -depth}, {px, hb, -depth}, rs);
  bar({-px, rs, -depth}, {px, rs, -depth}, rs);

  MeshBuilder net("net", 2);
  // The roof panel's true length from front to back. The net's uvs are in the same units as its
  // positions, so a texture keeps one scale on the sloping roof, the back and the sides.
  float slope = std::sqrt((top - hb) * (top - hb) + (depth - r) * (depth - r));
  net.TwoSidedFace(1, {{-px, top, -r}, {px, top, -r}, {px, hb, -depth}, {-px, hb, -depth}},
                   {{0, 0}, {2 * px, 0}, {2 * px, slope}, {0, slope}});
  net.TwoSidedFace(1, {{-px, hb, -depth}, {px, hb, -depth}, {px, 0, -depth}, {-px, 0, -depth}},
                   {{0, 0}, {2 * px, 0}, {2 * px, hb}, {0, hb}});
  for (float s : {-1.0f, 1.0f})
    net.TwoSidedFace(1, {{s * px, top, -r}, {s * px, hb, -depth}, {s * px, 0, -depth}, {s * px, 0, -r}},
                     {{r, 0}, {depth, top - hb}, {depth, top}, {r, top}});
  goal.Append(net.Take(), eng::Mat4(1), 1);
  return goal;
}

eng::MeshData MakeCornerFlag(float height) {
  height = SafeSize(height, 1.5f, "corner flag height");
  const float r = 0.02f, fw = 0.36f, fh = 0.25f;
  MeshBuilder mb("corner_flag", 2);
  // The top ring is a pole, giving a pointed tip 0.03 above the given height. It needs no cap,
  // unlike the flat foot.
  mb.Lathe(0, {{0, 0, height + 0.03f, 0}, {r, r, height, 0}, {r, r, 0, 1}}, 8, Vec3(0), -1, 0, 360, {}, false,
           true);
  // The cloth, with a little wave so it does not read as a board.
  float y0 = height - 0.02f, y1 = y0 - fh;
  // The cloth begins at the pole's surface, and its middle edge is pushed 0.035 along z. Both
  // panels use m0 and m1 with u 0.5, so they join without a gap or a jump in the picture.
  Vec3 a0(r, y0, 0), a1(r, y1, 0), m0(r + fw * 0.5f, y0, 0.035f), m1(r + fw * 0.5f, y1, 0.035f),
      b0(r + fw, y0, 0), b1(r + fw, y1, 0);
  mb.TwoSidedFace(1, {a0, m0, m1, a1}, {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}});
  mb.TwoSidedFace(1, {m0, b0, b1, m1}, {{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}});
  return mb.Take();
}

eng::MeshData MakeBall(float radius) {
  // Checked here first so that a bad radius becomes 0.11 rather than MakeSphere's own fallback of
  // 0.5.
  eng::MeshData m = MakeSphere(SafeSize(radius, 0.11f, "ball radius"), 32);
  m.name = "ball";
  return m;
}

eng::MeshData MakeAdBoard(float width, float height) {
  width = SafeSize(width, 6, "ad board width");
  height = SafeSize(height, 0.9f, "ad board height");
  const float hw = width * 0.5f, d = 0.08f;
  MeshBuilder mb("ad_board", 2);
  // Seen from the front (+z), the viewer's left is +x: u runs from +x to -x.
  FaceOut(mb, 0, {{hw, height, 0}, {-hw, height, 0}, {-hw, 0, 0}, {hw, 0, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
          {0, 0, 1});
  // The back carries the same picture, read the right way round from behind.
  FaceOut(mb, 0, {{hw, height, -d}, {-hw, height, -d}, {-hw, 0, -d}, {hw, 0, -d}}, {{1, 0}, {0, 0}, {0, 1}, {1, 1}},
          {0, 0, -1});
  // The edges pass no uvs, so Face gives each corner (0, 0) and they take a single point of slot
  // 1's texture.
  FaceOut(mb, 1, {{hw, height, 0}, {-hw, height, 0}, {-hw, height, -d}, {hw, height, -d}}, {}, {0, 1, 0});
  FaceOut(mb, 1, {{hw, 0, 0}, {-hw, 0, 0}, {-hw, 0, -d}, {hw, 0, -d}}, {}, {0, -1, 0});
  for (float s : {-1.0f, 1.0f})
    FaceOut(mb, 1, {{s * hw, 0, 0}, {s * hw, height, 0}, {s * hw, height, -d}, {s * hw, 0, -d}}, {}, {s, 0, 0});
  return mb.Take();
}

eng::MeshData MakeStand(float length, int tiers, float tierDepth, float tierHeight) {
  length = SafeSize(length, 40, "stand length");
  tierDepth = SafeSize(tierDepth, 0.8f, "stand tier depth");
  tierHeight = SafeSize(tierHeight, 0.4f, "stand tier height");
  // An unusable count becomes 10 instead of the nearest limit, so 500 tiers also gives 10.
  if (tiers < 1 || tiers > 200) {
    eng::log::Warn("stand tiers must be 1..200 (got {}); using 10", tiers);
    tiers = 10;
  }
  const float hl = length * 0.5f;
  MeshBuilder mb("stand", 2);
  // One texture repeat per 4 units, counted from the -x end. The second argument is a height on
  // risers and a z position on treads.
  auto uvx = [&](float x, float y) { return Vec2((x + hl) * 0.25f, y * 0.25f); };
  for (int i = 0; i < tiers; ++i) {
    // Each step lies behind and above the last. With depth 0.8 and height 0.4, tier 2 runs from z
    // -1.6 to -2.4 with its tread at y 1.2 and its riser starting at 0.8.
    float zf = -float(i) * tierDepth, zb = -float(i + 1) * tierDepth;
    float y = float(i + 1) * tierHeight, yPrev = float(i) * tierHeight;
    FaceOut(mb, 0, {{-hl, y, zf}, {hl, y, zf}, {hl, y, zb}, {-hl, y, zb}},
            {uvx(-hl, zf), uvx(hl, zf), uvx(hl, zb), uvx(-hl, zb)}, {0, 1, 0});  // tread
    FaceOut(mb, 0, {{-hl, yPrev, zf}, {hl, yPrev, zf}, {hl, y, zf}, {-hl, y, zf}},
            {uvx(-hl, yPrev), uvx(hl, yPrev), uvx(hl, y), uvx(-hl, y)}, {0, 0, 1});  // riser
    for (float s : {-1.0f, 1.0f})
      FaceOut(mb, 0, {{s * hl, 0, zf}, {s * hl, y, zf}, {s * hl, y, zb}, {s * hl, 0, zb}}, {}, {s, 0, 0});
    // Spectators sit on the middle of the tread.
    float zc = (zf + zb) * 0.5f, shift = float(i) * 0.37f, ul = 0 + shift, ur = length / 8.0f + shift;
    // One upright strip, 0.9 high, carries the whole row and faces the front only. The picture
    // repeats every 8 units of length, and the 0.37 shift per tier keeps the rows from lining up
    // in columns.
    FaceOut(mb, 1, {{hl, y + 0.9f, zc}, {-hl, y + 0.9f, zc}, {-hl, y, zc}, {hl, y, zc}},
            {{ul, 0}, {ur, 0}, {ur, 1}, {ul, 1}}, {0, 0, 1});
  }
  float zBack = -float(tiers) * tierDepth, yTop = float(tiers) * tierHeight;
  // The back wall and the underside close the solid; the end walls were added tier by tier, each
  // from the ground up to its tread.
  FaceOut(mb, 0, {{-hl, 0, zBack}, {hl, 0, zBack}, {hl, yTop, zBack}, {-hl, yTop, zBack}}, {}, {0, 0, -1});
  FaceOut(mb, 0, {{-hl, 0, 0}, {hl, 0, 0}, {hl, 0, zBack}, {-hl, 0, zBack}}, {}, {0, -1, 0});
  return mb.Take();
}

eng::MeshData MakeCrowdPerson() {
  MeshBuilder mb("crowd_person", 3);
  // The parts are stacked from the ground at y 0: legs to 0.5, body to 1.06, and the head from
  // there to 1.28 plus its rounding upwards at 1.29. Moving or resizing one means adjusting those
  // above it.
  mb.Box(2, Vec3(0, 0.25f, 0), Vec3(0.3f, 0.5f, 0.22f));       // legs
  mb.Box(0, Vec3(0, 0.78f, 0), Vec3(0.4f, 0.56f, 0.24f));      // body and arms
  mb.Lathe(1, {{0, 0, 0.12f, 0}, {0.08f, 0.085f, 0.06f, 0.3f}, {0.09f, 0.095f, -0.02f, 0.6f},
               {0.06f, 0.065f, -0.09f, 0.9f}, {0, 0, -0.11f, 1}},
           8, Vec3(0, 1.17f, 0.01f));                           // head
  return mb.Take();
}

}  // namespace game
