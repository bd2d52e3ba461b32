#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
// The owner of the routine being resumed, so nested routines inherit it.
Component* g_runningOwner = nullptr;
// 0 while no routine is running.
RoutineId g_runningId = 0;
// Set when the running routine is asked to stop. A coroutine may not be destroyed while it
// executes, so Resume reads this flag once control is back and destroys it then.
bool g_stopRunning = false;
}  // namespace

Engine::Engine() {
  ENG_ASSERT(!g_current, "two engines: an engine already exists, and only one runs at a time");
  g_current = this;
  Time::Reset();
}

Engine::~Engine() {
  DestroyEverything();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  timedCalls_.clear();
  // Modules leave in reverse table order, so the later rows (drawing, sound)
  // go before the ones they stand on. None may be created from here on, and
  // remembered answers no longer hold.
  shuttingDown_ = true;
  serial_ = ~0ull;  // matches no remembered answer
  ModuleList order = moduleList_;
  moduleList_ = std::make_shared<const std::vector<Module*>>();
  for (auto it = order->rbegin(); it != order->rend(); ++it) {
    for (auto& [t, m] : modules_)
      if (m.get() == *it) {
        m.reset();
        break;
      }
  }
  modules_.clear();
  g_current = nullptr;
}

Engine& Engine::Get() {
  ENG_ASSERT(g_current, "no engine: objects, components and modules need an engine to exist first");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::AddModule(std::type_index t, std::unique_ptr<Module> m) {
  Module* raw = m.get();
  modules_[t] = std::move(m);
  // A new list, never the old one changed: a phase walking the old list goes on
  // safely, and the new module joins from the next phase. Same rows keep
  // creation order.
  auto list = std::make_shared<std::vector<Module*>>(*moduleList_);
  auto pos = std::upper_bound(list->begin(), list->end(), raw,
                              [](Module* a, Module* b) { return a->Slot() < b->Slot(); });
  list->insert(pos, raw);
  moduleList_ = std::move(list);
}

// ---------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------

template <class F>
void Engine::ForEachActive(unsigned char phase, F f) {
  // The phase's own list: every component that has not shown the phase empty,
  // in creation order. One that just did leaves it after this pass.
  std::vector<Component*>& list = phaseLists_[PhaseIndex(phase)];
  size_t n = list.size();
  bool idle = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enableState_ && !c->destroyed_) {
      f(c);
      idle = idle || (c->idlePhases_ & phase);
    }
  }
  if (idle) std::erase_if(list, [phase](Component* c) { return (c->idlePhases_ & phase) != 0; });
}

void Engine::Frame(float unscaledDt) {
  ++Time::frameCount;

  // 1. Input and platform events.
  ModuleList modules = moduleList_;
  for (Module* m : *modules) m->BeginFrame();

  // 2. Time.
  float gameDt = std::min(unscaledDt, Time::maximumDeltaTime) * std::max(0.0f, Time::timeScale);
  Time::unscaledDeltaTime = unscaledDt;
  Time::deltaTime = gameDt;
  Time::unscaledTime += unscaledDt;
  Time::time += gameDt;
  Time::smoothDeltaTime =
      Time::frameCount <= 1 ? gameDt : Time::smoothDeltaTime * 0.8f + gameDt * 0.2f;

  // 3. Fixed steps.
  fixedAccumulator_ += gameDt;
  const double step = Time::fixedDeltaTime;
  while (step > 0 && fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    Time::inFixedStep = true;
    Time::deltaTime = float(step);
    Time::fixedTime += step;
    StartPending();
    ForEachActive(Component::kIdleFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    modules = moduleList_;
    for (Module* m : *modules) m->FixedStep(float(step));
    Time::inFixedStep = false;
  }
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  Time::deltaTime = gameDt;

  // 4. Start, then Update.
  StartPending();
  ForEachActive(Component::kIdleUpdate, [](Component* c) { c->Update(); });

  // 5. Timed calls and routines.
  RunTimedCalls();
  RunRoutines(false);

  // 6. Animation and the IK pass.
  modules = moduleList_;
  for (Module* m : *modules) m->Animate(gameDt);

  // 7. LateUpdate.
  ForEachActive(Component::kIdleLateUpdate, [](Component* c) { c->LateUpdate(); });

  // 8. Draw.
  if (!headless) {
    modules = moduleList_;
    for (Module* m : *modules) m->Render();
  }

  // 9. End of frame.
  RunRoutines(true);
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (Time::time >= delayedDestroys_[i].second) {
      GameObject* go = delayedDestroys_[i].first;
      delayedDestroys_.erase(delayedDestroys_.begin() + long(i));
      MarkDestroy(go, 0);
    } else {
      ++i;
    }
  }
  RemoveDestroyed();
  scenes.AdvanceAsync();
  scenes.EndOfFrame(*this);
  modules = moduleList_;
  for (Module* m : *modules) m->EndFrame();
}

void Engine::StartPending() {
  // Only the components not started yet, in creation order; a Start that
  // makes components appends to the list, and they start in the same pass.
  // Nothing starts unless a component was enabled since the last look.
  if (!mayStart_) return;
  mayStart_ = false;
  bool any = false;
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (!c->started_ && c->enableState_ && !c->destroyed_) {
      c->started_ = true;
      any = true;
      JoinPhases(c);
      c->Start();
    }
  }
  if (any) std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

void Engine::JoinPhases(Component* c) {
  // A component takes part in the frame's phases from its start, in creation
  // order among the others (one created earlier may start later).
  auto earlier = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  for (auto& list : phaseLists_) list.insert(std::upper_bound(list.begin(), list.end(), c, earlier), c);
}

// ---------------------------------------------------------------------------
// Objects, components, activation
// ---------------------------------------------------------------------------

GameObject* Engine::NewObject(const std::string& name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject());
  go->name = name;
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  objectOrder_.push_back(raw);
  if (parent) raw->transform.SetParent(parent, false);
  return raw;
}

void Engine::Register(Component* c) {
  ForgetFinds();
  c->order_ = nextOrder_++;
  componentOrder_.push_back(c);
  unstarted_.push_back(c);
}

void Engine::ApplyActivation(GameObject* go) {
  if (go->destroyed_) return;
  bool active = go->activeInHierarchy();
  auto& comps = go->components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (c->destroyed_) continue;
    if (active && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
      if (go->destroyed_ || c->destroyed_) continue;
      active = go->activeInHierarchy();
    }
    bool want = active && c->enabled_;
    if (want == c->enableState_) continue;
    c->enableState_ = want;
    if (want) {
      if (!c->started_) mayStart_ = true;
      c->OnEnable();
    } else {
      c->OnDisable();
      if (!active) StopRoutines(c);
    }
  }
}

void Engine::RefreshActivation(GameObject* go) {
  if (building_ > 0) {
    pendingActivation_.push_back(go);
    return;
  }
  ApplyActivation(go);
  // The children as they are now (callbacks may re-parent), kept on a shared
  // stack rather than copied: each level walks its own stretch of it.
  size_t from = activationStack_.size();
  for (Transform* t : go->transform.children()) activationStack_.push_back(t->gameObject);
  size_t to = activationStack_.size();
  for (size_t i = from; i < to; ++i) RefreshActivation(activationStack_[i]);
  activationStack_.resize(from);
}

void Engine::EndBuild() {
  ENG_ASSERT(building_ > 0, "EndBuild without a matching BeginBuild");
  if (--building_ > 0) return;
  if (pendingActivation_.empty()) return;
  pendingActivation_.clear();
  // Everything in creation order, so parents wake before their children; the
  // step does nothing to an object already in its wanted state.
  for (size_t i = 0; i < objectOrder_.size(); ++i) ApplyActivation(objectOrder_[i]);
}

void Engine::MarkDestroy(GameObject* go, float delay) {
  if (go->destroyed_) return;
  if (delay > 0) {
    delayedDestroys_.emplace_back(go, Time::time + delay);
    return;
  }
  go->destroyed_ = true;
  ++ownerChanges_;
  for (auto& c : go->components_) c->destroyed_ = true;
  go->ForgetLookups();
  ForgetFinds();
  for (Transform* t : go->transform.children()) MarkDestroy(t->gameObject, 0);
  needsCleanup_ = true;
}

void Engine::MarkDestroy(Component* c) {
  c->destroyed_ = true;
  ++ownerChanges_;
  if (c->gameObject) c->gameObject->ForgetLookups();
  ForgetFinds();
  needsCleanup_ = true;
}

void Engine::MarkPersistent(GameObject* go) {
  Transform* root = go->transform.root();
  // The mark goes on the root because DestroyScene looks at roots alone; a mark on a child would
  // have no effect there.
  root->gameObject->persistent_ = true;
}

void Engine::RemoveDestroyed() {
  if (!needsCleanup_) return;
  needsCleanup_ = false;
  // Callbacks first, in creation order, while every object is still in place.
  std::vector<Component*> dying;
  for (Component* c : componentOrder_)
    if (c->destroyed_) dying.push_back(c);
  for (Component* c : dying) {
    if (c->enableState_) {
      c->enableState_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    StopRoutines(c);
    CancelTimedCalls(c, nullptr);
    ModuleList modules = moduleList_;
    for (Module* m : *modules) m->ComponentDestroyed(c);
  }
  // Callbacks may have destroyed more: those go next frame (needsCleanup_ set again).
  std::unordered_set<Component*> gone(dying.begin(), dying.end());
  std::erase_if(componentOrder_, [&](Component* c) { return gone.count(c) > 0; });
  std::erase_if(unstarted_, [&](Component* c) { return gone.count(c) > 0; });
  for (auto& list : phaseLists_) std::erase_if(list, [&](Component* c) { return gone.count(c) > 0; });

  std::vector<GameObject*> deadObjects;
  for (GameObject* go : objectOrder_)
    if (go->destroyed_) deadObjects.push_back(go);
  for (GameObject* go : deadObjects) {
    bool allGone = true;
    for (auto& c : go->components_)
      if (!gone.count(c.get())) allGone = false;
    if (!allGone) {  // a component added during teardown: keep for the next pass
      needsCleanup_ = true;
      continue;
    }
    ModuleList modules = moduleList_;
    for (Module* m : *modules) m->ObjectDestroyed(go);
  }
  // Drop destroyed components of live objects.
  for (GameObject* go : objectOrder_)
    if (!go->destroyed_)
      if (std::erase_if(go->components_, [&](auto& c) { return gone.count(c.get()) > 0; }) > 0) go->ForgetLookups();
  // Detach and free dead objects (children before parents is not required: detach all first).
  std::unordered_set<GameObject*> deadSet;
  for (GameObject* go : deadObjects) {
    bool keep = false;
    for (auto& c : go->components_)
      if (!gone.count(c.get())) keep = true;
    if (!keep) deadSet.insert(go);
  }
  for (GameObject* go : deadSet) {
    Transform& t = go->transform;
    if (t.parent_ && !deadSet.count(t.parent_->gameObject)) std::erase(t.parent_->children_, &t);
    for (Transform* ch : t.children_) {
      ch->parent_ = nullptr;
      ch->gameObject->UpdateHierarchyActive();
    }
    t.children_.clear();
    t.parent_ = nullptr;
  }
  std::erase_if(objectOrder_, [&](GameObject* g) { return deadSet.count(g) > 0; });
  std::erase_if(objects_, [&](auto& g) { return deadSet.count(g.get()) > 0; });
  std::erase_if(delayedDestroys_, [&](auto& p) { return deadSet.count(p.first) > 0; });
}

// Marking a root takes its subtree along, so a persistent root keeps everything below it. Removal
// happens here and not at the end of the frame.
void Engine::DestroyScene() {
  for (GameObject* go : objectOrder_)
    if (!go->transform.parent() && !go->persistent_) MarkDestroy(go, 0);
  RemoveDestroyed();
}

void Engine::NotifySceneWillUnload() {
  ModuleList modules = moduleList_;
  for (Module* m : *modules) m->SceneWillUnload();
}

void Engine::NotifySceneWillBuild() {
  ModuleList modules = moduleList_;
  for (Module* m : *modules) m->SceneWillBuild();
}

void Engine::NotifySceneLoaded() {
  ModuleList modules = moduleList_;
  for (Module* m : *modules) m->SceneLoaded();
}

void Engine::DestroyEverything() {
  for (GameObject* go : objectOrder_)
    if (!go->transform.parent()) MarkDestroy(go, 0);
  // Teardown callbacks may create objects; a few passes settle it.
  for (int pass = 0; pass < 4 && needsCleanup_; ++pass) RemoveDestroyed();
}

// ---------------------------------------------------------------------------
// Timed calls
// ---------------------------------------------------------------------------

void Engine::AddTimedCall(TimedCall call) { timedCalls_.push_back(std::move(call)); }

// Empties matching calls instead of erasing them, since this may be called from within
// RunTimedCalls, which goes by index and erases the empty ones when done. A null `name` matches
// every call of the owner.
void Engine::CancelTimedCalls(const Component* owner, const std::string* name) {
  for (auto& c : timedCalls_)
    if (c.owner == owner && (!name || c.name == *name)) c.fn = nullptr;
}

bool Engine::HasTimedCall(const Component* owner, const std::string* name) const {
  for (auto& c : timedCalls_)
    if (c.fn && c.owner == owner && !c.life.expired() && (!name || c.name == *name)) return true;
  return false;
}

void Engine::RunTimedCalls() {
  // Calls added by a running call wait for the next frame, even with a delay of 0.
  size_t n = timedCalls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!timedCalls_[i].fn) continue;
    auto life = timedCalls_[i].life.lock();
    if (!life || !life->alive || timedCalls_[i].owner->destroyed_) {
      timedCalls_[i].fn = nullptr;
      continue;
    }
    double clock = timedCalls_[i].realtime ? Time::unscaledTime : Time::time;
    if (clock + 1e-9 < timedCalls_[i].due) continue;
    // Copied because the slot may be emptied below, and the call may add others and reallocate the
    // vector.
    auto fn = timedCalls_[i].fn;
    // The interval is added to the due time, not to the clock, so late frames cause no drift. A
    // call runs at most once per frame: due at 1.0 every 0.1 s, at clock 1.35 it runs once and is
    // then due at 1.1, so it runs again next frame.
    if (timedCalls_[i].interval > 0)
      timedCalls_[i].due += timedCalls_[i].interval;
    else
      timedCalls_[i].fn = nullptr;
    fn();
  }
  std::erase_if(timedCalls_, [](const TimedCall& c) { return !c.fn; });
}

// ---------------------------------------------------------------------------
// Routines
// ---------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component* owner, Routine::Handle h) {
  if (!owner) owner = g_runningOwner;
  std::shared_ptr<LifeToken> token = owner ? owner->Life() : nullptr;
  RoutineId id = ++nextRoutine_;
  // Entries stay at their index until the routine pass ends (new ones are
  // appended), so the one made here is found again by its index.
  size_t at = routines_.size();
  routines_.push_back(RoutineEntry{id, owner, token, token.get(), h});
  // Run to the first wait at once.
  if (!Resume(id, owner, h)) routines_[at].handle = nullptr;
  return id;
}

bool Engine::Resume(RoutineId id, Component* owner, Routine::Handle h) {
  Component* prevOwner = g_runningOwner;
  RoutineId prevId = g_runningId;
  bool prevStop = g_stopRunning;
  g_runningOwner = owner;
  g_runningId = id;
  g_stopRunning = false;
  // No wait until the routine names its next one (each wait sets what it reads).
  RoutineWait& wait = h.promise().wait;
  wait.kind = RoutineWait::Kind::None;
  wait.condition = nullptr;
  h.resume();
  bool stop = g_stopRunning;
  g_runningOwner = prevOwner;
  g_runningId = prevId;
  g_stopRunning = prevStop;
  if (h.done() || stop) {
    h.destroy();
    return false;
  }
  return true;
}

// Asked for every routine twice a frame: kept inline in the routine pass.
[[gnu::always_inline]] inline bool Engine::WaitOver(const RoutineWait& w, bool endOfFrame) const {
  using K = RoutineWait::Kind;
  if (endOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::None: return true;
    case K::Frame: return Time::frameCount > w.frame;
    case K::EndOfFrame: return false;
    case K::GameSeconds: return Time::time + 1e-9 >= w.until;
    case K::RealSeconds: return Time::unscaledTime + 1e-9 >= w.until;
    case K::Until: return !w.condition || w.condition();
    case K::Child: return !w.childDone || *w.childDone;
  }
  return true;
}

void Engine::RunRoutines(bool endOfFrame) {
  if (!endOfFrame) {
    ownerChangesAtCheck_ = ownerChanges_;
  } else {
    // At the end of the frame only a routine waiting for it can go on, and a
    // routine can only have lost its owner if something was destroyed or
    // deactivated since the frame's pass looked: with neither, the pass
    // would do nothing.
    if (detail::endOfFrameWaits == endOfFrameWaitsSeen_ && ownerChanges_ == ownerChangesAtCheck_) return;
    endOfFrameWaitsSeen_ = detail::endOfFrameWaits;
  }
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& r = routines_[i];
    if (!r.handle) continue;
    // An owner found fine stays fine until something is destroyed or deactivated.
    if (r.ownerCheckedAt != ownerChanges_) {
      // While the weak reference holds, the token it names is there to read.
      bool ownerOk = !r.owner || (!r.life.expired() && r.token->alive && !r.owner->destroyed_ &&
                                  r.owner->gameObject->activeInHierarchy());
      if (!ownerOk) {
        r.handle.destroy();
        r.handle = nullptr;
        continue;
      }
      r.ownerCheckedAt = ownerChanges_;
    }
    if (!WaitOver(r.handle.promise().wait, endOfFrame)) continue;
    // Resuming may start routines and move the list: the entry is found again by its index.
    if (!Resume(r.id, r.owner, r.handle)) routines_[i].handle = nullptr;
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

void Engine::StopRoutine(RoutineId id) {
  // `g_runningId` is also 0 when nothing runs, so without this check an id of 0 would pass for the
  // running routine.
  if (id == 0) return;
  if (id == g_runningId) {
    g_stopRunning = true;
    return;
  }
  for (auto& r : routines_)
    if (r.id == id && r.handle) {
      r.handle.destroy();
      r.handle = nullptr;
    }
}

void Engine::StopRoutines(const Component* owner) {
  for (auto& r : routines_) {
    if (r.owner != owner || !r.handle) continue;
    if (r.id == g_runningId) {
      // The routine goes on to its next wait before it ends.
      g_stopRunning = true;
      continue;
    }
    r.handle.destroy();
    r.handle = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Automation state
// ---------------------------------------------------------------------------

void Engine::AddStateWriter(const std::string& name, std::function<void(nlohmann::json&)> writer) {
  stateWriters_[name] = std::move(writer);
}

namespace {
const std::string* g_stateField = nullptr;  // the one field asked for, while writing
}  // namespace

bool Component::StateWants(const char* field) {
  // A writer asks for each of its fields in turn: most differ in the first letter.
  return !g_stateField || ((*g_stateField)[0] == field[0] && *g_stateField == field);
}

void Engine::WriteState(nlohmann::json& out, const std::string& only, const std::string& field) const {
  auto wanted = [&](const char* key) { return only.empty() || only == key; };
  struct Scope {
    explicit Scope(const std::string* f) { g_stateField = f; }
    ~Scope() { g_stateField = nullptr; }
  } scope(only.empty() || field.empty() ? nullptr : &field);
  if (wanted("scene")) out["scene"] = {{"index", scenes.active().buildIndex}, {"name", scenes.active().name}};
  if (wanted("frame")) out["frame"] = Time::frameCount;
  if (wanted("time"))
    out["time"] = {{"game", Time::time},
                   {"unscaled", Time::unscaledTime},
                   {"timeScale", Time::timeScale},
                   {"fixedDeltaTime", Time::fixedDeltaTime},
                   {"maximumDeltaTime", Time::maximumDeltaTime}};
  auto writeComponent = [&out](Component* c, const char* n) {
    nlohmann::json j = nlohmann::json::object();
    c->WriteState(j);
    out[n] = std::move(j);
  };
  if (only.empty()) {
    for (Component* c : componentOrder_) {
      if (c->destroyed_) continue;
      const char* n = c->StateName();
      if (!n || out.contains(n)) continue;
      writeComponent(c, n);
    }
    for (auto& [name, writer] : stateWriters_) {
      nlohmann::json j = nlohmann::json::object();
      writer(j);
      out[name] = std::move(j);
    }
  } else {
    // One entry: its writer is remembered until components come or go, since
    // a waiting script asks for the same entry every frame.
    if (!stateOwnerKnown_ || stateOwnerName_ != only) {
      stateOwner_ = nullptr;
      for (Component* c : componentOrder_) {
        const char* n = c->destroyed_ ? nullptr : c->StateName();
        if (n && only == n) {
          stateOwner_ = c;
          break;
        }
      }
      stateOwnerName_ = only;
      stateOwnerKnown_ = true;
    }
    if (stateOwner_ && !out.contains(only)) writeComponent(stateOwner_, only.c_str());
    if (auto it = stateWriters_.find(only); it != stateWriters_.end()) {
      nlohmann::json j = nlohmann::json::object();
      it->second(j);
      out[only] = std::move(j);
    }
  }
  if (wanted("log")) out["log"] = log::Recent();
}

}  // namespace eng
