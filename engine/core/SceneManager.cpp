/*
 * Turns load requests into scene changes at the end of a frame. LoadScene only records an index,
 * while LoadSceneAsync collects the scene's prepare steps for AdvanceAsync to run one per call.
 * EndOfFrame then passes whichever load is ready to LoadNow, which replaces the scene. A direct
 * request waits while a background load is under way, and is dropped when that load activates.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void SceneManager::Add(int index, const std::string& name, Builder build, PrepareSteps prepare,
                       SceneSettings settings) {
  // Adding an index again replaces its entry, so an index never has two scenes.
  std::erase_if(list_, [&](const Entry& e) { return e.index == index; });
  list_.push_back({index, name, std::move(build), std::move(prepare), settings});
}

void SceneManager::Clear() {
  list_.clear();
  pending_ = -1;
  async_.reset();
}

const SceneManager::Entry* SceneManager::Find(int index) const {
  for (auto& e : list_)
    if (e.index == index) return &e;
  return nullptr;
}

int SceneManager::IndexOf(const std::string& name) const {
  for (auto& e : list_)
    if (e.name == name) return e.index;
  return -1;
}

std::string SceneManager::NameOf(int index) const {
  const Entry* e = Find(index);
  return e ? e->name : "";
}

bool SceneManager::LoadScene(int index) {
  if (!Find(index)) {
    log::Error("LoadScene: no scene at build index {}", index);
    return false;
  }
  // A later request overwrites this one, so the last before the frame's end wins.
  pending_ = index;
  return true;
}

bool SceneManager::LoadScene(const std::string& name) {
  int i = IndexOf(name);
  if (i < 0) {
    log::Error("LoadScene: no scene named '{}'", name);
    return false;
  }
  return LoadScene(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  const Entry* e = Find(index);
  if (!e) {
    log::Error("LoadSceneAsync: no scene at build index {}", index);
    op->isDone = true;  // nothing will come; callers waiting on it must not hang
    op->progress = 1;
    return op;
  }
  async_ = op;
  asyncIndex_ = index;
  asyncSteps_ = e->prepare ? e->prepare() : std::vector<std::function<void()>>{};
  asyncStep_ = 0;
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  int i = IndexOf(name);
  if (i < 0) log::Error("LoadSceneAsync: no scene named '{}'", name);
  return LoadSceneAsync(i);
}

void SceneManager::AdvanceAsync() {
  if (!async_) return;
  if (asyncStep_ < asyncSteps_.size()) {
    if (asyncSteps_[asyncStep_]) asyncSteps_[asyncStep_]();
    ++asyncStep_;
  }
  // With four steps progress goes 0.225, 0.45, 0.675, 0.9; an empty step still counts as one.
  async_->progress = asyncSteps_.empty() ? 0.9f : 0.9f * float(asyncStep_) / float(asyncSteps_.size());
}

void SceneManager::EndOfFrame(Engine& engine) {
  if (async_ && asyncStep_ >= asyncSteps_.size() && async_->allowSceneActivation) {
    auto op = async_;
    int index = asyncIndex_;
    // Cleared before loading, so that a load requested while the new scene is being built is kept
    // for a later frame. The local op keeps the operation alive until it is marked done.
    async_.reset();
    pending_ = -1;
    LoadNow(engine, index);
    op->progress = 1;
    op->isDone = true;
    return;
  }
  if (pending_ >= 0 && !async_) {
    int index = pending_;
    pending_ = -1;
    LoadNow(engine, index);
  }
}

void SceneManager::LoadNow(Engine& engine, int index) {
  const Entry* e = Find(index);
  if (!e) {
    log::Error("LoadScene: no scene at build index {}", index);
    return;
  }
  Entry entry = *e;  // the builder may change the list
  engine.NotifySceneWillUnload();
  engine.DestroyScene();
  // Set before the build, so the builder already sees the new scene as active.
  active_ = {entry.index, entry.name};
  // A background load coming from EndOfFrame has already run its steps, and asyncIndex_ still
  // names its scene, so they are not run twice.
  if (!entry.prepare || asyncIndex_ != index) {
    // A direct load prepares its assets in place.
    if (entry.prepare)
      for (auto& step : entry.prepare())
        if (step) step();
  }
  // Reset before the build: a later direct load of this scene prepares again, and a background
  // load begun by the builder keeps its own index.
  asyncIndex_ = -1;
  // The scene's own settings, whatever the last scene ran with.
  Time::fixedDeltaTime = entry.settings.fixedDeltaTime;
  Time::maximumDeltaTime = entry.settings.maximumDeltaTime;
  engine.NotifySceneWillBuild();
  engine.BeginBuild();
  if (entry.build) entry.build();
  engine.EndBuild();
  ++loadCount_;
  engine.NotifySceneLoaded();
  sceneLoaded.Raise(active_);
  log::Info("scene loaded: {} ({})", active_.name, active_.buildIndex);
}

}  // namespace eng
