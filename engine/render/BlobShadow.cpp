/*
 * Lists the shadow with the Renderer while it is enabled and works out its ground disc afresh on
 * each Footprint() call.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace eng {

void BlobShadow::OnEnable() { Engine::Get().GetModule<Renderer>().Add(this); }
void BlobShadow::OnDisable() { Engine::Get().GetModule<Renderer>().Remove(this); }

Vec4 BlobShadow::Footprint() const {
  Vec3 p = transform->position() + offset;
  float h = std::max(0.0f, p.y);
  // With fadeHeight 4 and p.y 1, fade is 0.75, so opacity 0.45 gives alpha 0.3375.
  float fade = fadeHeight > 0 ? Clamp01(1 - h / fadeHeight) : 1.0f;
  float alpha = Clamp01(opacity) * fade;
  if (auto* mr = GetComponent<MeshRenderer>(); mr && !mr->castShadows) alpha = 0;
  // A higher object throws a wider, fainter blob.
  float diameter = size * (1 + 0.4f * (1 - fade));
  return {p.x, p.z, diameter, alpha};
}

}  // namespace eng
