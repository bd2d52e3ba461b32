/*
 * Builds and edits plain vertex and index arrays, with no GL involved. Each shape fills one
 * sub-mesh, gives its vertices outward or facing normals, and finishes with OrientToNormals, which
 * settles the winding; the normals must therefore be in place before that call. Append joins
 * meshes and pads the optional colour and bone arrays so they stay parallel to the positions.
 */
#include "engine/render/MeshData.h"

namespace eng {

Vec3 MeshData::boundsMin() const {
  // An empty mesh gets zero bounds, as there is no first vertex to start from.
  if (positions.empty()) return Vec3(0);
  Vec3 m = positions[0];
  for (auto& p : positions) m = glm::min(m, p);
  return m;
}

Vec3 MeshData::boundsMax() const {
  if (positions.empty()) return Vec3(0);
  Vec3 m = positions[0];
  for (auto& p : positions) m = glm::max(m, p);
  return m;
}

// `slot` must not be negative, and `o` must be a different mesh, because its arrays are read while
// this one's grow.
void MeshData::Append(const MeshData& o, const Mat4& m, int slot, int bone) {
  uint32_t base = uint32_t(positions.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 scales a
  // normal's x by 0.5 before normalizing. `m` must be invertible.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  bool hadBones = !bones.empty() || bone >= 0 || !o.bones.empty();
  // Earlier vertices had no bone entry; without this padding the new entries would land on the
  // wrong vertices.
  if (hadBones && bones.size() < positions.size()) bones.resize(positions.size(), -1);
  bool hadColors = !colors.empty() || !o.colors.empty();
  if (hadColors && colors.size() < positions.size()) colors.resize(positions.size(), Color::White());
  for (size_t i = 0; i < o.positions.size(); ++i) {
    positions.push_back(Vec3(m * Vec4(o.positions[i], 1)));
    normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : Vec3(0, 1, 0));
    uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vec2(0));
    if (hadColors) colors.push_back(i < o.colors.size() ? o.colors[i] : Color::White());
    // A bone passed in overrides the other mesh's own bones; -1 keeps them.
    if (hadBones) bones.push_back(bone >= 0 ? bone : (i < o.bones.size() ? o.bones[i] : -1));
  }
  if (submeshes.size() <= size_t(slot)) submeshes.resize(size_t(slot) + 1);
  // Indices shift past the vertices already here: with 24 present, index 2 becomes 26.
  for (auto& sm : o.submeshes)
    for (uint32_t idx : sm.indices) submeshes[size_t(slot)].indices.push_back(base + idx);
}

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (auto& sm : submeshes)
    for (size_t i = 0; i + 2 < sm.indices.size(); i += 3) {
      uint32_t a = sm.indices[i], b = sm.indices[i + 1], c = sm.indices[i + 2];
      // The cross product is as long as twice the triangle's area, so larger triangles weigh more
      // in the shared normals. Its direction comes from the winding, the reverse of
      // OrientToNormals, which takes the winding from the normals.
      Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  for (auto& n : normals) n = Normalized(n);
}

}  // namespace eng

// ---------------------------------------------------------------------------
// Simple shapes
// ---------------------------------------------------------------------------

namespace eng {

void MeshData::OrientToNormals() {
  // Without a normal for every vertex there is nothing to judge by, so the winding is left alone.
  if (normals.size() < positions.size()) return;
  for (auto& sm : submeshes)
    for (size_t i = 0; i + 2 < sm.indices.size(); i += 3) {
      uint32_t a = sm.indices[i], b = sm.indices[i + 1], c = sm.indices[i + 2];
      Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
      // The three normals are summed so that curved surfaces are judged by their average. A cross
      // product of (0, 0, 1) against three normals of (0, 0, -1) gives -3, and corners 0, 1, 2
      // become 0, 2, 1.
      if (glm::dot(n, normals[a] + normals[b] + normals[c]) < 0) std::swap(sm.indices[i + 1], sm.indices[i + 2]);
    }
}

namespace {
// `right` and `up` are half extents from the centre. Each face gets its own four vertices, so
// neighbouring faces keep separate flat normals.
void AddFace(MeshData& m, Vec3 centre, Vec3 n, Vec3 right, Vec3 up) {
  uint32_t base = uint32_t(m.positions.size());
  const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (auto c : corners) {
    m.positions.push_back(centre + right * c.x + up * c.y);
    m.normals.push_back(n);
    // The top-left corner (-1, 1) gives uv (0, 0), matching the picture's top-left origin.
    m.uvs.push_back({(c.x + 1) * 0.5f, (1 - c.y) * 0.5f});
  }
  auto& idx = m.submeshes[0].indices;
  for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
}

// Rings of a sphere whose upper and lower halves are pushed apart by
// `stretch` (a capsule; 0 gives a sphere).
MeshData RoundShape(const std::string& name, float r, float stretch, int segments) {
  MeshData m;
  m.name = name;
  m.submeshes.resize(1);
  int seg = std::max(segments, 4);
  // 16 segments give 8 steps per half, so 9 + 9 = 18 rings of 17 vertices.
  int half = std::max(seg / 2, 2);
  std::vector<std::pair<float, float>> rings;  // polar angle, y offset
  for (int i = 0; i <= half; ++i) rings.push_back({3.14159265f * 0.5f * float(i) / float(half), stretch * 0.5f});
  // The equator is listed twice, once with each offset; the strip between the two copies is a
  // capsule's straight side. With no stretch they coincide and the strip has no area.
  for (int i = half; i <= 2 * half; ++i) rings.push_back({3.14159265f * 0.5f * float(i) / float(half), -stretch * 0.5f});
  float total = 2 * r + stretch;
  for (size_t ri = 0; ri < rings.size(); ++ri) {
    auto [phi, off] = rings[ri];
    // The last column repeats the first one's position so that u can reach 1 at the seam instead
    // of running back to 0.
    for (int j = 0; j <= seg; ++j) {
      float th = 2 * 3.14159265f * float(j) / float(seg);
      Vec3 n(std::sin(phi) * std::sin(th), std::cos(phi), std::sin(phi) * std::cos(th));
      Vec3 p = n * r + Vec3(0, off, 0);
      m.positions.push_back(p);
      m.normals.push_back(n);
      // v follows height, not angle, from 0 at the top to 1 at the bottom; the test avoids
      // dividing by a zero height.
      m.uvs.push_back({float(j) / float(seg), total > 0 ? (total * 0.5f - p.y) / total : 0.5f});
    }
  }
  uint32_t row = uint32_t(seg + 1);
  auto& idx = m.submeshes[0].indices;
  for (uint32_t i = 0; i + 1 < rings.size(); ++i)
    for (uint32_t j = 0; j < uint32_t(seg); ++j) {
      uint32_t a = i * row + j, b = a + 1, c = a + row, d = c + 1;
      idx.insert(idx.end(), {a, b, d, a, d, c});
    }
  // Drop triangles squeezed to nothing at the poles.
  std::vector<uint32_t> kept;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vec3 n = glm::cross(m.positions[idx[i + 1]] - m.positions[idx[i]], m.positions[idx[i + 2]] - m.positions[idx[i]]);
    // This also removes the flat equator strip of a sphere. The limit is absolute: edges about
    // 0.001 long give roughly 0.001^4 = 1e-12, right at the cut.
    if (glm::dot(n, n) > 1e-12f) kept.insert(kept.end(), {idx[i], idx[i + 1], idx[i + 2]});
  }
  idx = std::move(kept);
  m.OrientToNormals();
  return m;
}
}  // namespace

MeshData MeshData::Box(Vec3 size) {
  MeshData m;
  m.name = "Box";
  m.submeshes.resize(1);
  Vec3 h = size * 0.5f;
  // Each face: outward normal and the "up" seen from outside; right = cross(n, up).
  const Vec3 faces[6][2] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},
                            {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, -1}}};
  for (auto& f : faces) {
    Vec3 n = f[0], up = f[1], right = glm::cross(n, up);
    // For size (2, 4, 6), h is (1, 2, 3), so the +x face has its centre at (1, 0, 0), right (0, 0,
    // 3) and up (0, 2, 0).
    AddFace(m, n * h, n, right * h, up * h);
  }
  m.OrientToNormals();
  return m;
}

MeshData MeshData::Quad(Vec2 size) {
  MeshData m;
  m.name = "Quad";
  m.submeshes.resize(1);
  AddFace(m, Vec3(0), Vec3(0, 0, -1), Vec3(size.x * 0.5f, 0, 0), Vec3(0, size.y * 0.5f, 0));
  m.OrientToNormals();
  return m;
}

MeshData MeshData::Plane(Vec2 size, int segments) {
  MeshData m;
  m.name = "Plane";
  m.submeshes.resize(1);
  int s = std::max(segments, 1);
  for (int z = 0; z <= s; ++z)
    for (int x = 0; x <= s; ++x) {
      float u = float(x) / float(s), v = float(z) / float(s);
      m.positions.push_back({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y});
      m.normals.push_back({0, 1, 0});
      // Rows run from -z to +z, so v is turned over to put the picture's top at +z.
      m.uvs.push_back({u, 1 - v});
    }
  uint32_t row = uint32_t(s + 1);
  for (uint32_t z = 0; z < uint32_t(s); ++z)
    for (uint32_t x = 0; x < uint32_t(s); ++x) {
      uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
      m.submeshes[0].indices.insert(m.submeshes[0].indices.end(), {a, c, d, a, d, b});
    }
  m.OrientToNormals();
  return m;
}

MeshData MeshData::Sphere(float radius, int segments) { return RoundShape("Sphere", radius, 0, segments); }

MeshData MeshData::Capsule(float radius, float height, int segments) {
  // Height includes both caps: radius 0.5 and height 2 leave a stretch of 1. A height below 2 *
  // radius gives a plain sphere of that radius.
  return RoundShape("Capsule", radius, std::max(0.0f, height - 2 * radius), segments);
}

MeshData MeshData::Cylinder(float radius, float height, int segments) {
  MeshData m;
  m.name = "Cylinder";
  m.submeshes.resize(1);
  int seg = std::max(segments, 3);
  float h = height * 0.5f;
  auto& idx = m.submeshes[0].indices;
  for (int j = 0; j <= seg; ++j) {
    float th = 2 * 3.14159265f * float(j) / float(seg);
    Vec3 n(std::sin(th), 0, std::cos(th));
    // Bottom then top, so column j owns vertices 2j and 2j + 1, which the side indices below count
    // on.
    for (float y : {-h, h}) {
      m.positions.push_back(n * radius + Vec3(0, y, 0));
      m.normals.push_back(n);
      m.uvs.push_back({float(j) / float(seg), y > 0 ? 0.0f : 1.0f});
    }
  }
  for (uint32_t j = 0; j < uint32_t(seg); ++j) {
    uint32_t a = j * 2, b = a + 1, c = a + 2, d = a + 3;
    idx.insert(idx.end(), {a, b, d, a, d, c});
  }
  // The caps need their own rim vertices because their normals point along y, not outward.
  for (float y : {-h, h}) {
    uint32_t centre = uint32_t(m.positions.size());
    Vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
    m.positions.push_back({0, y, 0});
    m.normals.push_back(n);
    m.uvs.push_back({0.5f, 0.5f});
    for (int j = 0; j <= seg; ++j) {
      float th = 2 * 3.14159265f * float(j) / float(seg);
      m.positions.push_back({std::sin(th) * radius, y, std::cos(th) * radius});
      m.normals.push_back(n);
      m.uvs.push_back({0.5f + 0.5f * std::sin(th), 0.5f + 0.5f * std::cos(th)});
    }
    // Both fans go round in the same direction though they face opposite ways; OrientToNormals
    // turns the bottom one.
    for (uint32_t j = 0; j < uint32_t(seg); ++j) idx.insert(idx.end(), {centre, centre + 1 + j, centre + 2 + j});
  }
  m.OrientToNormals();
  return m;
}

}  // namespace eng
