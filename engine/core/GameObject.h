#pragma once
// A named, tagged object in the scene with a transform and components.
// Objects belong to the engine; create them with GameObject::Create and remove
// them with GameObject::Destroy (the removal happens at the end of the frame).
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class GameObject {
 public:
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform{this};

  bool activeSelf() const { return activeSelf_; }
  // Active itself and under active parents, and not destroyed. The answer is
  // kept on the object and brought up to date as activity or parents change.
  bool activeInHierarchy() const { return hierarchyActive_ && !destroyed_; }
  void SetActive(bool on);
  // A view, so asking with a literal makes no string (long tags would go to the heap).
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool destroyed() const { return destroyed_; }
  bool persistent() const { return persistent_; }
  // Slash-separated names from the root ("Canvas/Pause/Resume").
  std::string Path() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // The first live component of type T. Answers are remembered per type
  // until a component of this object is added or destroyed, so asking every
  // frame costs a short list walk, not a cast of every component.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (!c->destroyed_)
        if ((found = dynamic_cast<T*>(c.get()))) break;
    lookups_.push_back(Lookup{type, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform.children())
      if (T* t = ch->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent())
      if (T* c = t->gameObject->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Calls the method bound under `method` (Component::BindMethod) on every live
  // component of this object; false when none has it.
  bool SendMessage(const std::string& method);

  std::shared_ptr<LifeToken> Life() const { return life_; }

  // Lookups over live objects, in creation order.
  static GameObject* Find(const std::string& nameOrPath);  // active objects only
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  // Destroys the object and its children at the end of the frame (or after `delay` game seconds).
  static void Destroy(GameObject* go, float delay = 0);
  static void Destroy(Component* c);
  // Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* go);

 private:
  friend class Engine;
  friend class Transform;
  GameObject() = default;
  void Attach(std::unique_ptr<Component> c);
  void OnParentChanged();
  // Recomputes the kept hierarchy answer here and, where it changed, below.
  void UpdateHierarchyActive();
  // Called whenever the set of live components changes.
  void ForgetLookups() const { lookups_.clear(); }
  struct Lookup {
    const std::type_info* type;
    void* found;  // a T* (null: none)
  };
  mutable std::vector<Lookup> lookups_;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* ch : transform.children())
      ch->gameObject->CollectInChildren<T>(out, includeInactive);
  }
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  bool activeSelf_ = true;
  bool hierarchyActive_ = true;  // this and every parent active themselves
  bool destroyed_ = false;
  bool persistent_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}

// Every live component of type T on active objects, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace eng

#include "engine/core/Engine.h"

namespace eng {
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Component* c : Engine::Get().AllComponents())
    if (!c->destroyed() && (includeInactive || c->gameObject->activeInHierarchy()))
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
  Engine& engine = Engine::Get();
  void* known = nullptr;
  if (includeInactive && engine.RecallFind(typeid(T), known)) return static_cast<T*>(known);
  T* found = nullptr;
  for (Component* c : engine.AllComponents())
    if (!c->destroyed() && (includeInactive || c->gameObject->activeInHierarchy()))
      if ((found = dynamic_cast<T*>(c))) break;
  if (includeInactive) engine.RememberFind(typeid(T), found);
  return found;
}
}  // namespace eng
