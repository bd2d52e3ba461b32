/*
 * Keeps the list of shared tween states, advances each one per frame and then drops the finished
 * ones. Only Animate removes entries; Stop and StopAll just mark them, so indexes stay valid while
 * callbacks run.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Time.h"
#include "engine/tween/internal/TweenState.h"

namespace eng {

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Animate(float dt) {
  // Tweens added by callbacks during this pass wait for the next frame.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // The copy keeps the state alive and in place if a callback adds a tween and the vector
    // reallocates.
    std::shared_ptr<TweenState> t = tweens_[i];
    t->Advance(t->ignoreTimeScale ? Time::unscaledDeltaTime : dt);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

void Tweens::Add(std::shared_ptr<TweenState> t) { tweens_.push_back(std::move(t)); }

void Tweens::Stop(GameObject* go, bool complete) {
  if (!go) return;
  for (size_t i = 0; i < tweens_.size(); ++i) {  // by index: OnComplete may start tweens
    std::shared_ptr<TweenState> t = tweens_[i];
    // The owner test keeps a dead owner's tweens from matching a new object at the same address.
    if (t->finished || t->ownerObject != go || !t->OwnerAlive()) continue;
    if (complete)
      t->Complete();
    else
      t->finished = true;
  }
}

bool Tweens::IsTweening(GameObject* go) const {
  for (auto& t : tweens_)
    if (!t->finished && go && t->ownerObject == go && t->OwnerAlive()) return true;
  return false;
}

void Tweens::StopAll(bool complete) {
  // The size is read on every pass, so tweens started by an OnComplete are reached too.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenState> t = tweens_[i];
    if (complete)
      t->Complete();
    else
      t->finished = true;
  }
}

size_t Tweens::activeCount() const {
  size_t n = 0;
  for (auto& t : tweens_) n += !t->finished && (!t->hasOwner || t->OwnerAlive());
  return n;
}

}  // namespace eng
