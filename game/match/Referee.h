#pragma once
// Referee: the decorative referee figure (object "Referee") that jogs after
// the ball, keeping 6 to 10 units away, and stops when the ball leaves its zone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class Referee : public eng::Component {
 public:
  eng::GameObject* ball = nullptr;  // scene-set
  eng::Animator* thisAnimator = nullptr;
  eng::Vec3 initialTransform{0, 0, 0};
  eng::Quat initialRotation{1, 0, 0, 0};
  bool movingState = true;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void stopReferee();
  void getBack();
  void resetInvoke();

 private:
  bool CurrentIs(const char* name) const;
  void PlayAt(const char* name);
};

}  // namespace game
