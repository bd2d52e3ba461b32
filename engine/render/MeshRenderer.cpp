/*
 * Registers with the Renderer on enable and leaves it on disable, fills in a missing first
 * material, and ties a skinned mesh to rig transforms. BindRigBones looks the bones up by name
 * once; BoneMatrices then reads their current pose and gives one matrix per entry. Entry i must
 * mean the same bone in bones and bindPoses.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace eng {

void MeshRenderer::OnEnable() { Engine::Get().GetModule<Renderer>().Add(this); }
void MeshRenderer::OnDisable() { Engine::Get().GetModule<Renderer>().Remove(this); }

std::shared_ptr<Material> MeshRenderer::material() {
  if (materials.empty() || !materials[0]) {
    if (materials.empty()) materials.resize(1);
    materials[0] = Material::Create("Diffuse");
  }
  return materials[0];
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
  if (materials.empty())
    materials.push_back(std::move(m));
  else
    materials[0] = std::move(m);
}

namespace {
// Depth first, testing a child before its own children; t itself is not tested.
Transform* FindDescendant(Transform* t, const char* name) {
  for (Transform* c : t->children()) {
    if (c->gameObject->name == name) return c;
    if (Transform* f = FindDescendant(c, name)) return f;
  }
  return nullptr;
}
}  // namespace

// Keeps one entry per rig bone even when a name is not found; BoneMatrices gives such null entries
// the renderer's own matrix.
void MeshRenderer::BindRigBones(Transform* root) {
  bones.assign(size_t(kBoneCount), nullptr);
  if (!root) return;
  for (int i = 0; i < kBoneCount; ++i) bones[size_t(i)] = FindDescendant(root, kHumanoidRig[size_t(i)].name);
}

void MeshRenderer::BoneMatrices(std::vector<Mat4>& out) const {
  Mat4 model = transform->localToWorldMatrix();
  out.resize(bones.size());
  // Bones come parents first (the rig's order): reuse a parent's world matrix
  // instead of walking up the hierarchy for every bone.
  static thread_local std::vector<Mat4> world;
  world.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    Transform* b = bones[i];
    if (!b) {
      out[i] = model;
      world[i] = model;
      continue;
    }
    // Only earlier entries have their world matrix ready; a parent not among them means the full
    // walk up.
    long parent = -1;
    for (size_t k = 0; k < i; ++k)
      if (bones[k] == b->parent()) parent = long(k);
    if (parent >= 0) {
      Mat4 local = glm::translate(Mat4(1), b->localPosition()) * glm::mat4_cast(b->localRotation()) *
                   glm::scale(Mat4(1), b->localScale());
      world[i] = world[size_t(parent)] * local;
    } else {
      world[i] = b->localToWorldMatrix();
    }
    // Takes a vertex from rest space to the bone's own: with a joint resting at y = 1, a vertex at
    // 1.2 becomes 0.2, which the bone's world matrix then places.
    Mat4 inverseRest;
    if (i < bindPoses.size())
      inverseRest = bindPoses[i];
    else if (i < size_t(kBoneCount))
      inverseRest = glm::translate(Mat4(1), -RestPosition(Bone(i)));
    else
      inverseRest = Mat4(1);
    out[i] = world[i] * inverseRest;
  }
}

}  // namespace eng
