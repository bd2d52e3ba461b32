#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// World values are computed from the parent chain on demand.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Space { World, Self };

// Something that writes a transform's local position and rotation only when
// they are needed: an animated figure's bones get the frame's pose the first
// time anything reads or writes them, so a figure nobody looks at costs no
// pose. The writer marks its transforms as waiting (SetWaiting) when it has
// new values and sets `pending`; the first read or write of a waiting
// transform then calls Bring(), which must clear `pending` before writing.
class DeferredLocals {
 public:
  bool pending = false;
  virtual void Bring() = 0;

 protected:
  ~DeferredLocals() = default;
};

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject(owner) {}
  // Parent and children hold this object's address, so a copy would carry links that the other
  // transforms know nothing about.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // Fixed for life and must not be null: SetParent calls into it, and Find reads the name through
  // it.
  GameObject* const gameObject;

  // Local values (relative to the parent).
  const Vec3& localPosition() const { Settle(); return localPosition_; }
  const Quat& localRotation() const { Settle(); return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) { Settle(); localPosition_ = p; ++version_; }
  void SetLocalRotation(const Quat& q) { Settle(); localRotation_ = glm::normalize(q); ++version_; }
  void SetLocalScale(const Vec3& s) { localScale_ = s; ++version_; }
  Vec3 localEulerAngles() const { Settle(); return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Euler(e)); }

  // World values; a transform without a parent answers with its own values.
  Vec3 position() const {
    Settle();
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
  }
  void SetPosition(const Vec3& p);
  Quat rotation() const {
    Settle();
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  }
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
  Vec3 lossyScale() const;
  void SetPositionAndRotation(const Vec3& p, const Quat& q) { SetPosition(p); SetRotation(q); }

  Vec3 forward() const { return rotation() * vec3::forward; }
  Vec3 right() const { return rotation() * vec3::right; }
  Vec3 up() const { return rotation() * vec3::up; }
  void SetForward(const Vec3& f) { SetRotation(LookRotation(f)); }

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& p) const;           // includes scale
  Vec3 InverseTransformPoint(const Vec3& p) const;    // includes scale
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }  // no scale
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
  Vec3 TransformVector(const Vec3& v) const;          // scale and rotation

  void Translate(const Vec3& d, Space space = Space::Self);
  void Rotate(const Vec3& euler, Space space = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& target, const Vec3& up = vec3::up);
  void LookAt(const Transform& target, const Vec3& up = vec3::up) { LookAt(target.position(), up); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  // Throws std::out_of_range for a bad index, including a negative one, which the cast turns into
  // a huge value.
  Transform* GetChild(int i) const { return children_.at(size_t(i)); }
  // A descendant by name or slash-separated path of names ("Panel/Play").
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform* t) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  // Bumped on every change to this transform's own values (not its parent's).
  unsigned version() const { Settle(); return version_; }

  // Binds this transform's local position and rotation to a deferred writer
  // (nullptr unbinds); see DeferredLocals.
  void SetDeferred(DeferredLocals* d) {
    deferred_ = d;
    waiting_ = waiting_ && d;
  }
  DeferredLocals* deferred() const { return deferred_; }
  // Marks the local values as waiting for the deferred writer, or not.
  void SetWaiting(bool waiting) { waiting_ = waiting && deferred_; }
  // Brings deferred local values up to date; a no-op for an ordinary transform.
  void Settle() const {
    if (waiting_) [[unlikely]]
      BringDeferred();
  }

 private:
  friend class GameObject;
  friend class Engine;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  unsigned version_ = 0;
  DeferredLocals* deferred_ = nullptr;
  mutable bool waiting_ = false;  // the deferred writer has values not yet brought
  void BringDeferred() const;
  // Brings the deferred values, then makes the read again; out of line, so
  // the often-used reads keep their cheap shape for every other transform.
  template <class R, class... P, class... A>
  R Brought(R (Transform::*read)(P...) const, A&&... args) const;
};

}  // namespace eng
