#pragma once
// Geometry ready for drawing: a MeshData kept in memory and uploaded to GL the
// first time it is drawn, so meshes can be made headless before any context
// exists. MeshRenderers share meshes through shared_ptr; the renderer batches
// every renderer that uses the same mesh and sub-mesh into one instanced draw.
//
// Meshes by name: scene code registers makers ("Figures/Body") and loads them
// where needed; the built-in shapes are "Box", "Quad", "Plane", "Sphere",
// "Cylinder" and "Capsule" (unit sized, see MeshData). A missing name logs once
// and gives a small box, never null.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

namespace eng {

class Mesh {
 public:
  explicit Mesh(MeshData data);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  static std::shared_ptr<Mesh> Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

  const std::string& name() const { return data_.name; }
  const MeshData& data() const { return data_; }
  // Replaces the geometry (uploaded again on next draw).
  void SetData(MeshData data);
  int subMeshCount() const { return int(data_.submeshes.size()); }
  int triangleCount(int subMesh) const;
  // True when some vertex is bound to a rig bone.
  bool skinned() const { return skinned_; }
  // One more than the highest bone number a vertex uses (0 when not skinned).
  int boneSlots() const { return boneSlots_; }
  // True when some vertex has a colour other than white.
  bool vertexColours() const { return vertexColours_; }
  // True when every triangle's corners share one normal (boxes, planes, stands):
  // such faces can be lit once per corner instead of per pixel.
  bool flatShaded() const { return flatShaded_; }
  // Skinned meshes: a sphere (centre, radius; radius < 0 when empty) round the
  // rest-pose vertices of each bone slot, and last one round the vertices bound
  // to no bone, so a posed figure's bounds follow its bones (for culling).
  const std::vector<Vec4>& boneSpheres() const { return boneSpheres_; }
  // Local bounding sphere (for culling).
  Vec3 boundsCentre() const { return centre_; }
  float boundsRadius() const { return radius_; }

  // Renderer side: the vertex array, uploading first if needed (0 without a context).
  unsigned Bind();
  // Byte offset and index count of a sub-mesh in the element buffer.
  size_t indexOffset(int subMesh) const { return offsets_[size_t(subMesh)] * sizeof(uint32_t); }
  int indexCount(int subMesh) const { return int(data_.submeshes[size_t(subMesh)].indices.size()); }

 private:
  void Measure();
  MeshData data_;
  std::vector<size_t> offsets_;
  std::vector<Vec4> boneSpheres_;
  Vec3 centre_{0};
  float radius_ = 0;
  bool skinned_ = false;
  bool vertexColours_ = false, flatShaded_ = true;
  int boneSlots_ = 0;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  unsigned context_ = 0;
  bool dirty_ = true;
};

namespace resources {
void RegisterMesh(const std::string& name, std::function<MeshData()> maker);
std::shared_ptr<Mesh> LoadMesh(const std::string& name);
bool HasMesh(const std::string& name);
}  // namespace resources

}  // namespace eng
