#pragma once
// Small builders the scene descriptions share: a drawn object, a trigger box,
// a marker, a figure on the rig. They keep each scene builder a readable list
// of what stands where.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace eng {
class GameObject;
class Transform;
class Material;
class Texture;
class Mesh;
class Animator;
class AnimatorController;
class BoxCollider;
}  // namespace eng

namespace game::kit {

// An object drawing `mesh` with one material per sub-mesh.
eng::GameObject* Drawn(const std::string& name, const eng::MeshData& mesh,
                       std::initializer_list<std::shared_ptr<eng::Material>> materials,
                       eng::Transform* parent = nullptr);
// The same with a mesh many objects share (boards, flags): they can be drawn together.
eng::GameObject* Drawn(const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                       std::initializer_list<std::shared_ptr<eng::Material>> materials,
                       eng::Transform* parent = nullptr);
std::shared_ptr<eng::Material> Lit(eng::Color c, const std::string& texture = "");
std::shared_ptr<eng::Material> Unlit(eng::Color c, const std::string& texture = "", bool transparent = false);

// A static box collider (a wall, a net panel).
eng::GameObject* SolidBox(const std::string& name, eng::Vec3 center, eng::Vec3 size, eng::Transform* parent = nullptr);
// A trigger volume given by its centre and size, tagged `tag`.
eng::GameObject* TriggerBox(const std::string& name, eng::Vec3 center, eng::Vec3 size, const std::string& tag = "Untagged",
                            eng::Transform* parent = nullptr);
// An empty object at a position, facing `forward`.
eng::GameObject* Marker(const std::string& name, eng::Vec3 position, eng::Vec3 forward = eng::vec3::forward,
                        eng::Transform* parent = nullptr);

struct Figure {
  eng::GameObject* root = nullptr;   // carries the behaviour, the body collider
  eng::GameObject* model = nullptr;  // the drawn figure with its rig and animator
  eng::Animator* animator = nullptr;
};
// A humanoid figure: skin, hair, kit (slot 2), shorts, socks.
Figure MakeFigure(const std::string& name, const std::string& kitTexture, eng::Color shorts, eng::Color socks,
                  eng::Color skin, eng::Color hair, std::shared_ptr<eng::AnimatorController> controller,
                  float modelOffsetY = 0);

}  // namespace game::kit
