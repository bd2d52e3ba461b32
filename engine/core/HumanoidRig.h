#pragma once
// The humanoid rig's bone table, shared by the animation system (which poses
// the bones) and the renderer (which skins figure meshes to them). Bones are
// child transforms of the figure; their rest pose has identity local rotations
// and the offsets below (metres, figure ~1.8 m tall, facing +z, left is -x).
// Arms hang straight down at rest. A figure mesh is modelled in this rest pose
// with each vertex bound to one bone (rigid skinning).
#include <array>

#include "engine/core/Math.h"

namespace eng {

enum class Bone : int {
  Hips, Spine, Chest, Neck, Head,
  LeftUpperArm, LeftLowerArm, LeftHand,
  RightUpperArm, RightLowerArm, RightHand,
  LeftUpperLeg, LeftLowerLeg, LeftFoot,
  RightUpperLeg, RightLowerLeg, RightFoot,
  Count
};
constexpr int kBoneCount = int(Bone::Count);

struct BoneDef {
  const char* name;
  int parent;  // -1 for the root (Hips, child of the figure's transform)
  float x, y, z;  // rest offset from the parent
};

constexpr std::array<BoneDef, kBoneCount> kHumanoidRig{{
    {"Hips", -1, 0.0f, 0.98f, 0.0f},
    {"Spine", 0, 0.0f, 0.12f, 0.0f},
    {"Chest", 1, 0.0f, 0.20f, 0.0f},
    {"Neck", 2, 0.0f, 0.22f, 0.0f},
    {"Head", 3, 0.0f, 0.10f, 0.0f},
    {"LeftUpperArm", 2, -0.20f, 0.17f, 0.0f},
    {"LeftLowerArm", 5, 0.0f, -0.28f, 0.0f},
    {"LeftHand", 6, 0.0f, -0.26f, 0.0f},
    {"RightUpperArm", 2, 0.20f, 0.17f, 0.0f},
    {"RightLowerArm", 8, 0.0f, -0.28f, 0.0f},
    {"RightHand", 9, 0.0f, -0.26f, 0.0f},
    {"LeftUpperLeg", 0, -0.10f, -0.05f, 0.0f},
    {"LeftLowerLeg", 11, 0.0f, -0.43f, 0.0f},
    {"LeftFoot", 12, 0.0f, -0.43f, 0.0f},
    {"RightUpperLeg", 0, 0.10f, -0.05f, 0.0f},
    {"RightLowerLeg", 14, 0.0f, -0.43f, 0.0f},
    {"RightFoot", 15, 0.0f, -0.43f, 0.0f},
}};

// Rest position of a bone in the figure's space.
constexpr Vec3 RestPosition(Bone b) {
  Vec3 p{0, 0, 0};
  for (int i = int(b); i >= 0; i = kHumanoidRig[size_t(i)].parent)
    p += Vec3(kHumanoidRig[size_t(i)].x, kHumanoidRig[size_t(i)].y, kHumanoidRig[size_t(i)].z);
  return p;
}

constexpr const char* BoneName(Bone b) { return kHumanoidRig[size_t(b)].name; }
constexpr int BoneParent(Bone b) { return kHumanoidRig[size_t(b)].parent; }
constexpr Vec3 RestOffset(Bone b) {
  return {kHumanoidRig[size_t(b)].x, kHumanoidRig[size_t(b)].y, kHumanoidRig[size_t(b)].z};
}
// The same bone on the other side of the body (a centre bone maps to itself).
// Left and right chains are laid out three apart in the table.
constexpr Bone MirrorBone(Bone b) {
  int i = int(b);
  if ((i >= int(Bone::LeftUpperArm) && i <= int(Bone::LeftHand)) ||
      (i >= int(Bone::LeftUpperLeg) && i <= int(Bone::LeftFoot)))
    return Bone(i + 3);
  if ((i >= int(Bone::RightUpperArm) && i <= int(Bone::RightHand)) ||
      (i >= int(Bone::RightUpperLeg) && i <= int(Bone::RightFoot)))
    return Bone(i - 3);
  return b;
}

}  // namespace eng
