#pragma once
// A weak reference to an engine object. It reads as empty once the object has
// been destroyed, so a controller kept in a static `instance` field counts as
// absent after its scene is gone.
#include <memory>

namespace eng {

struct LifeToken {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { *this = p; }
  Ref& operator=(T* p) {
    ptr_ = p;
    token_ = p ? p->Life() : std::weak_ptr<LifeToken>();
    return *this;
  }
  T* get() const {
    auto t = token_.lock();
    return t && t->alive ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> token_;
};

}  // namespace eng
