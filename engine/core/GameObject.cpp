/*
 * Carries out the object side of activity, component attachment, messages and lookups, and hands
 * creation, destruction and lifecycle callbacks to the engine. Activity and parent changes take
 * the same path: the kept hierarchy flags are settled first, then the engine refreshes activation
 * from them. Searches walk the engine's creation-ordered list, which can still hold destroyed
 * objects, so each search filters those out.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return Engine::Get().NewObject(name, parent);
}

// The token is shared, so holders that outlive the object can still read that it is gone.
GameObject::~GameObject() { life_->alive = false; }

void GameObject::UpdateHierarchyActive() {
  const Transform* parent = transform.parent();
  // Reads the parent's kept flag, so parents must be updated before children. An active child
  // under an inactive parent gets false but keeps activeSelf_ true, and comes back with the
  // parent.
  bool active = activeSelf_ && (!parent || parent->gameObject->hierarchyActive_);
  // Unchanged here means unchanged for every child too.
  if (active == hierarchyActive_) return;
  hierarchyActive_ = active;
  Engine::Get().NoteActivityChange();
  for (Transform* child : transform.children()) child->gameObject->UpdateHierarchyActive();
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  UpdateHierarchyActive();
  Engine::Get().RefreshActivation(this);
}

std::string GameObject::Path() const {
  std::string p = name;
  for (const Transform* t = transform.parent(); t; t = t->parent()) p = t->gameObject->name + "/" + p;
  return p;
}

bool GameObject::SendMessage(const std::string& method) {
  bool any = false;
  // Indexed because a handler may add components and reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    auto it = c->methods_.find(method);
    if (it == c->methods_.end()) continue;
    // Copied so a handler that rebinds its own name doesn't destroy the function while it runs.
    auto fn = it->second;
    any = true;
    fn();
  }
  return any;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  ENG_ASSERT(!destroyed_, "component added to '{}', an object already destroyed", name);
  c->gameObject = this;
  c->transform = &transform;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // A remembered null for this type would otherwise hide the new component.
  ForgetLookups();
  Engine::Get().Register(raw);
  Engine::Get().RefreshActivation(this);
}

void GameObject::OnParentChanged() {
  UpdateHierarchyActive();
  Engine::Get().RefreshActivation(this);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  // Paths must match in full from the root: "Pause/Resume" doesn't find "Canvas/Pause/Resume".
  bool isPath = nameOrPath.find('/') != std::string::npos;
  for (GameObject* go : Engine::Get().AllObjects()) {
    if (go->destroyed_ || !go->activeInHierarchy()) continue;
    if (isPath ? go->Path() == nameOrPath : go->name == nameOrPath) return go;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* go : Engine::Get().AllObjects())
    if (!go->destroyed_ && go->tag == tag && go->activeInHierarchy()) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Get().AllObjects())
    if (!go->destroyed_ && go->tag == tag && go->activeInHierarchy()) out.push_back(go);
  return out;
}

void GameObject::Destroy(GameObject* go, float delay) {
  if (go) Engine::Get().MarkDestroy(go, delay);
}

void GameObject::Destroy(Component* c) {
  if (c) Engine::Get().MarkDestroy(c);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
  if (go) Engine::Get().MarkPersistent(go);
}

}  // namespace eng
