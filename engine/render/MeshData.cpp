#include "engine/render/MeshData.h"

namespace eng {

Vec3 MeshData::boundsMin() const {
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

void MeshData::Append(const MeshData& o, const Mat4& m, int slot, int bone) {
  uint32_t base = uint32_t(positions.size());
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  bool hadBones = !bones.empty() || bone >= 0 || !o.bones.empty();
  if (hadBones && bones.size() < positions.size()) bones.resize(positions.size(), -1);
  bool hadColors = !colors.empty() || !o.colors.empty();
  if (hadColors && colors.size() < positions.size()) colors.resize(positions.size(), Color::White());
  for (size_t i = 0; i < o.positions.size(); ++i) {
    positions.push_back(Vec3(m * Vec4(o.positions[i], 1)));
    normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : Vec3(0, 1, 0));
    uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vec2(0));
    if (hadColors) colors.push_back(i < o.colors.size() ? o.colors[i] : Color::White());
    if (hadBones) bones.push_back(bone >= 0 ? bone : (i < o.bones.size() ? o.bones[i] : -1));
  }
  if (submeshes.size() <= size_t(slot)) submeshes.resize(size_t(slot) + 1);
  for (auto& sm : o.submeshes)
    for (uint32_t idx : sm.indices) submeshes[size_t(slot)].indices.push_back(base + idx);
}

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (auto& sm : submeshes)
    for (size_t i = 0; i + 2 < sm.indices.size(); i += 3) {
      uint32_t a = sm.indices[i], b = sm.indices[i + 1], c = sm.indices[i + 2];
      Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  for (auto& n : normals) n = Normalized(n);
}

}  // namespace eng
