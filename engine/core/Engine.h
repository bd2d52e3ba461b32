#pragma once
// The engine instance: owns every object, the modules (physics, animation,
// input, audio, drawing...), timed calls and routines, and runs the frame.
//
// The frame, in this order (Engine::Frame):
//  1. Modules' BeginFrame: poll platform events or take scripted input, compute edges.
//  2. Time: game frame time = min(unscaled, maximumDeltaTime) * timeScale.
//  3. Fixed steps: while the accumulator holds a whole physics step: Start for
//     components not yet started, FixedUpdate, modules' FixedStep (physics and
//     its trigger and collision callbacks). Time scale 0 runs no step.
//  4. Start for components not yet started, then Update.
//  5. Timed calls and routines whose wait is over (game or real time).
//  6. Modules' Animate (animators advance by game time, the IK pass runs).
//  7. LateUpdate.  8. Modules' Render (skipped headless).
//  9. End of frame: end-of-frame routines resume, destroys happen, a requested
//     scene load happens, modules' EndFrame.
// Within a phase, components run in creation order and modules in the order
// of the module table (ModuleSlot.h).
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/ModuleSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace eng {

class Component;
class GameObject;
class Transform;

// A platform service plugged into the frame. The start-up installs every
// engine module up front (eng::InstallModules); others are created on first use
// through Engine::GetModule<T>(). All live as long as the engine.
class Module {
 public:
  virtual ~Module() = default;
  // The module's row in the frame's module table (ModuleSlot.h).
  virtual ModuleSlot Slot() const { return ModuleSlot::Other; }
  virtual void BeginFrame() {}
  virtual void FixedStep(float step) {}
  virtual void Animate(float dt) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void SceneWillUnload() {}
  // A scene's builder is about to run: back to the module's per-scene defaults.
  virtual void SceneWillBuild() {}
  virtual void SceneLoaded() {}
  virtual void ObjectDestroyed(GameObject* go) {}
  virtual void ComponentDestroyed(Component* c) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  static Engine& Get();
  static bool Exists();

  // Runs one frame of `unscaledDt` real seconds.
  void Frame(float unscaledDt);

  bool headless = true;
  bool quitRequested = false;
  SceneManager scenes;

  // The module of type M, created on first use. A module made during a frame
  // joins the frame from its next phase: each phase walks the module list it
  // started with, and a new module replaces the list rather than changing it.
  // Asked for many times a frame (every key query asks for the input), so
  // each type remembers its answer for the engine that gave it.
  template <class M>
  M& GetModule() {
    if (M* found = FindModule<M>()) return *found;
    ENG_ASSERT(!shuttingDown_, "module {} asked for while the engine shuts its modules down", typeid(M).name());
    auto m = std::make_unique<M>();
    M* made = m.get();
    AddModule(typeid(M), std::move(m));
    knownModule_<M> = {serial_, made};
    return *made;
  }
  // Every module in table order, as a list that stays as it is (a screen
  // capture runs their Render hooks).
  using ModuleList = std::shared_ptr<const std::vector<Module*>>;
  ModuleList Modules() const { return moduleList_; }
  // The module of type M if it exists, remembered per type once found.
  template <class M>
  M* FindModule() {
    KnownModule<M>& known = knownModule_<M>;
    if (known.engine == serial_) return known.module;
    auto it = modules_.find(typeid(M));
    if (it == modules_.end()) return nullptr;
    M* found = static_cast<M*>(it->second.get());
    if (!shuttingDown_) known = {serial_, found};
    return found;
  }

  // Objects and components (creation order). Includes ones waiting for removal.
  const std::vector<GameObject*>& AllObjects() const { return objectOrder_; }
  const std::vector<Component*>& AllComponents() const { return componentOrder_; }
  // FindObjectOfType's remembered answers when inactive objects count too:
  // valid until a component is added or destroyed anywhere.
  bool RecallFind(const std::type_info& type, void*& found) const {
    for (const auto& [t, f] : finds_)
      if (t == &type) return found = f, true;
    return false;
  }
  void RememberFind(const std::type_info& type, void* found) const { finds_.emplace_back(&type, found); }

  // While building a scene (or a prefab), Awake and OnEnable wait until the
  // build ends, so builders can set every field first.
  void BeginBuild() { ++building_; }
  void EndBuild();
  bool building() const { return building_ > 0; }

  // Removes every object not marked to survive loads, at once (scene changes, tests).
  void DestroyScene();
  void DestroyEverything();
  void NotifySceneWillUnload();
  void NotifySceneWillBuild();
  void NotifySceneLoaded();

  // Automation: the whole state as JSON (see the automation runner).
  // With `only` set, just that top-level entry is written (scripts that wait on
  // one value ask for nothing else every frame).
  // With `field` set too, writers may leave out their other costly fields
  // (see Component::StateWants).
  void WriteState(nlohmann::json& out, const std::string& only = "", const std::string& field = "") const;
  // Static records register a writer under their class name.
  void AddStateWriter(const std::string& name, std::function<void(nlohmann::json&)> writer);

  // Internals used by GameObject, Component and routines.
  GameObject* NewObject(const std::string& name, Transform* parent);
  void Register(Component* c);
  void RefreshActivation(GameObject* go);
  // An object's activeInHierarchy changed (routines check their owners).
  void NoteActivityChange() { ++ownerChanges_; }
  void MarkDestroy(GameObject* go, float delay);
  void MarkDestroy(Component* c);
  void MarkPersistent(GameObject* go);
  struct TimedCall;
  void AddTimedCall(TimedCall call);
  void CancelTimedCalls(const Component* owner, const std::string* name);
  bool HasTimedCall(const Component* owner, const std::string* name) const;
  // Starts a routine and runs it to its first wait; a null owner takes the owner
  // of the routine being resumed (nested routines).
  RoutineId StartRoutine(Component* owner, Routine::Handle h);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component* owner);

  struct TimedCall {
    Component* owner = nullptr;
    std::weak_ptr<LifeToken> life;
    std::string name;
    std::function<void()> fn;
    double due = 0;
    float interval = 0;  // > 0 repeats
    bool realtime = false;
  };

 private:
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    std::weak_ptr<LifeToken> life;
    LifeToken* token;  // what `life` names, read only while it has not expired
    Routine::Handle handle;
    long long ownerCheckedAt = -1;  // ownerChanges_ when the owner was last found fine
  };
  void AddModule(std::type_index t, std::unique_ptr<Module> m);
  // GetModule's remembered answers: which engine (by serial, never reused) and its module.
  template <class M>
  struct KnownModule {
    unsigned long long engine = 0;
    M* module = nullptr;
  };
  template <class M>
  static inline thread_local KnownModule<M> knownModule_;
  static inline unsigned long long lastSerial_ = 0;
  unsigned long long serial_ = ++lastSerial_;
  void StartPending();
  void JoinPhases(Component* c);
  void RunTimedCalls();
  void RunRoutines(bool endOfFrame);
  // Runs a routine to its next wait; false when it ended (or was stopped) and is gone.
  bool Resume(RoutineId id, Component* owner, Routine::Handle h);
  bool WaitOver(const RoutineWait& w, bool endOfFrame) const;
  void RemoveDestroyed();
  // The lifecycle rule for one object: Awake on first activation, OnEnable or
  // OnDisable as its components' wanted state changes, routines stopped when it
  // goes inactive. Scene builds and activity changes both go through it.
  void ApplyActivation(GameObject* go);
  template <class F>
  void ForEachActive(unsigned char phase, F f);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> objectOrder_;
  std::vector<Component*> componentOrder_;
  std::vector<Component*> unstarted_;  // in creation order
  bool mayStart_ = false;               // a component was enabled since StartPending last looked
  // Per frame phase (FixedUpdate, Update, LateUpdate), the started components
  // that may do something in it, in creation order.
  std::vector<Component*> phaseLists_[3];
  static int PhaseIndex(unsigned char phase) { return phase == 1 ? 0 : phase == 2 ? 1 : 2; }
  std::map<std::type_index, std::unique_ptr<Module>> modules_;
  ModuleList moduleList_ = std::make_shared<const std::vector<Module*>>();
  std::vector<TimedCall> timedCalls_;
  std::vector<RoutineEntry> routines_;
  // Destroys and activity changes so far, and their count when the frame's
  // routine pass began; the end-of-frame waits seen by the last end-of-frame pass.
  long long ownerChanges_ = 0, ownerChangesAtCheck_ = 0;
  long long endOfFrameWaitsSeen_ = 0;
  std::vector<std::pair<GameObject*, double>> delayedDestroys_;
  std::vector<GameObject*> pendingActivation_;
  std::vector<GameObject*> activationStack_;  // RefreshActivation's children still to visit
  std::map<std::string, std::function<void(nlohmann::json&)>> stateWriters_;
  double fixedAccumulator_ = 0;
  long long nextOrder_ = 0;
  RoutineId nextRoutine_ = 0;
  int building_ = 0;
  bool needsCleanup_ = false;
  mutable std::vector<std::pair<const std::type_info*, void*>> finds_;
  // The component writing the state entry last asked for alone (WriteState).
  mutable std::string stateOwnerName_;
  mutable Component* stateOwner_ = nullptr;
  mutable bool stateOwnerKnown_ = false;
  // Components came or went: remembered finds no longer hold.
  void ForgetFinds() {
    finds_.clear();
    stateOwnerKnown_ = false;
  }
  bool shuttingDown_ = false;
};

}  // namespace eng
