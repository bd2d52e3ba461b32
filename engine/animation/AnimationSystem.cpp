/*
 * Keeps the registered animators and runs three passes over them, finishing each pass for all
 * before the next begins, so IK sees every figure already posed.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace eng {

void AnimationSystem::Add(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void AnimationSystem::Remove(Animator* a) {
  std::erase(animators_, a);
  // The slot is nulled, not erased, because Animate may be looping over running_ when a callback
  // destroys an animator; live() skips nulls.
  std::replace(running_.begin(), running_.end(), a, static_cast<Animator*>(nullptr));
}

void AnimationSystem::ComponentDestroyed(Component* c) {
  if (auto* a = dynamic_cast<Animator*>(c)) Remove(a);
}

void AnimationSystem::Animate(float dt) {
  // isActiveAndEnabled, spelt out so the three passes test it in place.
  auto live = [](Animator* a) {
    return a && a->enabled() && !a->destroyed() && a->gameObject && a->gameObject->activeInHierarchy();
  };
  running_ = animators_;
  for (Animator*& a : running_)
    if (live(a)) a->Advance(dt);
  for (Animator* a : running_)
    if (live(a)) a->ApplyPose();
  for (Animator* a : running_)
    if (live(a)) a->RunIK();
}

}  // namespace eng
