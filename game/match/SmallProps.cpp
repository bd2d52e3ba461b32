/*
 * Holds three independent scene scripts that share no state: one turns touches into flags on the
 * ball, one launches a ball on a click, and one reacts to a box's first ground contact.
 */
#include "game/match/SmallProps.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/match/Sphere.h"

namespace game {

void Shoot_Script::Update() {
  // The component is looked up on each update, so a change of the sphere object takes effect on
  // the next frame.
  Sphere* ball = sphere ? sphere->GetComponent<Sphere>() : nullptr;
  if (!ball) return;
  // The button's area is where it stands on screen.
  eng::ui::Rect area = eng::ui::RectTransform::Of(gameObject)->ScreenRect();
  for (int i = 0; i < eng::Input::touchCount(); ++i) {
    eng::Touch t = eng::Input::GetTouch(i);
    bool inside = area.Contains(t.position);
    ball->pressiPhoneShootButton = t.phase == eng::TouchPhase::Stationary && inside;
    ball->pressiPhoneShootButtonEnded = t.phase == eng::TouchPhase::Ended && inside;
  }
}

void ThrowFootBall::Update() {
  if (!football || !eng::Input::GetMouseButtonDown(0)) return;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  eng::CameraRay ray = cam->ScreenPointToRay(eng::Input::mousePosition());
  football->Sleep();
  // The ball is placed at the ray's origin before it is activated, so it does not appear at its
  // old place first.
  football->gameObject->transform.SetPosition(ray.origin);
  football->gameObject->SetActive(true);
  // An acceleration given once: the ball gains forceToAdd times one physics step.
  football->AddForce(ray.direction * forceToAdd, eng::ForceMode::Acceleration);
}

int ThrowFootBall::getRandom() { return eng::Random::Range(0, 5); }

void BoxScript::OnCollisionEnter(const eng::Collision& c) {
  // GroundObject latches on the first ground contact, so later bounces neither restart the
  // animation nor schedule another removal.
  if (GroundObject || !c.gameObject || !c.gameObject->CompareTag("ground")) return;
  if (auto* anim = gameObject->GetComponentInChildren<eng::Animator>()) {
    auto info = anim->GetCurrentAnimatorStateInfo(0);
    // Replaying the current state by its own name spares the script from knowing the clip.
    anim->Play(info.name, -1, 0);
  }
  GroundObject = true;
  eng::GameObject::Destroy(gameObject, 1.0f);
}

}  // namespace game
