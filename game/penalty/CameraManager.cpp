/*
 * Places both cameras from the ball's position at each reset and sends the main one on a tween at
 * the kick. _isCameraMoving links the two steps: MoveCameraWhenShoot sets it and does nothing
 * while it is set, and reset clears it. A new kick therefore moves the camera only after a reset.
 */
#include "game/penalty/CameraManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/penalty/Operations.h"
#include "game/penalty/Shoot.h"
#include "game/penalty/SmoothLookAt.h"

namespace game {

using eng::Vec3;

void CameraManager::Awake() {
  share = this;
  if (_cameraMain) _cameraMainComponent = _cameraMain->GetComponent<eng::Camera>();
  ops::Bind("CameraManager.reset", [this] { reset(); }, this);
  ops::Bind("CameraManager.MoveCameraWhenShoot", [this] { MoveCameraWhenShoot(); }, this);
  ops::Bind("CameraManager.updateCameraFOV", [this] { updateCameraFOV(); }, this);
  ops::Bind("CameraManager.turnOn", [this] { turnOn(); }, this);
  ops::Bind("CameraManager.turnOff", [this] { turnOff(); }, this);
}

void CameraManager::Start() { subs_.Add(Shoot::EventShoot, [this] { eventShoot(); }); }

void CameraManager::reset() {
  // Stopped first, or a tween still running from the last kick would pull the camera off the place
  // set below.
  _tweenCamera.Kill();
  SmoothLookAt* look = _cameraMain ? _cameraMain->GetComponent<SmoothLookAt>() : nullptr;
  if (look) look->target = nullptr;
  _isCameraMoving = false;
  updateCameraFOV();
  if (!Shoot::share) return;
  const Vec3 B = Shoot::share->transform->position();
  // Direction from the ball to the world origin, flattened to the ground. A ball at (0, 0, -11)
  // gives heading 0, so the main camera lands at z = -11 - 5 = -16 and the back camera at z = 6.
  // The main distance has to stay negative to be behind the ball.
  const Vec3 d = eng::Normalized(Vec3(-B.x, 0, -B.z));
  const float h = std::atan2(d.x, d.z) * eng::kRad2Deg;
  const float s = std::sin(h * eng::kDeg2Rad), c = std::cos(h * eng::kDeg2Rad);
  if (_cameraMain) {
    _cameraMain->transform.SetPosition({B.x + cameraMainDistanceToBall * s, cameraMainY, B.z + cameraMainDistanceToBall * c});
    _cameraMain->transform.SetEulerAngles({6, h, 0});
  }
  if (_cameraBack) {
    _cameraBack->transform.SetPosition({distanceBackCameraToBall * s, yBackCamera, distanceBackCameraToBall * c});
    _cameraBack->transform.LookAt(B);
  }
  // Raised last, so listeners find both cameras in place; without a Shoot instance it is not
  // raised.
  EventReset.Raise();
}

void CameraManager::updateCameraFOV() {
  // A square screen counts as landscape.
  isPortrait = eng::Screen::height > eng::Screen::width;
  const int fov = isPortrait ? _FOVportrait : _FOVlandscape;
  for (eng::Camera* cam : _camerasMain)
    if (cam && !cam->orthographic) cam->fieldOfView = float(fov);
  _currentFOV = float(fov);
}

void CameraManager::MoveCameraWhenShoot() {
  if (_isCameraMoving || !_cameraMain || !Shoot::share) return;
  _isCameraMoving = true;
  if (auto* look = _cameraMain->GetComponent<SmoothLookAt>()) look->target = Shoot::share->gameObject;
  const Vec3 b = Shoot::share->transform->position();
  // Scaling x and z by 0.8 moves along the line to the origin: a ball at z = -11 gives z = -8.8,
  // at height 5.
  _tweenCamera = eng::Tween::MoveTo(_cameraMain, {b.x * testXZ, testY, b.z * testXZ}, 3);
  _currentFOV = float(_FOVportrait);
}

void CameraManager::turnOn() {
  if (_cameraMain) _cameraMain->SetActive(true);
  if (_cameraBack) _cameraBack->SetActive(false);
}

void CameraManager::turnOff() {
  // Unlike turnOn, this leaves neither camera active.
  if (_cameraMain) _cameraMain->SetActive(false);
  if (_cameraBack) _cameraBack->SetActive(false);
}

}  // namespace game
