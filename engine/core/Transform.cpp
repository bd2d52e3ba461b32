/*
 * Works out world values on demand by walking up the parents; the world setters convert to local
 * values and store those. Code here that reads the local position or rotation fields directly
 * first calls Settle or tests waiting_, because deferred work may still have to be brought in.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::BringDeferred() const {
  // Cleared before Bring, so a read of this transform made during Bring does not come back here.
  waiting_ = false;
  if (deferred_ && deferred_->pending) deferred_->Bring();
}

// The slow path of the readers: brings the deferred work, then calls the same reader again. Kept
// out of line so the usual path stays small.
template <class R, class... P, class... A>
[[gnu::noinline]] R Transform::Brought(R (Transform::*read)(P...) const, A&&... args) const {
  BringDeferred();
  return (this->*read)(std::forward<A>(args)...);
}

void Transform::SetPosition(const Vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// Multiplies scales axis by axis and ignores rotation, so below a rotated, unevenly scaled parent
// it need not match the matrix.
Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Mat4 Transform::localToWorldMatrix() const {
  Settle();
  Mat4 m = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(Mat4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
  if (waiting_) [[unlikely]]
    return Brought(&Transform::TransformPoint, p);
  // Scale, then rotate, then move: with scale 2, no rotation and position x = 1, a local x of 3
  // becomes 7.
  Vec3 local = localRotation_ * (p * localScale_) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  if (waiting_) [[unlikely]]
    return Brought(&Transform::InverseTransformPoint, p);
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vec3 v = glm::inverse(localRotation_) * (inParent - localPosition_);
  // Undoes the scale last; an axis scaled to almost nothing gives 0 instead of a division by zero.
  auto div = [](float a, float b) { return std::abs(b) > kEpsilon ? a / b : 0.0f; };
  return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vec3 Transform::TransformVector(const Vec3& v) const {
  Settle();
  Vec3 local = localRotation_ * (v * localScale_);
  return parent_ ? parent_->TransformVector(local) : local;
}

void Transform::Translate(const Vec3& d, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vec3& euler, Space space) {
  Settle();
  Quat q = Euler(euler);
  // On the right, q turns about the object's own axes; on the left of the world rotation, about
  // the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
  Settle();
  Quat q = AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat q = AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  Vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation is left alone.
  if (SqrMagnitude(d) > kEpsilon * kEpsilon) SetRotation(LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // The world values must be read before parent_ changes, as they are computed through it.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // A world scale of 6 under a parent scale of 2 becomes 3 locally; under a parent scale near
    // zero the world scale is kept as it is.
    auto div = [](float a, float b) { return std::abs(b) > kEpsilon ? a / b : a; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  ++version_;
  gameObject->OnParentChanged();
}

Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject->name != head) continue;
    if (slash == std::string::npos) return c;
    // When the rest of the path is not found here, the search goes on to the next child of the
    // same name.
    if (Transform* t = c->Find(path.substr(slash + 1))) return t;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* t) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == t) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  // An object without a parent reports 0, whatever other roots exist.
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return int(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

}  // namespace eng
