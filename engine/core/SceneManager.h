#pragma once
// The build list of scenes and scene loading. A scene is built by code: one
// builder function per scene creates its objects and sets every scene-set field.
// Loads happen at the end of the frame. A background load prepares the scene's
// assets over several frames, reporting progress 0..0.9, holds at 0.9 until
// activation is allowed, then loads at the end of that frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Notification.h"

namespace eng {

class Engine;

struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

struct SceneInfo {
  int buildIndex = -1;
  std::string name;
};

// What a scene runs with, declared when it is added to the build list and
// applied on every load of it, before its builder runs, so one scene's choice
// (a shoot-out's finer physics step) never leaks into the next. Modules reset
// their own per-scene state (the default light and sky) in SceneWillBuild.
struct SceneSettings {
  float fixedDeltaTime = 0.02f;       // physics step, seconds
  float maximumDeltaTime = 1.0f / 3;  // largest game frame step, seconds
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // Work to prepare before a scene can be activated (textures, sounds): each
  // step runs in its own frame of a background load, or all at once otherwise.
  using PrepareSteps = std::function<std::vector<std::function<void()>>()>;

  // Adds a scene to the build list at `index` with its builder and settings.
  void Add(int index, const std::string& name, Builder build, PrepareSteps prepare = {},
           SceneSettings settings = {});
  void Add(int index, const std::string& name, Builder build, SceneSettings settings) {
    Add(index, name, std::move(build), {}, settings);
  }
  void Clear();
  int IndexOf(const std::string& name) const;  // -1 when absent
  std::string NameOf(int index) const;         // "" when absent
  int sceneCountInBuildSettings() const { return int(list_.size()); }

  // Requests a load at the end of this frame. Unknown scenes are logged and ignored.
  bool LoadScene(int index);
  bool LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  const SceneInfo& active() const { return active_; }
  bool loadPending() const { return pending_ >= 0 || async_ != nullptr; }
  long long loadCount() const { return loadCount_; }

  // Raised after a scene was built and its objects woken.
  Notification<const SceneInfo&> sceneLoaded;

  // Engine side.
  void AdvanceAsync();
  void EndOfFrame(Engine& engine);
  void LoadNow(Engine& engine, int index);

 private:
  struct Entry {
    int index;
    std::string name;
    Builder build;
    PrepareSteps prepare;
    SceneSettings settings;
  };
  const Entry* Find(int index) const;
  std::vector<Entry> list_;
  SceneInfo active_;
  int pending_ = -1;
  std::shared_ptr<AsyncOperation> async_;
  int asyncIndex_ = -1;
  std::vector<std::function<void()>> asyncSteps_;
  size_t asyncStep_ = 0;
  long long loadCount_ = 0;
};

}  // namespace eng
