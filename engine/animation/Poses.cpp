/*
 * Blends and mirrors poses, and keeps one program-wide table from pose name to function, filled by
 * Register and read by Evaluate. Evaluate resets the output before it calls the function, so a
 * pose function need only write the bones it moves and the rest stay neutral. A name missing from
 * the table leaves that neutral pose in place.
 */
#include "engine/animation/Poses.h"

#include <map>
#include <set>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

namespace eng {

// ---------------------------------------------------------------------------
// Pose maths
// ---------------------------------------------------------------------------

RigPose BlendPoses(const RigPose& a, const RigPose& b, float w) {
  // A weight of 1.3 gives exactly b, so neither the turns nor the hips offset overshoot.
  w = Clamp01(w);
  RigPose out;
  for (size_t i = 0; i < out.rotation.size(); ++i)
    out.rotation[i] = glm::slerp(a.rotation[i], b.rotation[i], w);
  out.hipsOffset = a.hipsOffset + (b.hipsOffset - a.hipsOffset) * w;
  return out;
}

RigPose MirrorPose(const RigPose& p) {
  // Reflecting through the body's middle plane (x = 0) keeps turns about x
  // and reverses turns about y and z.
  RigPose out;
  for (int i = 0; i < kBoneCount; ++i) {
    const Quat& q = p.rotation[size_t(MirrorBone(Bone(i)))];
    out.rotation[size_t(i)] = Quat(q.w, q.x, -q.y, -q.z);
  }
  // Hips 0.2 to one side end up at -0.2, with height and depth kept.
  out.hipsOffset = {-p.hipsOffset.x, p.hipsOffset.y, p.hipsOffset.z};
  return out;
}

float PoseContext::Float(const std::string& name, float fallback) const {
  return parameters ? parameters->Float(name, fallback) : fallback;
}

namespace {

struct Entry {
  PoseFunction fn;
  bool loops = false;
};

// The neutral pose plus every pose the game registers.
struct Library {
  std::map<std::string, Entry> table;
  std::set<std::string> warned;
  Library() {
    // The function can be empty because Evaluate has already reset the pose.
    table[poses::kNeutral] = {[](const PoseContext&, RigPose&) {}, true};
  }
};

Library& Lib() {
  // Built on the first call, so Register also works during static initialisation, whatever the
  // order.
  static Library lib;
  return lib;
}

}  // namespace

namespace poses {

void Evaluate(const std::string& name, const PoseContext& ctx, RigPose& out) {
  Library& lib = Lib();
  out = RigPose();
  auto it = lib.table.find(name);
  if (it == lib.table.end()) {
    // insert reports true only for a new name, so a state evaluated every frame logs once.
    if (lib.warned.insert(name).second) log::Warn("no pose named '{}'; showing the neutral pose", name);
    return;
  }
  it->second.fn(ctx, out);
}

bool Exists(const std::string& name) { return Lib().table.count(name) > 0; }

bool Loops(const std::string& name) {
  auto it = Lib().table.find(name);
  return it != Lib().table.end() && it->second.loops;
}

void Register(const std::string& name, PoseFunction fn, bool loops) {
  if (!fn) {
    log::Warn("pose '{}' registered without a function; ignored", name);
    return;
  }
  Lib().table[name] = {std::move(fn), loops};
}

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& [n, e] : Lib().table) out.push_back(n);
  return out;
}

}  // namespace poses
}  // namespace eng
