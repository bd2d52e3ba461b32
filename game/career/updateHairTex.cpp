/*
 * Copies the body's first material entry to the MeshRenderer on this object, once in Start and
 * again on request.
 */
#include "game/career/updateHairTex.h"

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void updateHairTex::Start() {
  eng::bindings::Bind("updateHairTex.updateHair", [this] { updateHair(); }, this);
  if (playerMesh) updateHair();
}

void updateHairTex::updateHair() {
  if (!playerMesh) return;
  auto* mine = gameObject->GetComponent<eng::MeshRenderer>();
  auto* body = playerMesh->GetComponent<eng::MeshRenderer>();
  if (!mine || !body || body->materials.empty()) return;
  // An empty list gets its first entry; otherwise slot 0 is replaced and later slots stay.
  if (mine->materials.empty())
    mine->materials.push_back(body->materials[0]);
  else
    mine->materials[0] = body->materials[0];
}

}  // namespace game
