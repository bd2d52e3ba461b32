#pragma once
// CameraManager: the shoot-out's two cameras. At every turn it puts the main
// camera 5 m behind the ball on the line to the goal and the back camera 6 m
// behind the goal on the same line, sets the field of view for the screen's
// shape, and at the kick moves the main camera up and toward the goal while
// it turns to follow the ball.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/penalty/PenaltyTypes.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace game {

class CameraManager : public eng::Component {
 public:
  static inline eng::Ref<CameraManager> share;
  static inline eng::Notification<> EventReset;

  eng::GameObject* _cameraMain = nullptr;   // scene-set: carries SmoothLookAt
  eng::GameObject* _cameraBack = nullptr;   // scene-set
  std::vector<eng::Camera*> _camerasMain;   // scene-set
  eng::Camera* _cameraMainComponent = nullptr;
  int _FOVportrait = 40, _FOVlandscape = 30;
  bool isPortrait = true;
  float yBackCamera = 1;
  float cameraMainDistanceToBall = -5;
  float cameraMainY = 1.7f;
  bool _isCameraMoving = false;
  eng::Tween _tweenCamera;
  float testXZ = 0.8f, testY = 5;
  float _currentFOV = 30;
  float distanceBackCameraToBall = 6;

  void reset();
  void eventShoot() { MoveCameraWhenShoot(); }
  void MoveCameraWhenShoot();
  void updateCameraFOV();
  void turnOn();
  void turnOff();

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  Subscriptions subs_;
};

}  // namespace game
