/*
 * Builds the bone objects under the figure and puts poses on them. A pose can arrive late: Defer
 * gives each bone a source, MarkWaiting flags the bones, and ApplyPose clears the flags and writes
 * the values.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Poses.h"
#include "engine/core/GameObject.h"

namespace eng {

void Rig::Build() {
  if (built() || !gameObject) return;
  for (int i = 0; i < kBoneCount; ++i) {
    const BoneDef& def = kHumanoidRig[size_t(i)];
    // A parent must come before its children in kHumanoidRig, as its slot is read here in the same
    // pass.
    Transform* parent = def.parent < 0 ? transform : bones_[size_t(def.parent)];
    Transform* t = nullptr;
    for (Transform* child : parent->children())
      if (child->gameObject->name == def.name && !child->gameObject->destroyed()) t = child;
    if (!t) t = &GameObject::Create(def.name, parent)->transform;
    bones_[size_t(i)] = t;
  }
  ResetToRest();
}

Transform* Rig::bone(Bone b) {
  if (!built()) Build();
  int i = int(b);
  if (i < 0 || i >= kBoneCount) return bones_[0];
  return bones_[size_t(i)];
}

void Rig::ResetToRest() {
  if (!built()) return;
  for (int i = 0; i < kBoneCount; ++i) {
    bones_[size_t(i)]->SetLocalPosition(RestOffset(Bone(i)));
    bones_[size_t(i)]->SetLocalRotation(Identity());
  }
}

// Detaching (null) succeeds on an unbuilt rig, which has nothing to detach; attaching needs one
// awake and built.
bool Rig::Defer(DeferredLocals* source) {
  if (source && (!awake_ || !built())) return false;
  if (!built()) return true;
  for (Transform* t : bones_) t->SetDeferred(source);
  return true;
}

void Rig::MarkWaiting() {
  if (built())
    for (Transform* t : bones_) t->SetWaiting(true);
}

void Rig::OnDestroy() {
  if (!built()) return;
  // Must precede the detach, while the bones still have their source.
  bones_[0]->Settle();
  Defer(nullptr);
}

void Rig::ApplyPose(const RigPose& pose) {
  if (!built()) Build();
  if (!built()) return;
  // Every flag is cleared before the first write, since writing a waiting bone would ask for the
  // pose again.
  for (Transform* t : bones_) t->SetWaiting(false);  // these values are the ones waited for
  for (int i = 0; i < kBoneCount; ++i) bones_[size_t(i)]->SetLocalRotation(pose.rotation[size_t(i)]);
  bones_[0]->SetLocalPosition(RestOffset(Bone::Hips) + pose.hipsOffset);
}

}  // namespace eng
