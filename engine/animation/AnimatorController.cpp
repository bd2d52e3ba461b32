/*
 * Builds the tables of states, parameters, events and transitions that an animator controller
 * holds, and looks entries up by name. AddState and AddTransition append an entry and hand back a
 * small builder, whose chained calls then edit that entry in place. A builder keeps the
 * controller's address and an index rather than a reference, so it still finds its entry after the
 * vectors grow, but the controller must stay alive and in place while it is used. Bad numbers are
 * replaced or dropped with a default, mostly with a warning. Events and the default state are
 * resolved by name at once, so their state has to be added first.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// ---------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------

float AnimatorParameter::AsFloat() const {
  switch (type) {
    case AnimatorParameterType::Float:
      return f;
    case AnimatorParameterType::Int:
      return float(i);
    default:
      return b ? 1.0f : 0.0f;
  }
}

// Linear scan; the pointer aims into the vector, so adding another parameter can invalidate it.
AnimatorParameter* AnimatorParameters::Find(const std::string& name) {
  for (auto& p : list_)
    if (p.name == name) return &p;
  return nullptr;
}

const AnimatorParameter* AnimatorParameters::Find(const std::string& name) const {
  for (auto& p : list_)
    if (p.name == name) return &p;
  return nullptr;
}

AnimatorParameter& AnimatorParameters::Add(const std::string& name, AnimatorParameterType type) {
  AnimatorParameter* p = Find(name);
  if (!p) {
    list_.push_back({name, type});
    p = &list_.back();
  }
  // Retyping changes only the tag and leaves the stored values: AddFloat("x", 2) followed by
  // AddInt("x", 3) keeps f at 2, but AsFloat now returns 3.
  p->type = type;
  return *p;
}

// The fallback covers a missing name only; ints, bools and triggers are converted, so a set bool
// gives 1.
float AnimatorParameters::Float(const std::string& name, float fallback) const {
  const AnimatorParameter* p = Find(name);
  return p ? p->AsFloat() : fallback;
}

// ---------------------------------------------------------------------------
// Builders
// ---------------------------------------------------------------------------

AnimatorState& AnimatorStateBuilder::state() { return c_->state(index_); }

AnimatorStateBuilder& AnimatorStateBuilder::Pose(const std::string& pose) {
  state().pose = pose;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Next(const std::string& next, float fade) {
  state().next = next;
  // NaN fails this comparison too and so leaves the current fade in place.
  if (fade >= 0) state().fade = fade;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Fade(float seconds) {
  // The finite check is needed for +infinity, which max alone would let through.
  state().fade = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}

// Zero and negative speeds are finite and are stored as given.
AnimatorStateBuilder& AnimatorStateBuilder::Speed(float speed) {
  if (!std::isfinite(speed)) {
    log::Warn("animator controller '{}': state '{}' has a bad speed, using 1", c_->name, state().name);
    speed = 1;
  }
  state().speed = speed;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Mirror(bool on) {
  state().mirror = on;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Event(float normalizedTime, const std::string& method) {
  c_->AddEvent(state().name, normalizedTime, method);
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Blend(
    const std::string& parameter, std::initializer_list<std::pair<float, std::string>> poses) {
  state().blendParameter = parameter;
  state().blendPoses.assign(poses.begin(), poses.end());
  // Sorting puts neighbouring keys side by side whatever order the caller used: {1, run}, {0,
  // idle}, {0.5, walk} becomes idle, walk, run. The order of poses with equal keys is unspecified.
  std::sort(state().blendPoses.begin(), state().blendPoses.end(),
            [](auto& a, auto& b) { return a.first < b.first; });
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Default() {
  c_->SetDefaultState(state().name);
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Add(const std::string& p, AnimatorCondition::Mode m,
                                                          float v) {
  // Fetched by index on each call, because a later AddTransition may have moved the element.
  // Repeated calls add conditions rather than replace them.
  c_->transitions()[size_t(index_)].conditions.push_back({p, m, v});
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::When(const std::string& p) {
  return Add(p, AnimatorCondition::Mode::If, 0);
}
AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenNot(const std::string& p) {
  return Add(p, AnimatorCondition::Mode::IfNot, 0);
}
AnimatorTransitionBuilder& AnimatorTransitionBuilder::Greater(const std::string& p, float v) {
  return Add(p, AnimatorCondition::Mode::Greater, v);
}
AnimatorTransitionBuilder& AnimatorTransitionBuilder::Less(const std::string& p, float v) {
  return Add(p, AnimatorCondition::Mode::Less, v);
}
// The value is stored as a float, which is exact for whole numbers up to 16777216 either side of
// zero.
AnimatorTransitionBuilder& AnimatorTransitionBuilder::Equals(const std::string& p, int v) {
  return Add(p, AnimatorCondition::Mode::Equals, float(v));
}
AnimatorTransitionBuilder& AnimatorTransitionBuilder::NotEqual(const std::string& p, int v) {
  return Add(p, AnimatorCondition::Mode::NotEqual, float(v));
}

// ---------------------------------------------------------------------------
// The controller
// ---------------------------------------------------------------------------

AnimatorStateBuilder AnimatorController::AddState(const std::string& stateName, float length, bool loop) {
  if (!std::isfinite(length) || length <= 0) {
    log::Warn("animator controller '{}': state '{}' has length {}, using 1 s", name, stateName, length);
    length = 1;
  }
  // Reusing the index keeps names unique, so lookups by name stay unambiguous. A redefined state
  // keeps its pose, events, speed and next state.
  int index = FindState(stateName);
  if (index >= 0) {
    log::Warn("animator controller '{}': state '{}' defined twice; the later one wins", name, stateName);
  } else {
    index = int(states_.size());
    states_.emplace_back();
    states_.back().name = stateName;
    states_.back().pose = stateName;
  }
  states_[size_t(index)].length = length;
  states_[size_t(index)].loop = loop;
  return {this, index};
}

AnimatorController& AnimatorController::AddFloat(const std::string& p, float value) {
  parameters_.Add(p, AnimatorParameterType::Float).f = value;
  return *this;
}

AnimatorController& AnimatorController::AddInt(const std::string& p, int value) {
  parameters_.Add(p, AnimatorParameterType::Int).i = value;
  return *this;
}

AnimatorController& AnimatorController::AddBool(const std::string& p, bool value) {
  parameters_.Add(p, AnimatorParameterType::Bool).b = value;
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& p) {
  // Cleared explicitly, since the name may have been a bool that was true.
  parameters_.Add(p, AnimatorParameterType::Trigger).b = false;
  return *this;
}

AnimatorController& AnimatorController::AddEvent(const std::string& stateName, float normalizedTime,
                                                 const std::string& method) {
  int index = FindState(stateName);
  if (index < 0) {
    log::Warn("animator controller '{}': event '{}' names no state '{}'; ignored", name, method, stateName);
    return *this;
  }
  if (!std::isfinite(normalizedTime)) {
    log::Warn("animator controller '{}': event '{}' on '{}' has a bad time; ignored", name, method,
              stateName);
    return *this;
  }
  // Kept in call order, not sorted by time; any finite time is accepted, even outside 0 to 1.
  states_[size_t(index)].events.push_back({normalizedTime, method});
  return *this;
}

AnimatorTransitionBuilder AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                            float fade) {
  // "*" is stored as "", leaving one spelling for any state. Both names are kept as text and not
  // checked here, so the states may be added afterwards.
  transitions_.push_back(
      {from == "*" ? "" : from, to, std::isfinite(fade) ? std::max(0.0f, fade) : 0.0f, {}});
  return {this, int(transitions_.size()) - 1};
}

AnimatorController& AnimatorController::SetDefaultState(const std::string& stateName) {
  int index = FindState(stateName);
  // An unknown name leaves the earlier default standing.
  if (index < 0)
    log::Warn("animator controller '{}': no state '{}' to make the default", name, stateName);
  else
    defaultState_ = index;
  return *this;
}

// States are only ever appended, so a returned index stays valid for the controller's life.
int AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == stateName) return int(i);
  return -1;
}

}  // namespace eng
