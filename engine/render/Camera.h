#pragma once
// A view of the scene. Every enabled camera draws each frame, lowest depth
// first, into its part of the screen (rect, normalised 0..1 from the
// bottom-left); what it draws over depends on clearFlags. The camera looks
// along its transform's forward (+z) with +x on the right (left-handed view
// and projection). Scale on the camera's transform is ignored.
//
// Camera::main() is the enabled camera tagged "MainCamera", else the first
// enabled camera. Screen points are pixels from the bottom-left of the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// A line from a camera into the scene (origin on the near plane, unit direction).
struct CameraRay {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera();
  static Camera* main();
  // Enabled cameras in draw order (depth, then creation).
  static std::vector<Camera*> allCameras();

  int depth = 0;
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in metres
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Vec4 rect{0, 0, 1, 1};  // x, y, w, h of the screen, normalised from the bottom-left
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor = Color::Rgb8(49, 77, 121);
  unsigned cullingMask = 0xffffffffu;  // bit per GameObject::layer

  // The screen part in pixels (x, y, w, h) for the current screen size.
  Vec4 pixelRect() const;
  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;

  CameraRay ScreenPointToRay(Vec2 pixel) const;
  CameraRay ViewportPointToRay(Vec2 viewport) const;
  // Pixels from the bottom-left; z is the distance in front of the camera (metres).
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  // x, y in viewport (0..1) or pixels; z the distance in front of the camera.
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToWorldPoint(const Vec3& pixel) const;

  void OnEnable() override;
  void OnDisable() override;

  long long serial() const { return serial_; }

 private:
  long long serial_;
};

}  // namespace eng
