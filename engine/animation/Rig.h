#pragma once
// The humanoid rig as a component: the figure's skeleton as child objects,
// laid out by the bone table in engine/core/HumanoidRig.h.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/HumanoidRig.h"
#include "engine/core/Math.h"

namespace eng {

struct RigPose;

// ---------------------------------------------------------------------------
// Rig: the figure's skeleton as child objects.
// Put it on a figure's root object; on Awake (or the first bone() call) it
// creates one child object per bone, named as in kHumanoidRig and nested the
// same way, in the rest pose. Children that already carry a bone's name are
// adopted instead of duplicated, so a prefab built twice keeps one skeleton.
// The Animator drives these transforms every frame; the figure mesh and game
// code read them (a thrower's hand carries the ball).
// ---------------------------------------------------------------------------
class Rig : public Component {
 public:
  void Awake() override { Build(); }

  // The bone's transform; builds the skeleton on first use, never null after that.
  Transform* bone(Bone b);
  // Back to the rest pose: identity rotations and the table's offsets.
  void ResetToRest();
  // Sets every bone's local rotation and the hips' offset from rest.
  void ApplyPose(const RigPose& pose);
  bool built() const { return bones_[0] != nullptr; }

 private:
  void Build();
  std::array<Transform*, kBoneCount> bones_{};
};

}  // namespace eng
