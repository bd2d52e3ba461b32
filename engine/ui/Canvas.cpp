/*
 * Works out how many screen pixels a canvas unit covers, and enters the canvas in UiSystem while
 * it is enabled. Scale and size are computed from Screen at each call, so a resize needs no
 * notice.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng::ui {

namespace {
long long g_nextSequence = 0;
}

Canvas::Canvas() : sequence_(g_nextSequence++) {}

Canvas* Canvas::Create(const std::string& name, int sortOrder, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->StretchToParent();
  Canvas* c = go->AddComponent<Canvas>();
  c->sortOrder = sortOrder;
  return c;
}

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
  // A minimised or unset size gives 1, keeping log2 away from zero and size() from dividing by it.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float lw = std::log2(screen.x / reference.x);
  float lh = std::log2(screen.y / reference.y);
  // Blending logarithms: 1920x540 against 1920x1080 gives lw 0 and lh -1, so match 0.5 yields
  // 2^-0.5, about 0.71.
  return std::exp2(lw + (lh - lw) * Clamp01(match));
}

float Canvas::scaleFactor() const {
  if (fitInside) {
    // Match 0 is the pure width fit, 1 the height fit; 1920x540 gives min(1, 0.5), a 3840x1080
    // canvas.
    float w = ScaleFor(Vec2(Screen::width, Screen::height), referenceResolution, 0);
    float h = ScaleFor(Vec2(Screen::width, Screen::height), referenceResolution, 1);
    return std::min(w, h);
  }
  return ScaleFor(Vec2(Screen::width, Screen::height), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::size() const { return Vec2(Screen::width, Screen::height) / scaleFactor(); }

void Canvas::OnEnable() { Engine::Get().GetModule<UiSystem>().AddCanvas(this); }

void Canvas::OnDisable() {
  // FindModule: the engine may be tearing down, and must not grow a module then.
  if (auto* ui = Engine::Get().FindModule<UiSystem>()) ui->RemoveCanvas(this);
}

}  // namespace eng::ui
