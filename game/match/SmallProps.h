#pragma once
// Three small stand-alone scripts of the match scene.
//
//  Shoot_Script   on a shoot button's picture: each touch of the frame sets the
//                 ball's touch-area shoot flags (held inside / just ended inside
//                 the button's on-screen rectangle); the last touch decides.
//  ThrowFootBall  a ball thrower for a practice stage: a click sends the ball
//                 from the camera along the ray under the pointer.
//  BoxScript      a box that plays its landing animation the first time it
//                 touches the ground and is removed a second later.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

class Sphere;

class Shoot_Script : public eng::Component {
 public:
  eng::GameObject* sphere = nullptr;  // scene-set: the object carrying the match ball's Sphere
  void Update() override;
};

class ThrowFootBall : public eng::Component {
 public:
  eng::Rigidbody* football = nullptr;  // scene-set
  float forceToAdd = 1000;
  void Update() override;
  static int getRandom();
};

class BoxScript : public eng::Component {
 public:
  bool GroundObject = false;
  void OnCollisionEnter(const eng::Collision& c) override;
};

}  // namespace game
