#pragma once
// The procedural pose library. A pose is a short function of the normalised
// time within a state (and the animator's parameters) that writes a local
// rotation for every rig bone plus an offset of the hips from their rest
// position (crouches, dives, jumps). Animator states name a pose; the
// AnimationSystem evaluates it each frame and sets it onto the Rig.
//
// Looping poses cycle seamlessly over t in [0,1]; one-shot poses run from the
// start of the move (t = 0) to its end (t = 1). The library starts with one
// pose, the neutral rest pose; the game registers the poses its figures use.
// Bone angles follow the rig's frame: a positive x turn swings a hanging limb
// backward and tips the spine forward; a positive z turn swings a hanging
// limb toward +x (the figure's right).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Math.h"

namespace eng {

class AnimatorParameters;

struct RigPose {
  std::array<Quat, kBoneCount> rotation;  // local rotation of each bone
  Vec3 hipsOffset{0, 0, 0};               // added to the hips' rest offset

  RigPose() { rotation.fill(Identity()); }
  Quat& operator[](Bone b) { return rotation[size_t(b)]; }
  const Quat& operator[](Bone b) const { return rotation[size_t(b)]; }
  // Euler angles in degrees (z, then x, then y), as everywhere in the engine.
  void Set(Bone b, float x, float y = 0, float z = 0) { rotation[size_t(b)] = Euler(x, y, z); }
};

// w = 0 gives a, w = 1 gives b.
RigPose BlendPoses(const RigPose& a, const RigPose& b, float w);
// The pose reflected left to right (a dive to the left becomes one to the right).
RigPose MirrorPose(const RigPose& p);

struct PoseContext {
  float t = 0;  // normalised time in the state: wrapped into [0,1) for loops, clamped to [0,1] otherwise
  const AnimatorParameters* parameters = nullptr;
  // A float (or int/bool as a number) parameter of the animator, or `fallback`.
  float Float(const std::string& name, float fallback = 0) const;
};

using PoseFunction = std::function<void(const PoseContext&, RigPose&)>;

namespace poses {

// The rest pose: identity rotations, the hips where the rig puts them.
inline constexpr const char* kNeutral = "neutral";

// Writes the named pose into `out` (reset first). An unknown name logs once and gives the neutral pose.
void Evaluate(const std::string& name, const PoseContext& ctx, RigPose& out);
bool Exists(const std::string& name);
bool Loops(const std::string& name);
// Adds or replaces a pose.
void Register(const std::string& name, PoseFunction fn, bool loops);
// Every pose name, sorted.
std::vector<std::string> Names();

}  // namespace poses
}  // namespace eng
