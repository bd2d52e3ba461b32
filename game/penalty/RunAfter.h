#pragma once
// RunAfter: a deferred task. runAfter(owner, task, time) creates a small task
// object that runs `task` after `time` seconds of game time and then removes
// itself; an owner's pending tasks can be cancelled together.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class RunAfter : public eng::Component {
 public:
  eng::GameObject* _owner = nullptr;
  std::function<void()> _task;
  static inline std::map<const eng::GameObject*, std::vector<RunAfter*>> Hash;

  static RunAfter* runAfter(eng::GameObject* owner, std::function<void()> task, float time);
  static void removeTasks(const eng::GameObject* owner);
  static void removeTask(const eng::GameObject* owner, RunAfter* task);
  static size_t pendingCount(const eng::GameObject* owner);

  void OnDestroy() override;

 private:
  void Run();
  void Forget();
  bool done_ = false;
};

}  // namespace game
