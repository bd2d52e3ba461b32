#pragma once
// Base class of every behaviour attached to a game object.
//
// Lifecycle, in call order (the engine's frame order is in Engine.h):
//   Awake       once, when the object is first active in the hierarchy
//   OnEnable    each time the component becomes active and enabled
//   Start       once, before the component's first FixedUpdate or Update
//   FixedUpdate every physics step        Update / LateUpdate  every frame
//   OnDisable   when it stops being active and enabled (also before destruction)
//   OnDestroy   once, when the object or component is removed at the end of a frame
// plus OnTriggerEnter/Exit, OnCollisionEnter/Stay/Exit after each physics step,
// OnAnimatorIK in the animation pass, OnApplicationPause on focus changes.
// A disabled component or inactive object gets no frame calls.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;
  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override a frame phase is dropped from it after
  // the first call (the base method marks it), so empty phases cost nothing;
  // an override must not call these base methods.
  virtual void FixedUpdate() { idlePhases_ |= kIdleFixedUpdate; }
  virtual void Update() { idlePhases_ |= kIdleUpdate; }
  virtual void LateUpdate() { idlePhases_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(const Collision& c) {}
  virtual void OnCollisionStay(const Collision& c) {}
  virtual void OnCollisionExit(const Collision& c) {}
  // Marks the component as having no IK step, so the animation pass skips it.
  virtual void OnAnimatorIK(int layer) { idlePhases_ |= kIdleAnimatorIK; }
  virtual void OnApplicationPause(bool paused) {}

  // Timed calls in game time. Calls by name use the methods bound with BindMethod.
  void BindMethod(const std::string& method, std::function<void()> fn);
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void Invoke(std::function<void()> fn, float delay, const std::string& name = "");
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  // Routines (see Routine.h).
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Automation state: a controller that returns a class name here appears in
  // the state JSON under that name, with the fields WriteState fills in.
  virtual const char* StateName() const { return nullptr; }
  // True once OnAnimatorIK was found to do nothing here.
  bool animatorIKIdle() const { return (idlePhases_ & kIdleAnimatorIK) != 0; }
  virtual void WriteState(nlohmann::json& out) const {}
  // Inside WriteState: false for a field nobody asked for, while a script
  // waits on one other field of this entry each frame. A writer checks it
  // before building a costly field (a list of every player, say).
  static bool StateWants(const char* field);

  std::shared_ptr<LifeToken> Life() const { return life_; }

 private:
  friend class GameObject;
  friend class Engine;
  std::function<void()> FindMethod(const std::string& method) const;
  std::unordered_map<std::string, std::function<void()>> methods_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableState_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool started_ = false;
  bool destroyed_ = false;
  static constexpr unsigned char kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4, kIdleAnimatorIK = 8;
  unsigned char idlePhases_ = 0;  // the phases this component leaves empty
  long long order_ = 0;  // creation order
};

}  // namespace eng
