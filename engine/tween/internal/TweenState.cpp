/*
 * Runs one tween: Advance uses up the delay, lets Begin record the start values, works out the
 * loop and passes the eased progress to Apply, which writes the transform and calls the update
 * callbacks. Complete takes a shortcut to the final Apply. Callbacks may stop the tween or destroy
 * its owner, so both are checked again around them.
 */
#include "engine/tween/internal/TweenState.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

// The life token is tested first because the raw pointers may dangle once it is gone.
bool TweenState::OwnerAlive() const {
  auto l = life.lock();
  if (!l || !l->alive) return false;
  if (ownerComponent) return !ownerComponent->destroyed();
  return ownerObject && !ownerObject->destroyed();
}

void TweenState::Begin() {
  started = true;
  delayLeft = 0;
  // Only Value tweens can lack an object, so the other cases follow the pointer unchecked.
  Transform* t = ownerObject ? &ownerObject->transform : nullptr;
  switch (kind) {
    case Kind::Move: from = t->position(); break;
    case Kind::MoveLocal: from = t->localPosition(); break;
    case Kind::Scale: from = t->localScale(); break;
    case Kind::Rotate: fromRotation = t->rotation(); break;
    case Kind::Value:
    case Kind::MovePath: break;
  }
}

void TweenState::Advance(float dt) {
  if (finished) return;
  if (hasOwner && !OwnerAlive()) {
    finished = true;  // the owner is gone: no more callbacks
    return;
  }
  if (!started) {
    delayLeft -= dt;
    if (delayLeft > 0) return;
    // With 0.1 s of delay left and a step of 0.25 s, the tween starts 0.15 s in.
    dt = -delayLeft;  // the part of this frame after the delay ended
    Begin();
  }
  elapsed += dt;
  bool done = false;
  if (duration <= 0) {
    done = true;
  } else if (elapsed >= duration) {
    // Several loops may pass in one long frame.
    auto passed = (long long)(elapsed / duration);
    // With duration 1 and elapsed 2.5 in loop 0, passed is 2: two loops end at loop 1, while five
    // go on in loop 2 at 0.5.
    if (loops > 0 && loop + passed >= loops) {
      loop = loops - 1;
      elapsed = duration;
      done = true;
    } else {
      loop += passed;
      elapsed = std::max(0.0f, elapsed - float(passed) * duration);
    }
  }
  float fraction = duration > 0 ? elapsed / duration : 1;
  bool backward = loopType == LoopType::YoYo && loop % 2 == 1;
  // The way back mirrors time before easing, so it retraces the same curve.
  Apply(Evaluate(ease, backward ? 1 - fraction : fraction), backward);
  if (finished || !done) return;  // (a callback may have stopped it)
  // Set before the callback, so a Kill or Stop inside it does not complete the tween twice.
  finished = true;
  if (onComplete && (!hasOwner || OwnerAlive())) onComplete();
}

void TweenState::Complete() {
  if (finished) return;
  if (hasOwner && !OwnerAlive()) {
    finished = true;
    return;
  }
  if (!started) Begin();
  // A yo-yo of 2 ends on loop 1, which runs backward, so it jumps to progress 0, the start.
  long long last = loops > 0 ? loops - 1 : loop;
  bool backward = loopType == LoopType::YoYo && last % 2 == 1;
  Apply(backward ? 0.0f : 1.0f, backward);
  finished = true;
  if (onComplete) onComplete();
}

void TweenState::Apply(float e, bool backward) {
  Transform* t = ownerObject ? &ownerObject->transform : nullptr;
  // Eases like Back and Elastic overshoot: interpolate without clamping.
  Vec3 v = from + (to - from) * e;
  switch (kind) {
    case Kind::Value: break;
    case Kind::Move: t->SetPosition(v); break;
    case Kind::MoveLocal: t->SetLocalPosition(v); break;
    case Kind::Scale: t->SetLocalScale(v); break;
    case Kind::Rotate: {
      Quat q = glm::normalize(glm::slerp(fromRotation, toRotation, e));
      t->SetRotation(q);
      v = EulerAngles(q);
      break;
    }
    case Kind::MovePath: {
      v = path.PointAt(e);
      t->SetPosition(v);
      if (orientToPath) {
        // Face the way the object travels: ahead on the way out, behind on a yo-yo's way back.
        float sign = backward ? -1.0f : 1.0f;
        float ahead = e + sign * lookAhead;
        // At 0.97 with a look-ahead of 0.05 the point would lie past the end, so the zero vector
        // selects the tangent instead.
        Vec3 dir = ahead >= 0 && ahead <= 1 ? path.PointAt(ahead) - v : Vec3(0);
        if (SqrMagnitude(dir) < 1e-8f) dir = sign * path.TangentAt(Clamp01(e));
        if (SqrMagnitude(dir) > 1e-8f) t->SetRotation(LookRotation(dir));
      }
      break;
    }
  }
  if (onUpdateFloat && !finished) onUpdateFloat(isFloat ? v.x : e);
  if (onUpdateVector && !finished) onUpdateVector(v);
}

}  // namespace eng
