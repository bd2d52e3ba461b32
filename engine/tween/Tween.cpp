/*
 * Checks the arguments of each builder, fills a TweenState and hands it to the Tweens module. The
 * returned handle shares that state with the module, so setters chained afterwards change the
 * tween already in the list. A rejected argument gives a null state, which passes through Started
 * and becomes an empty handle. The static stop and query functions use FindModule and treat a
 * module that was never created as having no tweens.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/internal/TweenState.h"

namespace eng {
namespace {

using Kind = TweenState::Kind;

// Negative, infinite and NaN durations become 0, which Advance treats as done on the first step
// after the delay.
float CheckedDuration(float d, const char* what) {
  if (std::isfinite(d) && d >= 0) return d;
  log::Warn("tween: {} got the duration {}; using 0", what, d);
  return 0;
}

// The component wins over the object; with neither, the tween has no owner and nothing but its end
// or a stop ends it. A component's object is recorded too, which is how Tweens::Stop finds tweens
// owned by components.
std::shared_ptr<TweenState> NewState(Kind kind, Component* c, GameObject* go, float duration, const char* what) {
  if (!Engine::Exists()) {
    log::Error("tween: {} without a running engine is ignored", what);
    return nullptr;
  }
  auto s = std::make_shared<TweenState>();
  s->kind = kind;
  s->duration = CheckedDuration(duration, what);
  if (c) {
    s->hasOwner = true;
    s->life = c->Life();
    s->ownerComponent = c;
    s->ownerObject = c->gameObject;
  } else if (go) {
    s->hasOwner = true;
    s->life = go->Life();
    s->ownerObject = go;
  }
  return s;
}

// Transform tweens need a live object and a finite target.
std::shared_ptr<TweenState> TransformState(Kind kind, GameObject* go, const Vec3& to, float d, const char* what) {
  if (!go || go->destroyed()) {
    log::Warn("tween: {} needs a live object", what);
    return nullptr;
  }
  if (!IsFinite(to)) {
    log::Warn("tween: {} of '{}' got a target that is not a number", what, go->name);
    return nullptr;
  }
  // The object being changed is also the owner, so the tween ends with it, and Begin and Apply can
  // count on ownerObject being set.
  auto s = NewState(kind, nullptr, go, d, what);
  if (s) s->to = to;
  return s;
}

// A float travels in x with y and z at 0; isFloat tells Apply to hand back x rather than the eased
// progress.
std::shared_ptr<TweenState> ValueState(Component* c, GameObject* go, Vec3 from, Vec3 to, float d, bool isFloat) {
  if (!IsFinite(from) || !IsFinite(to)) {
    log::Warn("tween: a value tween got an end that is not a number");
    return nullptr;
  }
  auto s = NewState(Kind::Value, c, go, d, "a value tween");
  if (!s) return nullptr;
  s->from = from;
  s->to = to;
  s->isFloat = isFloat;
  return s;
}

}  // namespace

// A null owner is accepted in the Value builders and gives an ownerless tween, unlike the
// transform builders, which refuse a null object.
Tween Tween::Value(Component* owner, float from, float to, float duration) {
  return Tween(ValueState(owner, nullptr, Vec3(from, 0, 0), Vec3(to, 0, 0), duration, true)).Started();
}
Tween Tween::Value(GameObject* owner, float from, float to, float duration) {
  return Tween(ValueState(nullptr, owner, Vec3(from, 0, 0), Vec3(to, 0, 0), duration, true)).Started();
}
Tween Tween::Value(Component* owner, Vec3 from, Vec3 to, float duration) {
  return Tween(ValueState(owner, nullptr, from, to, duration, false)).Started();
}
Tween Tween::Value(GameObject* owner, Vec3 from, Vec3 to, float duration) {
  return Tween(ValueState(nullptr, owner, from, to, duration, false)).Started();
}

Tween Tween::MoveTo(GameObject* go, Vec3 to, float duration) {
  return Tween(TransformState(Kind::Move, go, to, duration, "MoveTo")).Started();
}
Tween Tween::MoveLocalTo(GameObject* go, Vec3 to, float duration) {
  return Tween(TransformState(Kind::MoveLocal, go, to, duration, "MoveLocalTo")).Started();
}
Tween Tween::ScaleTo(GameObject* go, Vec3 to, float duration) {
  return Tween(TransformState(Kind::Scale, go, to, duration, "ScaleTo")).Started();
}
Tween Tween::RotateTo(GameObject* go, Vec3 euler, float duration) {
  auto s = TransformState(Kind::Rotate, go, euler, duration, "RotateTo");
  // Apply turns between quaternions, so the Euler target is converted once here.
  if (s) s->toRotation = Euler(euler);
  return Tween(s).Started();
}

Tween Tween::MovePath(GameObject* go, std::vector<Vec3> points, float duration) {
  // An empty list counts as not finite, which keeps points.back() below valid.
  bool finite = !points.empty();
  for (const Vec3& p : points) finite = finite && IsFinite(p);
  if (!finite) {
    log::Warn("tween: MovePath of '{}' needs at least one point, all numbers", go ? go->name : "(none)");
    return {};
  }
  auto s = TransformState(Kind::MovePath, go, points.back(), duration, "MovePath");
  // The points are moved only now, after back() has been read from them.
  if (s) s->path = Path(std::move(points));
  return Tween(s).Started();
}

// Adding does not advance the tween; only Animate does. Setters chained in the same statement
// therefore take effect before its first step.
Tween Tween::Started() {
  if (state_) Engine::Get().GetModule<Tweens>().Add(state_);
  return *this;
}

void Tween::Stop(GameObject* go, bool complete) {
  if (!Engine::Exists()) return;
  if (auto* m = Engine::Get().FindModule<Tweens>()) m->Stop(go, complete);
}

bool Tween::IsTweening(GameObject* go) {
  if (!Engine::Exists()) return false;
  auto* m = Engine::Get().FindModule<Tweens>();
  return m && m->IsTweening(go);
}

void Tween::StopAll(bool complete) {
  if (!Engine::Exists()) return;
  if (auto* m = Engine::Get().FindModule<Tweens>()) m->StopAll(complete);
}

// ---------------------------------------------------------------------------
// Setters (chainable; an empty or finished handle ignores them)
// ---------------------------------------------------------------------------

Tween& Tween::SetDelay(float seconds) {
  // Has no effect once the tween has begun. A second call replaces the remaining delay instead of
  // adding to it, and anything not finite and positive means no delay.
  if (state_ && !state_->started) state_->delayLeft = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

// Only -1 or a positive count is kept; 0 and -3, for example, both become 1.
Tween& Tween::SetLoops(int count, LoopType type) {
  if (!state_) return *this;
  if (count == 0 || count < -1) {
    log::Warn("tween: {} loops make no sense; playing once", count);
    count = 1;
  }
  // Advance finishes a tween of zero duration on its first step whatever the loop count, so
  // endless looping needs a positive duration.
  if (count == -1 && state_->duration <= 0) {
    log::Warn("tween: an endless loop of a tween that takes no time; playing once");
    count = 1;
  }
  state_->loops = count;
  state_->loopType = type;
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool on) {
  if (state_) state_->ignoreTimeScale = on;
  return *this;
}

// The float and vector callbacks are stored apart, so one tween can have both; setting the same
// kind again replaces the earlier function.
Tween& Tween::OnUpdate(std::function<void(float)> fn) {
  if (state_) state_->onUpdateFloat = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void(Vec3)> fn) {
  if (state_) state_->onUpdateVector = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::SetOrientToPath(bool on) {
  if (state_) state_->orientToPath = on;
  return *this;
}

Tween& Tween::SetLookAhead(float fraction) {
  if (!state_) return *this;
  // 1.5 becomes 1 and -0.2 becomes 0, while NaN or infinity falls back to the default.
  state_->lookAhead = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.05f;
  state_->orientToPath = true;
  return *this;
}

// Without `complete` the state is only marked; Animate removes it from the list later. Killing a
// finished tween changes nothing.
void Tween::Kill(bool complete) {
  if (!state_) return;
  if (complete)
    state_->Complete();
  else
    state_->finished = true;
}

// A tween waiting out its delay counts as active. One whose owner has died is inactive at once,
// even before Advance has marked it finished.
bool Tween::IsActive() const { return state_ && !state_->finished && (!state_->hasOwner || state_->OwnerAlive()); }

}  // namespace eng
