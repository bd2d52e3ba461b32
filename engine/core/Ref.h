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
    std::shared_ptr<LifeToken> life = p ? p->Life() : nullptr;
    token_ = life;
    life_ = life.get();
    return *this;
  }
  // The token is alive as long as it is not expired, so its flag can be read
  // without taking a share of it.
  T* get() const { return !token_.expired() && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> token_;
  const LifeToken* life_ = nullptr;
};

}  // namespace eng
