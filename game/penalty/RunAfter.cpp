/*
 * Keeps each deferred task as a component on its own game object, listed under its owner in Hash.
 * Running, cancelling or destroying a task takes it off the list, and an owner with no tasks left
 * loses its entry.
 */
#include "game/penalty/RunAfter.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

RunAfter* RunAfter::runAfter(eng::GameObject* owner, std::function<void()> task, float time) {
  eng::GameObject* go = eng::GameObject::Create("RunAfter");
  auto* r = go->AddComponent<RunAfter>();
  r->_owner = owner;
  r->_task = std::move(task);
  Hash[owner].push_back(r);
  r->Invoke([r] { r->Run(); }, time);
  return r;
}

void RunAfter::Run() {
  if (done_) return;
  done_ = true;
  Forget();
  CancelInvoke();
  auto task = std::move(_task);
  eng::GameObject::Destroy(gameObject);
  // Runs last, from a local copy, so the task may itself schedule or cancel work for the same
  // owner.
  if (task) task();
}

void RunAfter::Forget() {
  auto it = Hash.find(_owner);
  if (it == Hash.end()) return;
  std::erase(it->second, this);
  if (it->second.empty()) Hash.erase(it);
}

void RunAfter::OnDestroy() {
  done_ = true;
  Forget();
}

void RunAfter::removeTask(const eng::GameObject* owner, RunAfter* task) {
  auto it = Hash.find(owner);
  if (it == Hash.end() || std::find(it->second.begin(), it->second.end(), task) == it->second.end()) return;
  task->done_ = true;
  task->CancelInvoke();
  task->Forget();
  eng::GameObject::Destroy(task->gameObject);
}

void RunAfter::removeTasks(const eng::GameObject* owner) {
  auto it = Hash.find(owner);
  if (it == Hash.end()) return;
  std::vector<RunAfter*> tasks = it->second;
  // The entry goes first and the loop walks a copy, so Forget, called from OnDestroy, finds
  // nothing to change.
  Hash.erase(it);
  for (RunAfter* t : tasks) {
    t->done_ = true;
    t->CancelInvoke();
    eng::GameObject::Destroy(t->gameObject);
  }
}

size_t RunAfter::pendingCount(const eng::GameObject* owner) {
  auto it = Hash.find(owner);
  return it == Hash.end() ? 0 : it->second.size();
}

}  // namespace game
