/*
 * Implements the parts of a component that need the engine. Activation changes, timed calls and
 * routines are handed to the current Engine together with this component and its life token, so
 * the engine can drop them once the component is gone. Methods bound by name are kept here and
 * looked up when a call is scheduled, not when it runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// Others may still hold the token, so the flag tells them the component is gone even while the
// token lives on.
Component::~Component() { life_->alive = false; }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (gameObject) Engine::Get().RefreshActivation(gameObject);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject && gameObject->activeInHierarchy();
}

const std::string& Component::name() const { return gameObject->name; }
const std::string& Component::tag() const { return gameObject->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject->tag == t; }

void Component::BindMethod(const std::string& method, std::function<void()> fn) {
  methods_[method] = std::move(fn);
}

std::function<void()> Component::FindMethod(const std::string& method) const {
  auto it = methods_.find(method);
  if (it == methods_.end()) {
    log::Error("Invoke: no method '{}' bound on '{}'", method, gameObject ? gameObject->name : "?");
    return {};
  }
  // A copy is returned, so binding the name again later does not change calls already scheduled.
  return it->second;
}

void Component::Invoke(const std::string& method, float delay) {
  if (auto fn = FindMethod(method)) Invoke(fn, delay, method);
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  auto fn = FindMethod(method);
  if (!fn) return;
  Engine::TimedCall c;
  c.owner = this;
  c.life = life_;
  c.name = method;
  c.fn = fn;
  c.due = Time::time + delay;
  // A rate of 0 or less gives a single call, since the engine repeats only when the interval is
  // above 0.
  c.interval = rate;
  Engine::Get().AddTimedCall(std::move(c));
}

void Component::Invoke(std::function<void()> fn, float delay, const std::string& name) {
  Engine::TimedCall c;
  c.owner = this;
  c.life = life_;
  c.name = name;
  c.fn = std::move(fn);
  c.due = Time::time + delay;
  Engine::Get().AddTimedCall(std::move(c));
}

void Component::CancelInvoke() { Engine::Get().CancelTimedCalls(this, nullptr); }
void Component::CancelInvoke(const std::string& m) { Engine::Get().CancelTimedCalls(this, &m); }
bool Component::IsInvoking() const { return Engine::Get().HasTimedCall(this, nullptr); }
bool Component::IsInvoking(const std::string& m) const { return Engine::Get().HasTimedCall(this, &m); }

RoutineId Component::StartCoroutine(Routine routine) {
  if (!routine) return 0;
  // `enabled_` is not tested: a disabled component on an active object can still start routines.
  if (!gameObject || !gameObject->activeInHierarchy()) {
    log::Warn("StartCoroutine on inactive object '{}' ignored", gameObject ? gameObject->name : "?");
    return 0;
  }
  return Engine::Get().StartRoutine(this, routine.Release());
}

void Component::StopCoroutine(RoutineId id) { Engine::Get().StopRoutine(id); }
void Component::StopAllCoroutines() { Engine::Get().StopRoutines(this); }

}  // namespace eng
