#pragma once
// Assembles eng::MeshData for the art kit's meshes: vertices, triangles per
// sub-mesh and lathed surfaces (rings swept round the y axis). Triangles are
// wound from the vertex normals, so every face comes out front-facing the way
// the renderer expects (cross(b - a, c - a) along the outward normal) whatever
// order a shape lists its corners in.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

namespace game::art {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name, int slots = 1);

  // A cross-section of a lathed surface, listed from the top down: half-widths
  // along x and z at height y, and the v texture coordinate. A ring with zero
  // radii is a pole.
  struct Ring {
    float rx, rz, y, v;
  };
  // Maps a lathed vertex to a uv: u01 runs round the ring (0..1 over the sweep),
  // `local` is the position relative to the lathe's centre.
  using UvFn = std::function<eng::Vec2(float u01, float v, const eng::Vec3& local)>;

  uint32_t Vertex(const eng::Vec3& p, const eng::Vec3& n, const eng::Vec2& uv, int bone = -1);
  // Adds the triangle facing along its vertices' normals; degenerate ones are dropped.
  void Triangle(int slot, uint32_t a, uint32_t b, uint32_t c);
  void Quad(int slot, uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // A flat convex polygon with its own vertices and the given uvs.
  void Face(int slot, const std::vector<eng::Vec3>& pts, const std::vector<eng::Vec2>& uvs, int bone = -1);
  // A flat face seen from both sides (nets, flags): two faces, opposite normals.
  void TwoSidedFace(int slot, const std::vector<eng::Vec3>& pts, const std::vector<eng::Vec2>& uvs);

  // Sweeps `rings` round `centre` from phi0 to phi1 degrees (x = rx cos phi,
  // z = rz sin phi) with smooth normals. Closes the ends with flat caps when
  // asked (for a full sweep).
  void Lathe(int slot, const std::vector<Ring>& rings, int segments, const eng::Vec3& centre, int bone = -1,
             float phi0 = 0, float phi1 = 360, const UvFn& uv = {}, bool capTop = false, bool capBottom = false);
  // A closed box with flat faces, uvs 0..1 per face (or `uv` for every vertex when given).
  void Box(int slot, const eng::Vec3& centre, const eng::Vec3& size, int bone = -1,
           const std::function<eng::Vec2(int face, eng::Vec2 uv)>& uv = {});
  // A closed hexahedron from eight corners: bottom four then top four, each counter-clockwise seen from above.
  void Hexahedron(int slot, const eng::Vec3 (&c)[8], int bone, const std::function<eng::Vec2(const eng::Vec3&)>& uv);

  // Scales every later lathe's segment count (at least 3): a lighter copy of a
  // shape for when it is seen small.
  void SetDetail(float detail) { detail_ = detail; }

  eng::MeshData& mesh() { return m_; }
  eng::MeshData Take();

 private:
  eng::MeshData m_;
  bool withBones_ = false;
  float detail_ = 1;
};

// A capped cylinder of `radius` from a to b (bars of the goal frame).
eng::MeshData MakeBar(const eng::Vec3& a, const eng::Vec3& b, float radius, int segments = 10);

}  // namespace game::art
