#pragma once
// The humanoid rig as a component: the figure's skeleton as child objects,
// laid out by the bone table in engine/core/HumanoidRig.h.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/HumanoidRig.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

struct RigPose;

// ---------------------------------------------------------------------------
// Rig: the figure's skeleton as child objects.
// Put it on a figure's root object; on Awake (or the first bone() call) it
// creates one child object per bone, named as in kHumanoidRig and nested the
// same way, in the rest pose. Children that already carry a bone's name are
// adopted instead of duplicated, so a prefab built twice keeps one skeleton.
// The Animator drives these transforms; the figure mesh and game code read
// them (a thrower's hand carries the ball). The Animator binds the bones to
// its deferred pose (see DeferredLocals), so a frame's pose is worked out only
// once something reads or writes a bone.
// ---------------------------------------------------------------------------
class Rig : public Component {
 public:
  void Awake() override {
    awake_ = true;
    Build();
  }
  // Brings a deferred pose onto the bones, then unbinds them, so they keep it.
  void OnDestroy() override;

  // The bone's transform; builds the skeleton on first use, never null after that.
  Transform* bone(Bone b);
  // Back to the rest pose: identity rotations and the table's offsets.
  void ResetToRest();
  // Sets every bone's local rotation and the hips' offset from rest.
  void ApplyPose(const RigPose& pose);
  bool built() const { return bones_[0] != nullptr; }
  // Binds every bone to `source` (nullptr unbinds). Only a rig that has woken
  // takes a binding, since only its OnDestroy is sure to undo it; returns
  // whether the bones are bound.
  bool Defer(DeferredLocals* source);
  // Marks every bone as waiting for the deferred pose.
  void MarkWaiting();
  // The deferred pose the bones are bound to, or nullptr.
  DeferredLocals* deferredTo() const { return built() ? bones_[0]->deferred() : nullptr; }

 private:
  void Build();
  std::array<Transform*, kBoneCount> bones_{};
  bool awake_ = false;
};

}  // namespace eng
