/*
 * Keeps the Renderer's light list in step with enabling and disabling; sun() reads its front, or
 * gives null without an engine, renderer or light.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {

void Light::OnEnable() { Engine::Get().GetModule<Renderer>().Add(this); }
void Light::OnDisable() { Engine::Get().GetModule<Renderer>().Remove(this); }

Light* Light::sun() {
  if (!Engine::Exists()) return nullptr;
  auto* r = Engine::Get().FindModule<Renderer>();
  return r && !r->lights().empty() ? r->lights().front() : nullptr;
}

}  // namespace eng
