/*
 * Turns a camera's transform and lens fields into matrices, and maps points between world,
 * viewport and screen pixels. Nothing is cached: each call reads the transform, the fields and the
 * current Screen size again. The pixel variants go through pixelRect() and hand over to the
 * viewport ones. Enabled cameras are listed by the Renderer, which main() and allCameras() look up
 * without creating it.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
long long g_serial = 0;
}

Camera::Camera() : serial_(++g_serial) {}

void Camera::OnEnable() { Engine::Get().GetModule<Renderer>().Add(this); }
void Camera::OnDisable() { Engine::Get().GetModule<Renderer>().Remove(this); }

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  auto* r = Engine::Get().FindModule<Renderer>();
  if (!r) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : r->cameras()) {
    // A tagged camera wins wherever it stands in the list; the first one is only the fallback.
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  if (!Engine::Exists()) return {};
  auto* r = Engine::Get().FindModule<Renderer>();
  if (!r) return {};
  std::vector<Camera*> out = r->cameras();
  // The sort is stable, so cameras of equal depth keep the Renderer's order.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Vec4 Camera::pixelRect() const {
  float w = float(Screen::width), h = float(Screen::height);
  Vec4 r = glm::clamp(rect, Vec4(0), Vec4(1));
  float x0 = r.x * w, y0 = r.y * h;
  // The right and top edges are clamped, not the size: rect x 0.5 with w 1 on a 1280 pixel screen
  // gives x 640 and width 640.
  float x1 = std::min(1.0f, r.x + r.z) * w, y1 = std::min(1.0f, r.y + r.w) * h;
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Camera::aspect() const {
  Vec4 p = pixelRect();
  // An empty rect would divide by zero here and spoil the projection, hence the fixed ratio.
  return p.w > 0 && p.z > 0 ? p.z / p.w : 16.0f / 9.0f;
}

Mat4 Camera::viewMatrix() const {
  Mat4 world = glm::translate(Mat4(1), transform->position()) * glm::mat4_cast(transform->rotation());
  return glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
  // Keeps near above zero and far beyond near, as equal planes would make the depth terms divide
  // by zero.
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    float hh = orthographicSize, hw = orthographicSize * aspect();
    return glm::orthoLH_NO(-hw, hw, -hh, hh, n, f);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-2f, 179.0f)), aspect(), n, f);
}

CameraRay Camera::ViewportPointToRay(Vec2 v) const {
  Mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
  // In this projection NDC depth runs from -1 at the near plane to 1 at the far plane.
  Vec4 ndcN(v.x * 2 - 1, v.y * 2 - 1, -1, 1), ndcF(v.x * 2 - 1, v.y * 2 - 1, 1, 1);
  Vec4 a = inv * ndcN, b = inv * ndcF;
  Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
  return {pa, Normalized(pb - pa)};
}

CameraRay Camera::ScreenPointToRay(Vec2 px) const {
  Vec4 r = pixelRect();
  Vec2 v = {r.z > 0 ? (px.x - r.x) / r.z : 0.5f, r.w > 0 ? (px.y - r.y) / r.w : 0.5f};
  return ViewportPointToRay(v);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  Vec4 view = viewMatrix() * Vec4(world, 1);
  Vec4 clip = projectionMatrix() * view;
  // Keeps the division finite for a point level with the camera, where perspective w is 0.
  float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 v = WorldToViewportPoint(world);
  Vec4 r = pixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
  // Points on the near and far planes in view space, then the one at depth z.
  Mat4 invProj = glm::inverse(projectionMatrix());
  Vec4 a = invProj * Vec4(v.x * 2 - 1, v.y * 2 - 1, -1, 1), b = invProj * Vec4(v.x * 2 - 1, v.y * 2 - 1, 1, 1);
  Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
  float dz = pb.z - pa.z;
  // Depth z is not clamped to the planes: values outside them extend the same line.
  Vec3 p = std::abs(dz) > 1e-9f ? pa + (pb - pa) * ((v.z - pa.z) / dz) : pa;
  return transform->position() + transform->rotation() * p;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& px) const {
  Vec4 r = pixelRect();
  return ViewportToWorldPoint({r.z > 0 ? (px.x - r.x) / r.z : 0.5f, r.w > 0 ? (px.y - r.y) / r.w : 0.5f, px.z});
}

}  // namespace eng
