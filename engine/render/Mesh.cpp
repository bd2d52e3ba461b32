/*
 * Keeps geometry in memory, derives the facts that drawing and culling need, and copies it to GL
 * buffers when Bind finds them missing or stale. Construction and SetData both run Measure, which
 * also cleans the index lists, so what Bind uploads matches the measured offsets. GL names count
 * only for the context generation they were made in; a new generation means a fresh upload from
 * the kept data. The resources part makes meshes by name through makers and shares the results
 * from a cache.
 */
#include "engine/render/Mesh.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/internal/Gl.h"

namespace eng {

Mesh::Mesh(MeshData data) : data_(std::move(data)) { Measure(); }

Mesh::~Mesh() {
  // After a context change the same numbers may name other objects, so they are deleted only in
  // the generation that made them.
  if (vao_ && context_ == gl::Generation()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  Measure();
  dirty_ = true;
}

int Mesh::triangleCount(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return 0;
  return int(data_.submeshes[size_t(subMesh)].indices.size() / 3);
}

// Order matters: the index lists are cleaned before flatness is judged from them, and the bone
// slots must be counted before the spheres are sized.
void Mesh::Measure() {
  Vec3 lo = data_.boundsMin(), hi = data_.boundsMax();
  centre_ = (lo + hi) * 0.5f;
  radius_ = 0;
  for (auto& p : data_.positions) radius_ = std::max(radius_, glm::length(p - centre_));
  skinned_ = false;
  boneSlots_ = 0;
  for (int b : data_.bones)
    if (b >= 0) {
      skinned_ = true;
      // Slots are counted by the highest number: bones 0 and 4 give 5 slots, with 1 to 3 left
      // empty.
      boneSlots_ = std::max(boneSlots_, b + 1);
    }
  offsets_.clear();
  size_t at = 0;
  for (auto& sm : data_.submeshes) {
    // Running start of each sub-mesh, counted in indices: sizes 36, 12 and 6 give 0, 36 and 48.
    offsets_.push_back(at);
    at += sm.indices.size();
  }
  // Indices past the vertices would read garbage on the GPU: drop those triangles.
  uint32_t n = uint32_t(data_.positions.size());
  bool bad = false;
  for (auto& sm : data_.submeshes) {
    std::vector<uint32_t> kept;
    kept.reserve(sm.indices.size());
    // One or two indices left after the last full triangle are dropped too: of 7, at most 6 stay,
    // and the size check below notices it.
    for (size_t i = 0; i + 2 < sm.indices.size(); i += 3) {
      if (sm.indices[i] < n && sm.indices[i + 1] < n && sm.indices[i + 2] < n)
        kept.insert(kept.end(), {sm.indices[i], sm.indices[i + 1], sm.indices[i + 2]});
      else
        bad = true;
    }
    if (kept.size() != sm.indices.size()) bad = true;
    sm.indices = std::move(kept);
  }
  if (bad) {
    log::Warn("mesh '{}': dropped triangles with indices past its {} vertices", data_.name, n);
    // Dropped triangles move the starts of the sub-meshes after them.
    offsets_.clear();
    at = 0;
    for (auto& sm : data_.submeshes) {
      offsets_.push_back(at);
      at += sm.indices.size();
    }
  }
  boneSpheres_.clear();
  if (skinned_) {
    // Boxes per bone slot first (slot boneSlots_ holds the unbound vertices), then spheres round their centres.
    auto slot = [&](size_t i) {
      return size_t(i < data_.bones.size() && data_.bones[i] >= 0 ? data_.bones[i] : boneSlots_);
    };
    // Inverted infinite boxes let the first vertex set both corners; a slot no vertex touched
    // keeps lo above hi and gets radius -1 below.
    std::vector<Vec3> lo(size_t(boneSlots_) + 1, Vec3(INFINITY)), hi(size_t(boneSlots_) + 1, Vec3(-INFINITY));
    for (size_t i = 0; i < data_.positions.size(); ++i) {
      lo[slot(i)] = glm::min(lo[slot(i)], data_.positions[i]);
      hi[slot(i)] = glm::max(hi[slot(i)], data_.positions[i]);
    }
    for (size_t b = 0; b < lo.size(); ++b)
      boneSpheres_.push_back(lo[b].x > hi[b].x ? Vec4(0, 0, 0, -1) : Vec4((lo[b] + hi[b]) * 0.5f, 0));
    // A second pass, since a centre is known only once its box is complete.
    for (size_t i = 0; i < data_.positions.size(); ++i) {
      Vec4& sphere = boneSpheres_[slot(i)];
      sphere.w = std::max(sphere.w, glm::length(data_.positions[i] - Vec3(sphere)));
    }
  }
  vertexColours_ = false;
  for (const Color& c : data_.colors)
    if (c.r != 1 || c.g != 1 || c.b != 1 || c.a != 1) vertexColours_ = true;
  flatShaded_ = true;
  const auto& normals = data_.normals;
  // The same fallback normal as Bind uploads, so flatness is judged on what is drawn.
  auto normal = [&](uint32_t i) { return i < normals.size() ? normals[i] : Vec3(0, 1, 0); };
  for (auto& sm : data_.submeshes)
    for (size_t i = 0; i + 2 < sm.indices.size() && flatShaded_; i += 3) {
      Vec3 a = normal(sm.indices[i]), b = normal(sm.indices[i + 1]), c = normal(sm.indices[i + 2]);
      if (a != b || a != c) flatShaded_ = false;
    }
}

unsigned Mesh::Bind() {
  unsigned gen = gl::Generation();
  if (!gen) return 0;
  if (context_ != gen) {
    vao_ = vbo_ = ibo_ = 0;
    context_ = gen;
    dirty_ = true;
  }
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
  }
  // Bound before the early return, so the caller finds it bound either way; the element buffer and
  // attribute setup below are recorded in it.
  glBindVertexArray(vao_);
  if (!dirty_) return vao_;

  const MeshData& d = data_;
  std::vector<gl::MeshVertex> verts(d.positions.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    Vec3 p = d.positions[i];
    Vec3 n = i < d.normals.size() ? d.normals[i] : Vec3(0, 1, 0);
    Vec2 uv = i < d.uvs.size() ? d.uvs[i] : Vec2(0);
    Color c = i < d.colors.size() ? d.colors[i] : Color::White();
    float bone = i < d.bones.size() ? float(d.bones[i]) : -1.0f;
    verts[i] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a, bone};
  }
  // Joined in the order Measure counted them, so indexOffset fits: a sub-mesh after 36 indices
  // starts at byte 144.
  std::vector<uint32_t> indices;
  for (auto& sm : d.submeshes) indices.insert(indices.end(), sm.indices.begin(), sm.indices.end());

  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(gl::MeshVertex)), verts.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = sizeof(gl::MeshVertex);
  auto attr = [&](GLuint slot, int count, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attr(gl::kPosition, 3, offsetof(gl::MeshVertex, px));
  attr(gl::kNormal, 3, offsetof(gl::MeshVertex, nx));
  attr(gl::kUv, 2, offsetof(gl::MeshVertex, u));
  attr(gl::kColor, 4, offsetof(gl::MeshVertex, r));
  attr(gl::kBone, 1, offsetof(gl::MeshVertex, bone));
  // Instance slots are pointed at the renderer's instance buffer per draw.
  for (GLuint s = gl::kInstanceModel; s <= gl::kInstanceBones; ++s) {
    glEnableVertexAttribArray(s);
    // Divisor 1 moves these on once per instance instead of once per vertex.
    glVertexAttribDivisor(s, 1);
  }
  dirty_ = false;
  return vao_;
}

// ---------------------------------------------------------------------------
// Meshes by name
// ---------------------------------------------------------------------------

namespace resources {
namespace {
struct MeshStore {
  std::map<std::string, std::function<MeshData()>> makers;
  std::map<std::string, std::shared_ptr<Mesh>> cache;
  std::set<std::string> reported;
};
MeshStore& Store() {
  // Built on first use, so registering during static initialisation works.
  static MeshStore s;
  return s;
}
std::function<MeshData()> BuiltIn(const std::string& name) {
  if (name == "Box" || name == "Cube") return [] { return MeshData::Box(); };
  if (name == "Quad") return [] { return MeshData::Quad(); };
  if (name == "Plane") return [] { return MeshData::Plane(); };
  if (name == "Sphere") return [] { return MeshData::Sphere(); };
  if (name == "Cylinder") return [] { return MeshData::Cylinder(); };
  if (name == "Capsule") return [] { return MeshData::Capsule(); };
  return {};
}
}  // namespace

void RegisterMesh(const std::string& name, std::function<MeshData()> maker) {
  Store().makers[name] = std::move(maker);
  // The next LoadMesh then runs the new maker; meshes already handed out stay as they were.
  Store().cache.erase(name);
}

// Looks in the cache, then among registered makers, then at the built-in shapes, so a maker
// registered as "Box" replaces the built-in one. The fallback box is cached too, until
// RegisterMesh clears the name.
std::shared_ptr<Mesh> LoadMesh(const std::string& name) {
  MeshStore& s = Store();
  if (auto it = s.cache.find(name); it != s.cache.end()) return it->second;
  std::function<MeshData()> maker;
  if (auto it = s.makers.find(name); it != s.makers.end()) maker = it->second;
  if (!maker) maker = BuiltIn(name);
  MeshData data;
  if (maker) {
    data = maker();
    if (data.positions.empty()) log::Warn("mesh '{}': its maker returned no vertices; using a small box", name);
  } else if (s.reported.insert(name).second) {
    log::Warn("mesh '{}' not registered; using a small box", name);
  }
  if (data.positions.empty()) data = MeshData::Box(Vec3(0.2f));
  data.name = name;
  auto mesh = Mesh::Create(std::move(data));
  s.cache[name] = mesh;
  return mesh;
}

bool HasMesh(const std::string& name) { return Store().makers.count(name) || BuiltIn(name); }

}  // namespace resources
}  // namespace eng
