/*
 * Builds ready-made scene objects, so that a scene builder only has to say what stands where. The
 * material helpers feed the drawing helpers: the caller makes materials first and passes them in
 * sub-mesh order. Each object builder creates a new object, under the given parent if it takes
 * one, and returns a plain pointer that the caller can go on configuring. Figures are the
 * exception to building everything afresh, since they share two meshes and differ by their
 * materials.
 */
#include "game/scenes/SceneKit.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/assets/Meshes.h"

namespace game::kit {

using eng::GameObject;
using eng::Vec3;

std::shared_ptr<eng::Material> Lit(eng::Color c, const std::string& texture) {
  return eng::Material::Create("Diffuse", c, texture.empty() ? nullptr : eng::resources::LoadTexture(texture));
}

std::shared_ptr<eng::Material> Unlit(eng::Color c, const std::string& texture, bool transparent) {
  // Transparency is tested first, so it wins even without a texture: an empty name with
  // transparent set gives "Unlit/Transparent" and a null texture.
  std::string shader = transparent ? "Unlit/Transparent" : texture.empty() ? "Unlit/Color" : "Unlit/Texture";
  return eng::Material::Create(shader, c, texture.empty() ? nullptr : eng::resources::LoadTexture(texture));
}

// Makes a new mesh on each call; for repeated objects, create the mesh once and use the overload
// below.
GameObject* Drawn(const std::string& name, const eng::MeshData& mesh,
                  std::initializer_list<std::shared_ptr<eng::Material>> materials, eng::Transform* parent) {
  return Drawn(name, eng::Mesh::Create(mesh), materials, parent);
}

GameObject* Drawn(const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                  std::initializer_list<std::shared_ptr<eng::Material>> materials, eng::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* r = go->AddComponent<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->materials.assign(materials.begin(), materials.end());
  return go;
}

GameObject* SolidBox(const std::string& name, Vec3 center, Vec3 size, eng::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform.SetPosition(center);
  // The size goes on the collider, not into the transform's scale, so children are not stretched
  // by it.
  go->AddComponent<eng::BoxCollider>()->size = size;
  return go;
}

GameObject* TriggerBox(const std::string& name, Vec3 center, Vec3 size, const std::string& tag, eng::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->tag = tag;
  go->transform.SetPosition(center);
  auto* box = go->AddComponent<eng::BoxCollider>();
  box->size = size;
  box->isTrigger = true;
  return go;
}

GameObject* Marker(const std::string& name, Vec3 position, Vec3 forward, eng::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform.SetPosition(position);
  go->transform.SetRotation(eng::LookRotation(forward));
  return go;
}

namespace {
constexpr float kFigureFarViewFraction = 0.14f;
}  // namespace

Figure MakeFigure(const std::string& name, const std::string& kitTexture, eng::Color shorts, eng::Color socks,
                  eng::Color skin, eng::Color hair, std::shared_ptr<eng::AnimatorController> controller,
                  float modelOffsetY) {
  // Built on the first call and kept for later figures. The game:: prefix is required, because the
  // plain name would find this namespace's own MakeFigure.
  static const eng::MeshData figureMesh = game::MakeFigure();
  static const std::shared_ptr<eng::Mesh> shared = eng::Mesh::Create(figureMesh);
  // Players seen small (under about a seventh of the view's height) are drawn with lighter heads and limbs.
  static const std::shared_ptr<eng::Mesh> far = eng::Mesh::Create(game::MakeFigure(0.5f));
  Figure f;
  f.root = GameObject::Create(name);
  f.model = GameObject::Create("Model", &f.root->transform);
  // The offset sits on the child, so placing or moving the root keeps it.
  f.model->transform.SetLocalPosition({0, modelOffsetY, 0});
  f.model->AddComponent<eng::Rig>()->bone(eng::Bone::Hips);  // the skeleton exists before the mesh binds to it
  auto* r = f.model->AddComponent<eng::MeshRenderer>();
  r->mesh = shared;
  r->farMesh = far;
  r->farViewFraction = kFigureFarViewFraction;
  // Slots 0 to 4 are skin, hair, kit, shorts and socks; reordering them would dress the wrong
  // parts.
  r->materials = {Lit(skin, "Textures/skin"), Lit(hair), Lit(eng::Color::White(), kitTexture), Lit(shorts),
                  Lit(socks, "Kits/socks_boots")};
  r->BindRigBones(&f.model->transform);
  f.animator = f.model->AddComponent<eng::Animator>(controller);
  return f;
}

}  // namespace game::kit
