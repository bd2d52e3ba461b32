/*
 * Turns the figure to the ball, walks it along its own forward axis and swaps between two clips,
 * with movingState carried from one frame to the next. FixedUpdate pins the height, LateUpdate
 * does the chasing, and getBack, invoked by name after a delay, puts the figure back where Start
 * found it.
 */
#include "game/match/Referee.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/match/FigureAnimation.h"

namespace game {

void Referee::Awake() { BindMethod("getBack", [this] { getBack(); }); }

void Referee::Start() {
  thisAnimator = GetComponent<eng::Animator>();
  if (!thisAnimator) thisAnimator = gameObject->GetComponentInChildren<eng::Animator>();
  PlayAt("Idle");
  initialTransform = transform->position();
  initialRotation = transform->rotation();
}

void Referee::FixedUpdate() {
  eng::Vec3 p = transform->position();
  transform->SetPosition({p.x, 0.2f, p.z});
}

bool Referee::CurrentIs(const char* name) const { return figure::IsPlaying(thisAnimator, name); }

void Referee::PlayAt(const char* name) {
  if (!thisAnimator) return;
  thisAnimator->speed = 1;
  thisAnimator->Play(name);
}

void Referee::LateUpdate() {
  if (!ball) return;
  eng::Vec3 b = ball->transform.position();
  // Levelled to the figure's own height so that LookAt turns it without tilting it.
  b.y = transform->position().y;
  transform->LookAt(b);
  if (movingState) {
    if (CurrentIs("Idle")) PlayAt("Run");
    transform->Translate(eng::vec3::forward * (5 * eng::Time::deltaTime), eng::Space::Self);
  }
  // Between 6 and 10 units the earlier choice stands, which prevents flicker: at 8, a running
  // referee runs on and a standing one stays put.
  float d = eng::Distance(ball->transform.position(), transform->position());
  if (d < 6) {
    movingState = false;
  } else if (d > 10) {
    movingState = true;
    return;
  } else if (movingState) {
    return;
  }
  if (!movingState && CurrentIs("Run")) PlayAt("Idle");
}

void Referee::stopReferee() { PlayAt("Idle"); }

void Referee::getBack() {
  eng::log::Info("referee must be back");
  transform->SetPosition(initialTransform);
  stopReferee();
}

void Referee::resetInvoke() { Invoke("getBack", 6.5f); }

}  // namespace game
