#pragma once
// An animator controller: the data behind every Animator that uses it,
// shared between figures through std::shared_ptr and swappable at run time.
//
// It holds the states (length, loop, speed, the procedural pose each one
// shows, and for one-shot moves the state to cross-fade into when they end),
// typed parameters with their defaults, events that call a bound method on
// the figure when a state's normalised time passes them, and optional
// transitions that fire on parameter conditions. Scene builders write it as:
//
//   auto ctrl = std::make_shared<eng::AnimatorController>("outfield");
//   ctrl->AddState("Idle", 1.0f, true).Pose("idle");
//   ctrl->AddState("pass", 0.6f, false).Pose("pass").Next("Idle").Event(0.4f, "PlayKick");
//   ctrl->AddState("Move", 0.7f, true).Blend("forward", {{0, "idle"}, {0.5f, "walk"}, {1, "run"}});
//   ctrl->AddTrigger("tackle");
//   ctrl->AddTransition("*", "tackle", 0.1f).When("tackle");
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// ---------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float f = 0;
  int i = 0;
  bool b = false;  // bools and triggers
  float AsFloat() const;
};

// A small table of named, typed values (the controller's defaults, or one
// animator's current values).
class AnimatorParameters {
 public:
  AnimatorParameter* Find(const std::string& name);
  const AnimatorParameter* Find(const std::string& name) const;
  // Adds the parameter, or retypes an existing one.
  AnimatorParameter& Add(const std::string& name, AnimatorParameterType type);
  float Float(const std::string& name, float fallback = 0) const;
  const std::vector<AnimatorParameter>& all() const { return list_; }
  // Becomes a copy of `from`. A table of the same length is taken to hold the
  // same parameters in the same order and only takes the values, so a copy
  // made every frame allocates nothing; Clear() first after a layout change.
  void CopyValues(const AnimatorParameters& from) {
    if (list_.size() != from.list_.size()) {
      list_ = from.list_;
      return;
    }
    for (size_t i = 0; i < list_.size(); ++i) {
      AnimatorParameter& p = list_[i];
      const AnimatorParameter& q = from.list_[i];
      p.type = q.type;
      p.f = q.f;
      p.i = q.i;
      p.b = q.b;
    }
  }
  void Clear() { list_.clear(); }

 private:
  std::vector<AnimatorParameter> list_;
};

// ---------------------------------------------------------------------------
// States, events, transitions
// ---------------------------------------------------------------------------

struct AnimatorEvent {
  float normalizedTime = 0;
  std::string method;  // sent with GameObject::SendMessage
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = true;
  float speed = 1;
  std::string next;     // a one-shot state cross-fades into this when it ends; empty = stays
  float fade = 0.15f;   // seconds of that cross-fade
  std::string pose;     // procedural pose name (defaults to the state's name)
  bool mirror = false;  // show the pose reflected left to right
  // Optional 1D blend: poses keyed by a float parameter, blended between neighbours.
  std::string blendParameter;
  std::vector<std::pair<float, std::string>> blendPoses;
  std::vector<AnimatorEvent> events;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // "" or "*" = from any state (never into itself)
  std::string to;
  float fade = 0.1f;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers used are consumed
};

class AnimatorController;

class AnimatorStateBuilder {
 public:
  AnimatorStateBuilder(AnimatorController* c, int index) : c_(c), index_(index) {}
  AnimatorStateBuilder& Pose(const std::string& pose);
  // Cross-fade into `state` when this one-shot state ends (fade < 0 keeps the current fade).
  AnimatorStateBuilder& Next(const std::string& state, float fade = -1);
  AnimatorStateBuilder& Fade(float seconds);
  AnimatorStateBuilder& Speed(float speed);
  AnimatorStateBuilder& Mirror(bool on = true);
  AnimatorStateBuilder& Event(float normalizedTime, const std::string& method);
  AnimatorStateBuilder& Blend(const std::string& parameter,
                              std::initializer_list<std::pair<float, std::string>> poses);
  // Makes this the state an animator starts in.
  AnimatorStateBuilder& Default();
  AnimatorState& state();

 private:
  AnimatorController* c_;
  int index_;
};

class AnimatorTransitionBuilder {
 public:
  AnimatorTransitionBuilder(AnimatorController* c, int index) : c_(c), index_(index) {}
  AnimatorTransitionBuilder& When(const std::string& boolOrTrigger);
  AnimatorTransitionBuilder& WhenNot(const std::string& boolParameter);
  AnimatorTransitionBuilder& Greater(const std::string& parameter, float threshold);
  AnimatorTransitionBuilder& Less(const std::string& parameter, float threshold);
  AnimatorTransitionBuilder& Equals(const std::string& intParameter, int value);
  AnimatorTransitionBuilder& NotEqual(const std::string& intParameter, int value);

 private:
  AnimatorTransitionBuilder& Add(const std::string& p, AnimatorCondition::Mode m, float v);
  AnimatorController* c_;
  int index_;
};

// ---------------------------------------------------------------------------
// The controller
// ---------------------------------------------------------------------------

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "controller") : name(std::move(name)) {}

  std::string name;  // for log lines

  // Adds a state (the first one added is the default unless another is marked).
  // A repeated name redefines that state's length and loop flag.
  AnimatorStateBuilder AddState(const std::string& name, float length = 1, bool loop = true);
  AnimatorController& AddFloat(const std::string& name, float value = 0);
  AnimatorController& AddInt(const std::string& name, int value = 0);
  AnimatorController& AddBool(const std::string& name, bool value = false);
  AnimatorController& AddTrigger(const std::string& name);
  // Calls `method` on the figure when `state`'s normalised time passes `normalizedTime`
  // (every cycle for a looping state).
  AnimatorController& AddEvent(const std::string& state, float normalizedTime, const std::string& method);
  AnimatorTransitionBuilder AddTransition(const std::string& from, const std::string& to, float fade = 0.1f);
  AnimatorController& SetDefaultState(const std::string& name);

  int FindState(const std::string& name) const;  // -1 when missing
  int defaultState() const { return states_.empty() ? -1 : defaultState_; }
  const AnimatorState& state(int index) const { return states_[size_t(index)]; }
  AnimatorState& state(int index) { return states_[size_t(index)]; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const AnimatorParameters& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  std::vector<AnimatorTransition>& transitions() { return transitions_; }

 private:
  std::vector<AnimatorState> states_;
  AnimatorParameters parameters_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_ = 0;
};

}  // namespace eng
