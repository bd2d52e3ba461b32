#pragma once
// Tweens: values and transforms that change smoothly over time, for menus,
// cut-scenes and scenery. A builder starts a tween and returns
// a handle whose setters chain:
//
//   Tween::MoveTo(flag, {0, 3, 0}, 0.8f).SetDelay(0.2f).SetEase(Ease::OutBack)
//       .OnComplete([this] { ShowResult(); });
//   Tween::Value(this, 0.0f, 1.0f, 0.5f).OnUpdate([this](float a) { panel->alpha = a; });
//   Tween::MovePath(camera, {a, b, c, d}, 4).SetOrientToPath().SetLoops(-1, LoopType::YoYo);
//
// Rules:
// - Tweens run in game time (standing still at time scale 0) in the animation
//   pass of the frame; SetIgnoreTimeScale(true) runs one in real time.
// - A tween belongs to its owner (the component or object given to the
//   builder) and stops silently, without callbacks, when the owner is destroyed.
// - Move, scale and rotate tweens start from wherever the object is when their
//   delay ends. A path starts at its first point.
// - The default ease is Linear; loops default to 1 (play once).
// - OnUpdate(float) gets the value of a float tween and the eased progress of
//   any other tween; OnUpdate(Vec3) gets the current vector (the value, the
//   position, or the rotation as Euler angles).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class Component;
class GameObject;
struct TweenState;

enum class LoopType {
  Restart,  // every loop runs from start to end
  YoYo,     // loops alternate forward and back
};

class Tween {
 public:
  Tween() = default;  // an empty handle: every setter does nothing

  static Tween Value(Component* owner, float from, float to, float duration);
  static Tween Value(GameObject* owner, float from, float to, float duration);
  static Tween Value(Component* owner, Vec3 from, Vec3 to, float duration);
  static Tween Value(GameObject* owner, Vec3 from, Vec3 to, float duration);
  static Tween MoveTo(GameObject* go, Vec3 to, float duration);       // world position
  static Tween MoveLocalTo(GameObject* go, Vec3 to, float duration);  // position in the parent
  static Tween ScaleTo(GameObject* go, Vec3 to, float duration);      // local scale
  static Tween RotateTo(GameObject* go, Vec3 euler, float duration);  // world rotation, shortest way
  // Along a smooth curve through `points` (world positions), by distance.
  static Tween MovePath(GameObject* go, std::vector<Vec3> points, float duration);

  // Stops every tween owned by `go` or one of its components. With `complete`,
  // each jumps to its end and calls its OnComplete first.
  static void Stop(GameObject* go, bool complete = false);
  static bool IsTweening(GameObject* go);  // running or waiting out a delay
  static void StopAll(bool complete = false);

  Tween& SetDelay(float seconds);  // before the first loop
  Tween& SetEase(Ease ease);
  // `count` plays in all (-1: forever; a YoYo of 2 goes there and back).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetIgnoreTimeScale(bool on = true);
  Tween& OnUpdate(std::function<void(float)> fn);
  Tween& OnUpdate(std::function<void(Vec3)> fn);
  Tween& OnComplete(std::function<void()> fn);  // after the last loop
  // Paths only: turn the object to face along the path, looking `fraction` of
  // the path's length ahead (default 0.05). SetLookAhead turns orientation on.
  Tween& SetOrientToPath(bool on = true);
  Tween& SetLookAhead(float fraction);

  // Stops this tween (jumping to its end and completing when asked).
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  explicit Tween(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}
  Tween Started();  // hands the new tween to the module
  std::shared_ptr<TweenState> state_;
};

}  // namespace eng
