#include "game/penalty/PenaltyAnimations.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Poses.h"

namespace game {

using eng::PoseContext;
using eng::RigPose;

namespace {

float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

PoseContext At(const PoseContext& c, float t) {
  PoseContext o = c;
  o.t = std::clamp(t, 0.0f, 1.0f);
  return o;
}

constexpr float kStretchAt = 0.5f;  // share of the dive spent springing; then held at full stretch

// A dive to the keeper's left: springs sideways, then holds the stretch in the
// air at the height of the ball until the ball has arrived.
void SaveLeft(const PoseContext& c, RigPose& p) {
  const float h = eng::Clamp01(c.Float("height", 0.5f));
  const float dist = eng::Clamp01(c.Float("distance", 0.5f));
  const float spring = Smooth(c.t / kStretchAt);
  const float e = 0.45f * spring;  // the library dive's stretched moment
  RigPose high, low;
  eng::poses::Evaluate("dive_left", At(c, e), high);
  eng::poses::Evaluate("dive_low_left", At(c, e), low);
  p = eng::BlendPoses(low, high, h);
  const float crouch = -0.12f * (1 - spring) * (c.t < kStretchAt ? 1.0f : 0.0f);
  const float lift = -0.6f + 1.05f * h;  // hips from near the grass to over the keeper's head
  p.hipsOffset.y = crouch + lift * spring;
  p.hipsOffset.x = -(0.12f + 0.38f * dist) * spring;
}
void SaveRight(const PoseContext& c, RigPose& p) {
  SaveLeft(c, p);
  p = eng::MirrorPose(p);
}

// The landing after a dive: down on the side, then lying there.
void SaveEndLeft(const PoseContext& c, RigPose& p) {
  const float h = eng::Clamp01(c.Float("height", 0.5f));
  const float dist = eng::Clamp01(c.Float("distance", 0.5f));
  const float fall = Smooth(c.t / 0.4f);
  RigPose air, ground;
  SaveLeft(At(c, 1), air);
  eng::poses::Evaluate("dive_low_left", At(c, 1), ground);
  ground.hipsOffset.x = -(0.12f + 0.38f * dist);
  p = eng::BlendPoses(air, ground, fall);
  p.hipsOffset.y = (1 - fall) * (-0.6f + 1.05f * h) + fall * -0.8f;
}
void SaveEndRight(const PoseContext& c, RigPose& p) {
  SaveEndLeft(c, p);
  p = eng::MirrorPose(p);
}

// A ball straight at the keeper: a crouch to gather it low, a leap with the
// arms up for a high one.
void SaveCenter(const PoseContext& c, RigPose& p) {
  const float h = eng::Clamp01(c.Float("height", 0.5f));
  RigPose low, high;
  eng::poses::Evaluate("catch", At(c, std::min(c.t, 0.35f)), low);
  eng::poses::Evaluate("jump", At(c, 0.45f * Smooth(c.t / 0.6f)), high);
  p = eng::BlendPoses(low, high, h);
}

// The kicker's run-up (a stride and a half) and strike through the ball.
void KickRunUp(const PoseContext& c, RigPose& p) {
  constexpr float kRun = 0.55f;  // frozen here until the swipe
  if (c.t < kRun) {
    eng::poses::Evaluate("run", At(c, std::fmod(c.t / kRun * 1.5f, 1.0f)), p);
    return;
  }
  eng::poses::Evaluate("shoot", At(c, 0.3f + (c.t - kRun) / (1 - kRun) * 0.7f), p);
}
void Strike(const PoseContext& c, RigPose& p) { eng::poses::Evaluate("shoot", At(c, 0.3f + 0.7f * c.t), p); }

std::shared_ptr<eng::AnimatorController> Keeper(int level, bool clone) {
  RegisterPenaltyPoses();
  auto c = std::make_shared<eng::AnimatorController>(clone ? "penalty keeper copy" : "penalty keeper");
  c->AddFloat("direction", 0.5f).AddFloat("distance", 0).AddFloat("height", 0.5f).AddInt("move", 0);
  const float dive = KeeperDiveLength(level);
  auto save = c->AddState("save", dive, false);
  save.Blend("direction", {{0, "pk_save_right"}, {1, "pk_save_left"}});
  if (clone) {
    save.Default();  // the copy holds the dive at full stretch to measure its reach
    return c;
  }
  c->AddState("idle", 1.2f, true).Pose("keeper_idle").Default();
  c->AddState("move left", 0.6f, true).Pose("keeper_walk_side");
  c->AddState("move right", 0.6f, true).Pose("keeper_walk_side").Mirror();
  save.Speed(KeeperDiveSpeed(level)).Next("save end", 0.15f);
  c->AddState("save center", dive, false).Pose("pk_save_center").Speed(KeeperDiveSpeed(level)).Next("idle", 0.4f);
  c->AddState("save end", 1.0f, false).Blend("direction", {{0, "pk_save_end_right"}, {1, "pk_save_end_left"}});
  c->AddTransition("idle", "move left", 0.1f).Equals("move", -1);
  c->AddTransition("idle", "move right", 0.1f).Equals("move", 1);
  c->AddTransition("move left", "idle", 0.1f).NotEqual("move", -1);
  c->AddTransition("move right", "idle", 0.1f).NotEqual("move", 1);
  return c;
}

}  // namespace

float KeeperDiveLength(int level) { return 0.45f - 0.0025f * float(std::clamp(level, 0, 12)); }

// The beginner keeper moves last (its dive waits for the shortest window), so
// at the pace of the others it would still be springing when the ball went by
// and never save a kick. Its dive is a quick lunge instead, played at one and a
// half times the pace: it is at full stretch as the ball arrives, with the
// shortest flight, and saves about one kick in eight. From level 1 on the
// window alone is enough.
float KeeperDiveSpeed(int level) { return level == 0 ? 1.5f : 1.0f; }

std::shared_ptr<eng::AnimatorController> PenaltyKeeperController(int level) { return Keeper(level, false); }
std::shared_ptr<eng::AnimatorController> PenaltyKeeperCloneController(int level) { return Keeper(level, true); }

std::shared_ptr<eng::AnimatorController> PenaltyKickerController() {
  RegisterPenaltyPoses();
  auto c = std::make_shared<eng::AnimatorController>("penalty kicker");
  c->AddBool("Kick", false);
  c->AddState("Idle", 1.0f, true).Pose("idle").Default();
  c->AddState("Kick_1", 1.45f, false).Pose("pk_kick_1").Next("Idle", 0.3f);
  c->AddState("Run", 0.3f, false).Pose("run").Next("Kick_2", 0.05f);
  c->AddState("Kick_2", 0.6f, false).Pose("pk_kick_2").Next("Idle", 0.3f);
  return c;
}

void RegisterPenaltyPoses() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::poses::Register("pk_save_left", SaveLeft, false);
  eng::poses::Register("pk_save_right", SaveRight, false);
  eng::poses::Register("pk_save_end_left", SaveEndLeft, false);
  eng::poses::Register("pk_save_end_right", SaveEndRight, false);
  eng::poses::Register("pk_save_center", SaveCenter, false);
  eng::poses::Register("pk_kick_1", KickRunUp, false);
  eng::poses::Register("pk_kick_2", Strike, false);
}

}  // namespace game
