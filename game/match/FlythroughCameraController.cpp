/*
 * Runs a slow-motion camera flight along one path while looking at a point on a second. SlideTo
 * starts it and its tween feeds SlidePercentage, Update places the camera from percentage, and
 * normaltime hands the view back to the main camera.
 */
#include "game/match/FlythroughCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace game {

void FlythroughCameraController::Start() {
  MainCamera = eng::GameObject::FindWithTag("MainCamera");
  // The paths are built once here, so both lists need their points before Start; Update repeats
  // the same size check.
  if (movePath.size() >= 2 && lookPath.size() >= 2) {
    move_ = eng::Path(movePath);
    look_ = eng::Path(lookPath);
  }
}

void FlythroughCameraController::Update() {
  if (movePath.size() < 2 || lookPath.size() < 2) return;
  // Only a camera that is showing needs placing.
  auto* cam = GetComponent<eng::Camera>();
  if (cam && !cam->enabled()) return;
  transform->SetPosition(move_.PointAt(percentage));
  eng::Vec3 l = look_.PointAt(percentage);
  if (lookTarget) lookTarget->transform.SetPosition(l);
  transform->LookAt(l);
}

// The argument is ignored. A flight begins at a random point up to 0.6 and runs to 1; the earlier
// tween is stopped first so that two never run together.
void FlythroughCameraController::SlideTo(float) {
  ++flights;
  percentage = eng::Random::Range(0.0f, 0.6f);
  eng::Tween::Stop(gameObject);
  slowtime();
  eng::Tween::Value(gameObject, percentage, 1.0f, 1.5f)
      .SetEase(eng::Ease::InOutCubic)
      .OnUpdate([this](float v) { SlidePercentage(v); })
      .OnComplete([this] { normaltime(); });
}

void FlythroughCameraController::slowtime() {
  if (MainCamera)
    if (auto* cam = MainCamera->GetComponent<eng::Camera>()) cam->SetEnabled(false);
  eng::Time::timeScale = 0.35f;
}

void FlythroughCameraController::normaltime() {
  if (MainCamera)
    if (auto* cam = MainCamera->GetComponent<eng::Camera>()) cam->SetEnabled(true);
  eng::Time::timeScale = 1;
  eng::GameObject* self = goalkeepercamera ? goalkeepercamera : gameObject;
  if (auto* cam = self->GetComponent<eng::Camera>()) cam->SetEnabled(false);
}

}  // namespace game
