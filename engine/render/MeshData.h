#pragma once
// Geometry in memory: the procedural art kit makes these, the renderer uploads
// them. Sub-meshes index into material slots (a figure's skin, hair and kit).
// A vertex may be bound to a rig bone, so animated figures deform with their rig.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct MeshData {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;      // (0,0) is the picture's top-left, v runs down it (as in Overlay2D)
  std::vector<Color> colors;  // optional, per vertex
  std::vector<int> bones;     // optional, per vertex: rig bone index, -1 for none
  struct SubMesh {
    std::vector<uint32_t> indices;  // triangles
  };
  std::vector<SubMesh> submeshes;

  size_t vertexCount() const { return positions.size(); }
  // Bounds in local space.
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;
  // Appends another mesh (transformed by `m`) into sub-mesh `slot`.
  void Append(const MeshData& other, const Mat4& m, int slot = 0, int bone = -1);
  void RecalculateNormals();
  // Turns round any triangle whose winding disagrees with its vertex normals,
  // so generated shapes come out clockwise seen from outside.
  void OrientToNormals();

  // Simple shapes centred on the origin, one sub-mesh, uv 0..1 on each face
  // (the picture upright seen from outside).
  static MeshData Box(Vec3 size = {1, 1, 1});
  // In the xy plane, facing -z: a camera looking along +z sees its front.
  static MeshData Quad(Vec2 size = {1, 1});
  // In the xz plane, facing up; uv 0..1 across the whole plane, the picture's
  // top at +z (upright for a camera looking along +z).
  static MeshData Plane(Vec2 size = {10, 10}, int segments = 1);
  static MeshData Sphere(float radius = 0.5f, int segments = 16);
  // Upright along y; `height` is the whole length, caps included.
  static MeshData Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
  static MeshData Capsule(float radius = 0.5f, float height = 2, int segments = 16);
};

}  // namespace eng
