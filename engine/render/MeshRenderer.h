#pragma once
// Draws a mesh at its object's transform, one material per sub-mesh (a sub-mesh
// past the last material uses the last one; none draws plain white Diffuse).
// Renderers sharing a mesh, sub-mesh, shader and texture are drawn together in
// one instanced call, whatever their colours.
//
// Rigid skinning: give `bones` the figure's bone transforms, indexed like the
// mesh's vertex bone numbers (the humanoid rig's Bone order). A vertex bound
// to bone i is moved by bone i's world matrix times the inverse of its rest
// matrix; vertices with no bone (-1) follow this object's transform. Rest
// matrices default to the rig's rest positions (RestPosition, identity
// rotations) in this object's space; set `bindPoses` (inverse rest matrices)
// for other rigs. Bones belong to the figure and must live as long as it.
//
// castShadows: when false, a BlobShadow on the same object is not drawn.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)) {
    materials.push_back(std::move(mat));
  }

  std::shared_ptr<Mesh> mesh;
  // A lighter mesh with the same sub-meshes and bones, drawn instead of `mesh`
  // by a camera that sees this renderer's bounds smaller than `farViewFraction`
  // of its view's height (none when null or 0).
  std::shared_ptr<Mesh> farMesh;
  float farViewFraction = 0;
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;
  std::vector<Transform*> bones;
  std::vector<Mat4> bindPoses;

  // The first material (created white Diffuse if there is none).
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> m);
  // Binds `bones` to the humanoid rig: bone i is the descendant named like kHumanoidRig[i].
  void BindRigBones(Transform* root);

  // Bone matrices for drawing (bone world x inverse rest), one per bone.
  void BoneMatrices(std::vector<Mat4>& out) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
