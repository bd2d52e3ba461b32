/*
 * Builds up one mesh, m_, from vertices and per-slot index lists. Shapes such as Face, Lathe and
 * Box first add their vertices through Vertex, then pass the returned indices to Triangle,
 * directly or through Quad. Triangle reads the stored positions and normals to settle the winding,
 * so vertices must be in place before their triangles. Take hands the finished mesh over, and
 * MakeBar runs that whole sequence for one cylinder before placing it.
 */
#include "game/assets/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace game::art {

using eng::Vec2;
using eng::Vec3;

MeshBuilder::MeshBuilder(std::string name, int slots) {
  m_.name = std::move(name);
  m_.submeshes.resize(size_t(std::max(slots, 1)));
}

uint32_t MeshBuilder::Vertex(const Vec3& p, const Vec3& n, const Vec2& uv, int bone) {
  m_.positions.push_back(p);
  m_.normals.push_back(eng::Normalized(n));
  m_.uvs.push_back(uv);
  // Stored even for -1, so that bones stays parallel to positions when just some vertices have
  // one; Take clears the list if none did.
  m_.bones.push_back(bone);
  if (bone >= 0) withBones_ = true;
  return uint32_t(m_.positions.size() - 1);
}

void MeshBuilder::Triangle(int slot, uint32_t a, uint32_t b, uint32_t c) {
  const auto& P = m_.positions;
  Vec3 f = glm::cross(P[b] - P[a], P[c] - P[a]);
  // The cross product's length is twice the area, so this drops triangles under about 5e-9 square
  // units, which have no reliable direction to wind by.
  if (glm::dot(f, f) < 1e-16f) return;
  Vec3 ref = m_.normals[a] + m_.normals[b] + m_.normals[c];
  if (glm::dot(f, ref) < 0) std::swap(b, c);
  if (m_.submeshes.size() <= size_t(slot)) m_.submeshes.resize(size_t(slot) + 1);
  auto& idx = m_.submeshes[size_t(slot)].indices;
  idx.push_back(a);
  idx.push_back(b);
  idx.push_back(c);
}

// Corners must run round the outline, since the quad is split along a-c. Each half is wound on its
// own.
void MeshBuilder::Quad(int slot, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Triangle(slot, a, b, c);
  Triangle(slot, a, c, d);
}

namespace {
// Summing the cross products round the closed outline gives a vector along the normal, wherever
// the origin lies. Its sign follows the listing order: reversed points give the opposite normal.
Vec3 NewellNormal(const std::vector<Vec3>& pts) {
  Vec3 n(0);
  for (size_t i = 0; i < pts.size(); ++i) n += glm::cross(pts[i], pts[(i + 1) % pts.size()]);
  return eng::Normalized(n);
}
}  // namespace

void MeshBuilder::Face(int slot, const std::vector<Vec3>& pts, const std::vector<Vec2>& uvs, int bone) {
  if (pts.size() < 3) return;
  Vec3 n = NewellNormal(pts);
  uint32_t first = uint32_t(m_.positions.size());
  for (size_t i = 0; i < pts.size(); ++i) Vertex(pts[i], n, i < uvs.size() ? uvs[i] : Vec2(0), bone);
  // A fan from the first corner, which is why the polygon must be convex: four points give (0,1,2)
  // and (0,2,3).
  for (uint32_t i = 1; i + 1 < pts.size(); ++i) Triangle(slot, first, first + i, first + i + 1);
}

void MeshBuilder::TwoSidedFace(int slot, const std::vector<Vec3>& pts, const std::vector<Vec2>& uvs) {
  Face(slot, pts, uvs);
  // Reversing the points flips the normal Face derives. The uvs are reversed too, so each corner
  // keeps its own, which needs lists of equal length.
  std::vector<Vec3> rp(pts.rbegin(), pts.rend());
  std::vector<Vec2> ru(uvs.rbegin(), uvs.rend());
  Face(slot, rp, ru);
}

void MeshBuilder::Lathe(int slot, const std::vector<Ring>& rings, int segments, const Vec3& centre, int bone,
                        float phi0, float phi1, const UvFn& uvFn, bool capTop, bool capBottom) {
  size_t n = rings.size();
  if (n < 2 || segments < 3) return;
  segments = std::max(3, int(std::lround(float(segments) * detail_)));
  auto isPole = [](const Ring& r) { return r.rx <= 1e-6f && r.rz <= 1e-6f; };
  // Profile normals (radial, up) from the neighbouring segments; rings run top to bottom.
  std::vector<Vec2> pn(n, Vec2(0));
  for (size_t i = 0; i + 1 < n; ++i) {
    float r0 = (rings[i].rx + rings[i].rz) * 0.5f, r1 = (rings[i + 1].rx + rings[i + 1].rz) * 0.5f;
    // The profile's direction turned a quarter, as (radial, up). A cylinder wall going down from y
    // 0.5 to -0.5 gives (1, 0), straight outward; rings listed bottom to top would point inward.
    Vec2 sn(-(rings[i + 1].y - rings[i].y), r1 - r0);
    float len = glm::length(sn);
    if (len < 1e-9f) continue;
    sn /= len;
    pn[i] += sn;
    pn[i + 1] += sn;
  }
  for (size_t i = 0; i < n; ++i) {
    float len = glm::length(pn[i]);
    // The normalized sum smooths the bend between two sections. A ring that got no usable section
    // falls back to straight outward.
    pn[i] = len > 1e-9f ? pn[i] / len : Vec2(1, 0);
    if (isPole(rings[i])) pn[i] = Vec2(0, pn[i].y >= 0 ? 1.0f : -1.0f);
  }
  auto uvOf = [&](float u01, float v, const Vec3& local) { return uvFn ? uvFn(u01, v, local) : Vec2(u01, v); };
  std::vector<std::vector<uint32_t>> idx(n);
  for (size_t i = 0; i < n; ++i) {
    const Ring& r = rings[i];
    bool pole = isPole(r);
    // A full ring repeats its first position at the end, so that u can reach 1 at the seam. A pole
    // gets one vertex per segment, with u at the segment's middle: with 8 segments the first is
    // 0.0625.
    int count = pole ? segments : segments + 1;
    for (int j = 0; j < count; ++j) {
      float t = pole ? (float(j) + 0.5f) / float(segments) : float(j) / float(segments);
      float phi = (phi0 + (phi1 - phi0) * t) * eng::kDeg2Rad;
      float c = std::cos(phi), s = std::sin(phi);
      Vec3 local(r.rx * c, r.y, r.rz * s);
      // An ellipse's normal is (cos/rx, sin/rz), not the direction from the centre. The lower
      // bound avoids dividing by zero at a pole, where h goes unused.
      Vec2 h(c / std::max(r.rx, 1e-4f), s / std::max(r.rz, 1e-4f));
      h = glm::normalize(h);
      Vec3 nrm = pole ? Vec3(0, pn[i].y, 0) : Vec3(h.x * pn[i].x, pn[i].y, h.y * pn[i].x);
      idx[i].push_back(Vertex(centre + local, nrm, uvOf(t, r.v, local), bone));
    }
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    bool p0 = isPole(rings[i]), p1 = isPole(rings[i + 1]);
    if (p0 && p1) continue;
    for (int j = 0; j < segments; ++j) {
      if (p0)
        Triangle(slot, idx[i][size_t(j)], idx[i + 1][size_t(j)], idx[i + 1][size_t(j) + 1]);
      else if (p1)
        Triangle(slot, idx[i][size_t(j)], idx[i][size_t(j) + 1], idx[i + 1][size_t(j)]);
      else
        Quad(slot, idx[i][size_t(j)], idx[i][size_t(j) + 1], idx[i + 1][size_t(j) + 1], idx[i + 1][size_t(j)]);
    }
  }
  // Caps need their own vertices: sharing the wall's would blend flat and sideways normals and
  // round off the rim. They reuse the scaled segment count, so their edges match the wall's.
  auto cap = [&](const Ring& r, float ny) {
    if (isPole(r)) return;
    uint32_t mid = Vertex(centre + Vec3(0, r.y, 0), Vec3(0, ny, 0), uvOf(0.5f, r.v, Vec3(0, r.y, 0)), bone);
    std::vector<uint32_t> ring;
    for (int j = 0; j <= segments; ++j) {
      float t = float(j) / float(segments);
      float phi = (phi0 + (phi1 - phi0) * t) * eng::kDeg2Rad;
      Vec3 local(r.rx * std::cos(phi), r.y, r.rz * std::sin(phi));
      ring.push_back(Vertex(centre + local, Vec3(0, ny, 0), uvOf(t, r.v, local), bone));
    }
    for (int j = 0; j < segments; ++j) Triangle(slot, mid, ring[size_t(j)], ring[size_t(j) + 1]);
  };
  if (capTop) cap(rings.front(), 1);
  if (capBottom) cap(rings.back(), -1);
}

void MeshBuilder::Box(int slot, const Vec3& c, const Vec3& size, int bone,
                      const std::function<Vec2(int, Vec2)>& uv) {
  Vec3 h = size * 0.5f;
  // Each face: outward axis and two in-plane axes (right, down as seen from outside).
  struct F {
    Vec3 n, r, d;
  };
  const F faces[6] = {
      {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},  // front (+z): seen from +z, right is -x
      {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},  // back
      {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // +x side
      {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, // -x side
      {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},   // top
      {{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}}, // bottom
  };
  for (int f = 0; f < 6; ++f) {
    const F& fc = faces[f];
    Vec3 o = c + fc.n * h;
    Vec3 r = fc.r * h, d = fc.d * h;
    Vec3 p[4] = {o - r - d, o + r - d, o + r + d, o - r + d};
    Vec2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Four vertices per face, 24 in all, keep the edges hard and let each face have its own uvs.
    uint32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex(p[i], fc.n, uv ? uv(f, t[i]) : t[i], bone);
    Quad(slot, v[0], v[1], v[2], v[3]);
  }
}

void MeshBuilder::Hexahedron(int slot, const Vec3 (&c)[8], int bone, const std::function<Vec2(const Vec3&)>& uv) {
  Vec3 mid(0);
  for (auto& p : c) mid += p / 8.0f;
  const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (auto& f : faces) {
    Vec3 fc = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f;
    // Adding the normals of both halves gives a fair average when the four corners are not quite
    // in one plane.
    Vec3 n = glm::cross(c[f[1]] - c[f[0]], c[f[2]] - c[f[0]]) + glm::cross(c[f[2]] - c[f[0]], c[f[3]] - c[f[0]]);
    n = eng::Normalized(n);
    // The corner order in the table does not settle the side, so the normal is turned away from
    // the middle of the solid.
    if (glm::dot(n, fc - mid) < 0) n = -n;
    uint32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex(c[f[i]], n, uv ? uv(c[f[i]]) : Vec2(0), bone);
    Quad(slot, v[0], v[1], v[2], v[3]);
  }
}

eng::MeshData MeshBuilder::Take() {
  // Moves the mesh out, so the builder should not be used afterwards.
  if (!withBones_) m_.bones.clear();
  return std::move(m_);
}

eng::MeshData MakeBar(const Vec3& a, const Vec3& b, float radius, int segments) {
  float len = eng::Distance(a, b);
  MeshBuilder mb("bar");
  mb.Lathe(0, {{radius, radius, len * 0.5f, 0}, {radius, radius, -len * 0.5f, 1}}, segments, Vec3(0), -1, 0, 360,
           {}, true, true);
  eng::MeshData bar = mb.Take();
  // The cylinder was built along y round the origin; it is turned onto a-b, then moved to the
  // midpoint. A near-zero length skips the division and keeps it upright.
  eng::Quat q = len > 1e-6f ? glm::rotation(Vec3(0, 1, 0), (b - a) / len) : eng::Identity();
  eng::Mat4 m = glm::translate(eng::Mat4(1), (a + b) * 0.5f) * glm::mat4_cast(q);
  eng::MeshData out;
  out.name = "bar";
  out.Append(bar, m, 0);
  return out;
}

}  // namespace game::art
