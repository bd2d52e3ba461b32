#include "game/assets/FigurePoses.h"

#include <cmath>
#include <initializer_list>

#include "engine/animation/Poses.h"
#include "engine/core/Math.h"

namespace game {

using eng::Bone;
using eng::PoseContext;
using eng::Quat;
using eng::RigPose;
using eng::Vec3;
using namespace eng;  // the rig's maths: AngleAxis, Euler, SmoothStep, Clamp01, vec3

namespace {

// ---------------------------------------------------------------------------
// The vocabulary the poses are written in
// ---------------------------------------------------------------------------

constexpr float kTau = 6.2831853f;
constexpr float kLegLength = 0.86f;  // hip joint to ankle, from the rig

enum Side { Left = -1, Right = 1 };

// A sine of `cycles` whole turns over the state, so loops join up seamlessly.
float Wave(float t, float cycles = 1, float phase = 0) { return std::sin(kTau * (cycles * t + phase)); }

// A smooth curve through (time, value) keys, flat before the first and after the last.
struct Key {
  float t, v;
};
float Curve(float t, std::initializer_list<Key> keys) {
  const Key* k = keys.begin();
  if (t <= k->t) return k->v;
  for (const Key* n = k + 1; n != keys.end(); ++k, ++n)
    if (t <= n->t) return SmoothStep(k->v, n->v, (t - k->t) / std::max(n->t - k->t, 1e-6f));
  return (keys.end() - 1)->v;
}

// Swings a hanging limb by `raise` degrees toward `heading` (0 forward, 90 out
// to its own side, 180 back). Negative raise swings the other way.
Quat Swing(float raise, float heading, Side side) {
  float h = heading * kDeg2Rad;
  return AngleAxis(raise, Vec3(-std::cos(h), 0, float(side) * std::sin(h)));
}

bool IsLeft(Side s) { return s == Left; }

// An arm: the upper arm swung (`spread` > 0 leans it outward first), the elbow bent forward.
void Arm(RigPose& p, Side s, float raise, float heading, float elbow, float spread = 0) {
  p[IsLeft(s) ? Bone::LeftUpperArm : Bone::RightUpperArm] =
      Swing(raise, heading, s) * AngleAxis(float(s) * spread, vec3::forward);
  p[IsLeft(s) ? Bone::LeftLowerArm : Bone::RightLowerArm] = AngleAxis(-elbow, vec3::right);
}

// A leg: the thigh swung (forward for positive raise), the knee bent back,
// the foot pitched (positive points the toes down); `twist` turns the toes out.
void Leg(RigPose& p, Side s, float raise, float heading, float knee, float foot = 0, float twist = 0) {
  p[IsLeft(s) ? Bone::LeftUpperLeg : Bone::RightUpperLeg] =
      Swing(raise, heading, s) * AngleAxis(float(s) * twist, vec3::up);
  p[IsLeft(s) ? Bone::LeftLowerLeg : Bone::RightLowerLeg] = AngleAxis(knee, vec3::right);
  p[IsLeft(s) ? Bone::LeftFoot : Bone::RightFoot] = AngleAxis(foot, vec3::right);
}

// Spine and chest share a forward lean, a twist (positive turns the shoulders
// to the right) and a side bend (positive toward the right).
void Torso(RigPose& p, float lean, float twist = 0, float side = 0) {
  p.Set(Bone::Spine, lean * 0.5f, twist * 0.4f, -side * 0.5f);
  p.Set(Bone::Chest, lean * 0.5f, twist * 0.6f, -side * 0.5f);
}

// Nod (positive looks down), turn (positive to the right), tilt (positive to the right).
void Head(RigPose& p, float nod, float turn = 0, float tilt = 0) {
  p.Set(Bone::Neck, nod * 0.4f, turn * 0.4f, -tilt * 0.4f);
  p.Set(Bone::Head, nod * 0.6f, turn * 0.6f, -tilt * 0.6f);
}

// The whole body about the hips: pitch forward, turn right, roll to the left.
void Body(RigPose& p, float pitch, float turn = 0, float rollLeft = 0) {
  p.Set(Bone::Hips, pitch, turn, rollLeft);
}

// Both legs bent by `thigh` degrees with the feet flat under the hips; the hips drop to match.
void Crouch(RigPose& p, float thigh) {
  Leg(p, Left, thigh, 0, 2 * thigh, -thigh);
  Leg(p, Right, thigh, 0, 2 * thigh, -thigh);
  p.hipsOffset.y -= kLegLength * (1 - std::cos(thigh * kDeg2Rad));
}

void RelaxedArms(RigPose& p, float swing = 0) {
  Arm(p, Left, 6 + swing, 90, 10);
  Arm(p, Right, 6 - swing, 90, 10);
}

// ---------------------------------------------------------------------------
// Locomotion: one gait cycle per state length (left foot forward at t = 0.25)
// ---------------------------------------------------------------------------

struct Gait {
  float stride;      // thigh swing either way
  float kneeBase;    // knee bend at all times
  float knee;        // extra knee bend in the swing
  float stanceKnee;  // extra knee bend while the foot pushes back on the ground
  float arm;         // arm swing either way
  float elbow;
  float lean;    // forward lean of the torso
  float flight;  // hips rise at full stride, when a runner has both feet off the ground
  float twist;   // shoulders against hips
  bool backward = false;
};

// How far below the hip joint a leg's ankle reaches (thigh forward, knee bent back).
float LegReach(float thigh, float knee) {
  return 0.5f * kLegLength * (std::cos(thigh * kDeg2Rad) + std::cos((thigh - knee) * kDeg2Rad));
}

void Locomote(const Gait& g, float t, RigPose& p) {
  float ph = g.backward ? -t : t;  // a backpedal is the cycle played in reverse
  float s = Wave(ph), c = Wave(ph, 1, 0.25f);
  if (g.backward) c = -c;  // c > 0 while the left leg swings through (in its direction of travel)
  float leftThigh = g.stride * s, rightThigh = -g.stride * s;
  float leftKnee = g.kneeBase + g.knee * std::max(0.0f, c) + g.stanceKnee * std::max(0.0f, -c);
  float rightKnee = g.kneeBase + g.knee * std::max(0.0f, -c) + g.stanceKnee * std::max(0.0f, c);
  Leg(p, Left, leftThigh, 0, leftKnee, 0.5f * (leftThigh - leftKnee));
  Leg(p, Right, rightThigh, 0, rightKnee, 0.5f * (rightThigh - rightKnee));
  Arm(p, Left, -g.arm * s, 0, g.elbow, 6);
  Arm(p, Right, g.arm * s, 0, g.elbow, 6);
  Torso(p, g.lean, g.twist * s);
  p.Set(Bone::Hips, 0, -g.twist * 0.5f * s, 0);
  Head(p, -g.lean * 0.5f, -g.twist * 0.4f * s);
  // A walker's hips sit as high as the longer leg reaches, so a foot stays on
  // the ground. A runner is lowest at mid-stance and rises in the flight at full stride.
  if (g.flight > 0) {
    p.hipsOffset.y = LegReach(0, g.kneeBase + g.stanceKnee) - kLegLength + g.flight * s * s;
  } else {
    p.hipsOffset.y = std::max(LegReach(leftThigh, leftKnee), LegReach(rightThigh, rightKnee)) - kLegLength;
  }
}

void Walk(const PoseContext& c, RigPose& p) { Locomote({24, 5, 45, 8, 16, 15, 3, 0, 4}, c.t, p); }
void Run(const PoseContext& c, RigPose& p) { Locomote({38, 10, 75, 25, 35, 80, 10, 0.05f, 8}, c.t, p); }
void Sprint(const PoseContext& c, RigPose& p) { Locomote({48, 12, 100, 30, 55, 85, 18, 0.07f, 10}, c.t, p); }
void JogBack(const PoseContext& c, RigPose& p) {
  Locomote({22, 14, 55, 15, 18, 70, 8, 0.03f, 5, true}, c.t, p);
}
void Dribble(const PoseContext& c, RigPose& p) {
  Locomote({30, 12, 65, 20, 28, 75, 14, 0.04f, 7}, c.t, p);
  Head(p, 18);  // eyes on the ball
}
void KeeperRun(const PoseContext& c, RigPose& p) { Locomote({34, 12, 70, 22, 25, 85, 10, 0.05f, 6}, c.t, p); }
void RefereeRun(const PoseContext& c, RigPose& p) { Locomote({28, 8, 60, 20, 26, 85, 5, 0.04f, 6}, c.t, p); }

// ---------------------------------------------------------------------------
// Standing
// ---------------------------------------------------------------------------

void Stand(const PoseContext&, RigPose& p) { RelaxedArms(p); }

void Idle(const PoseContext& c, RigPose& p) {
  float breath = Wave(c.t);
  RelaxedArms(p, 1.5f * breath);
  Torso(p, 2 * breath);
  Body(p, 0, 0, 1.5f * breath);  // weight shifts from foot to foot
  p.hipsOffset.x = 0.01f * breath;
  Leg(p, Left, 3, 0, 5, -2);
  Leg(p, Right, 3, 0, 5, -2);
  p.hipsOffset.y = -0.004f;
  Head(p, -2 + Wave(c.t, 1, 0.25f));
}

void Sad(const PoseContext& c, RigPose& p) {
  float breath = Wave(c.t);
  Arm(p, Left, 28, 0, 5);  // hanging straight down from the slumped shoulders
  Arm(p, Right, 28, 0, 5);
  Torso(p, 26 + 2 * breath);
  Head(p, 35);
  Leg(p, Left, 4, 0, 8, -4);
  Leg(p, Right, 4, 0, 8, -4);
  p.hipsOffset.y = -0.01f;
}

void Celebrate(const PoseContext& c, RigPose& p) {
  float air = std::abs(Wave(c.t));  // two jumps a cycle
  float pump = 10 * Wave(c.t, 2);
  Arm(p, Left, 150 + pump, 80, 10);
  Arm(p, Right, 150 + pump, 80, 10);
  Leg(p, Left, 18 * (1 - air), 0, 15 + 30 * (1 - air), 20 * air);
  Leg(p, Right, 18 * (1 - air), 0, 15 + 30 * (1 - air), 20 * air);
  Torso(p, -8);
  Head(p, -20);
  p.hipsOffset.y = 0.24f * air - 0.05f;
}

void Waving(const PoseContext& c, RigPose& p) {
  RelaxedArms(p);
  Arm(p, Right, 150, 80, 30);
  p[Bone::RightLowerArm] = Euler(-30, 0, 30 * Wave(c.t, 2));
  Head(p, -3, 0, -5);
}

// ---------------------------------------------------------------------------
// Kicking the ball (right foot)
// ---------------------------------------------------------------------------

void Pass(const PoseContext& c, RigPose& p) {
  float t = c.t;
  float thigh = Curve(t, {{0, 0}, {0.35f, -30}, {0.55f, 35}, {0.75f, 42}, {1, 0}});
  float knee = Curve(t, {{0, 0}, {0.35f, 55}, {0.55f, 10}, {0.75f, 15}, {1, 0}});
  float sideFoot = Curve(t, {{0, 0}, {0.3f, 35}, {0.8f, 35}, {1, 0}});  // toes out to strike with the inside
  Leg(p, Right, thigh, 0, knee, 0, sideFoot);
  Leg(p, Left, Curve(t, {{0, 0}, {0.35f, 8}, {1, 0}}), 0, Curve(t, {{0, 0}, {0.35f, 18}, {0.7f, 12}, {1, 0}}),
      Curve(t, {{0, 0}, {0.35f, -8}, {1, 0}}));
  Arm(p, Left, Curve(t, {{0, 6}, {0.45f, 45}, {1, 6}}), 90, 20);
  Arm(p, Right, Curve(t, {{0, 6}, {0.35f, -20}, {0.6f, 15}, {1, 6}}), 30, 25);
  Torso(p, Curve(t, {{0, 0}, {0.5f, 10}, {1, 0}}), Curve(t, {{0, 0}, {0.35f, 10}, {0.6f, -10}, {1, 0}}));
  Head(p, Curve(t, {{0, 0}, {0.4f, 18}, {1, 0}}));
  p.hipsOffset.y = Curve(t, {{0, 0}, {0.35f, -0.03f}, {0.7f, -0.02f}, {1, 0}});
}

void Shoot(const PoseContext& c, RigPose& p) {
  float t = c.t;
  // Wind-up with the knee cocked, strike through the ball with the laces, follow through high.
  float thigh = Curve(t, {{0, 0}, {0.35f, -45}, {0.55f, 50}, {0.72f, 75}, {1, 0}});
  float knee = Curve(t, {{0, 0}, {0.35f, 100}, {0.5f, 30}, {0.6f, 5}, {0.8f, 20}, {1, 0}});
  float foot = Curve(t, {{0, 0}, {0.35f, 30}, {0.55f, 40}, {1, 0}});
  Leg(p, Right, thigh, 0, knee, foot);
  Leg(p, Left, Curve(t, {{0, 0}, {0.35f, 12}, {0.6f, 5}, {1, 0}}), 0,
      Curve(t, {{0, 0}, {0.35f, 25}, {0.6f, 15}, {1, 0}}), Curve(t, {{0, 0}, {0.35f, -12}, {1, 0}}));
  Arm(p, Left, Curve(t, {{0, 6}, {0.4f, 70}, {0.6f, 80}, {1, 6}}), 80, 20);
  Arm(p, Right, Curve(t, {{0, 6}, {0.35f, 50}, {0.6f, -25}, {1, 6}}), 70, 25);
  Torso(p, Curve(t, {{0, 0}, {0.35f, -8}, {0.55f, 12}, {1, 0}}),
        Curve(t, {{0, 0}, {0.35f, 15}, {0.6f, -15}, {1, 0}}));
  Head(p, Curve(t, {{0, 0}, {0.45f, 20}, {1, 0}}));
  p.hipsOffset.y = Curve(t, {{0, 0}, {0.35f, -0.06f}, {0.6f, -0.03f}, {1, 0}});
}

void Tackle(const PoseContext& c, RigPose& p) {
  float t = c.t;
  // Drop onto the left hip, lean back, slide with the right leg stretched at the ball.
  float down = Curve(t, {{0, 0}, {0.22f, 1}});
  Body(p, -55 * down, 0, 15 * down);
  p.hipsOffset.y = -0.72f * down;
  Leg(p, Right, 30 * down, 0, Curve(t, {{0, 0}, {0.1f, 30}, {0.22f, 0}}), -15 * down);
  Leg(p, Left, 25 * down, 20 * down, 90 * down, 0, 90 * down);  // folded flat under, knee out
  Arm(p, Left, 50 * down, 120, 10);                             // hand back to the ground
  Arm(p, Right, 70 * down, 80, 20);                             // out for balance
  Torso(p, 25 * down);
  Head(p, 20 * down);
}

void Header(const PoseContext& c, RigPose& p) {
  float t = c.t;
  p.hipsOffset.y =
      Curve(t, {{0, 0}, {0.25f, -0.12f}, {0.45f, 0.35f}, {0.6f, 0.38f}, {0.8f, 0}, {0.9f, -0.06f}, {1, 0}});
  float thigh = Curve(t, {{0, 0}, {0.25f, 25}, {0.45f, 5}, {0.6f, 15}, {0.8f, 10}, {0.9f, 20}, {1, 0}});
  float knee = Curve(t, {{0, 0}, {0.25f, 50}, {0.45f, 10}, {0.6f, 60}, {0.8f, 20}, {0.9f, 40}, {1, 0}});
  Leg(p, Left, thigh, 0, knee, Curve(t, {{0, 0}, {0.25f, -25}, {0.45f, 25}, {0.8f, 0}}));
  Leg(p, Right, thigh * 0.8f, 0, knee * 1.1f, Curve(t, {{0, 0}, {0.25f, -25}, {0.45f, 25}, {0.8f, 0}}));
  // Arch back at the top of the jump, then snap the head through the ball.
  Torso(p, Curve(t, {{0, 0}, {0.25f, 15}, {0.45f, -20}, {0.58f, 25}, {0.8f, 5}, {1, 0}}));
  Head(p, Curve(t, {{0, 0}, {0.45f, -25}, {0.58f, 30}, {0.8f, 0}}));
  float arms = Curve(t, {{0, 5}, {0.25f, -30}, {0.45f, 100}, {0.6f, 70}, {1, 5}});
  Arm(p, Left, arms, 35, 40);
  Arm(p, Right, arms, 35, 40);
}

// ---------------------------------------------------------------------------
// Throw-in: the ball held overhead in both hands from the first frame
// ---------------------------------------------------------------------------

void ThrowIn(const PoseContext& c, RigPose& p) {
  float t = c.t;
  float raise = Curve(t, {{0, 165}, {0.35f, 185}, {0.55f, 150}, {0.68f, 100}, {0.85f, 70}, {1, 12}});
  float elbow = Curve(t, {{0, 40}, {0.35f, 80}, {0.55f, 30}, {0.68f, 5}, {1, 10}});
  Arm(p, Left, raise, 0, elbow, -12);  // hands in toward each other, around the ball
  Arm(p, Right, raise, 0, elbow, -12);
  Torso(p, Curve(t, {{0, -5}, {0.35f, -12}, {0.6f, 15}, {0.8f, 20}, {1, 0}}));
  Head(p, Curve(t, {{0, -10}, {0.35f, -15}, {0.65f, 10}, {1, 0}}));
  float bend = Curve(t, {{0, 4}, {0.35f, 14}, {0.6f, 6}, {1, 4}});
  Leg(p, Left, 12, 0, bend, -6);  // feet staggered, both stay down
  Leg(p, Right, -8, 0, bend, 4);
  p.hipsOffset.y = -0.01f - 0.002f * bend;
}

// ---------------------------------------------------------------------------
// Falling over and getting up
// ---------------------------------------------------------------------------

void Fall(const PoseContext& c, RigPose& p) {
  float t = c.t;
  // Tips over backwards and ends lying on the back.
  Body(p, Curve(t, {{0, 0}, {0.15f, -10}, {0.55f, -80}, {0.7f, -88}}));
  p.hipsOffset.y =
      Curve(t, {{0, 0}, {0.15f, -0.05f}, {0.55f, -0.75f}, {0.7f, -0.86f}, {0.8f, -0.83f}, {1, -0.86f}});
  float arms = Curve(t, {{0, 5}, {0.3f, 100}, {0.55f, 120}, {0.75f, 60}, {1, 50}});
  Arm(p, Left, arms, 60, 30);
  Arm(p, Right, arms, 60, 30);
  float thigh = Curve(t, {{0, 0}, {0.3f, 20}, {0.6f, 60}, {0.75f, 30}, {1, 20}});
  float knee = Curve(t, {{0, 0}, {0.3f, 40}, {0.6f, 60}, {1, 30}});
  Leg(p, Left, thigh, 0, knee);
  Leg(p, Right, thigh * 0.8f, 0, knee * 1.2f);
  Head(p, Curve(t, {{0, 0}, {0.55f, 25}, {1, 5}}));  // chin tucked
}

void GetUp(const PoseContext& c, RigPose& p) {
  float t = c.t;
  // From the back: sit up, roll forward into a crouch, stand.
  Body(p, Curve(t, {{0, -88}, {0.3f, -85}, {0.6f, 10}, {1, 0}}));
  p.hipsOffset.y = Curve(t, {{0, -0.86f}, {0.3f, -0.82f}, {0.6f, -0.45f}, {0.85f, -0.1f}, {1, 0}});
  Torso(p, Curve(t, {{0, 0}, {0.3f, 70}, {0.6f, 30}, {1, 0}}));
  float thigh = Curve(t, {{0, 20}, {0.3f, 40}, {0.6f, 100}, {0.85f, 40}, {1, 0}});
  float knee = Curve(t, {{0, 30}, {0.3f, 80}, {0.6f, 130}, {0.85f, 60}, {1, 0}});
  Leg(p, Left, thigh, 0, knee, -0.5f * thigh);
  Leg(p, Right, thigh * 0.9f, 0, knee * 0.9f, -0.5f * thigh);
  float arms = Curve(t, {{0, 50}, {0.3f, -20}, {0.6f, 30}, {1, 6}});  // hands push off the ground
  Arm(p, Left, arms, 20, Curve(t, {{0, 30}, {0.3f, 5}, {0.6f, 30}, {1, 10}}));
  Arm(p, Right, arms, 20, Curve(t, {{0, 30}, {0.3f, 5}, {0.6f, 30}, {1, 10}}));
  Head(p, Curve(t, {{0, 10}, {0.3f, 20}, {1, 0}}));
}

void Jump(const PoseContext& c, RigPose& p) {
  float t = c.t;
  p.hipsOffset.y =
      Curve(t, {{0, 0}, {0.25f, -0.15f}, {0.45f, 0.4f}, {0.55f, 0.42f}, {0.75f, 0}, {0.85f, -0.08f}, {1, 0}});
  float thigh = Curve(t, {{0, 0}, {0.25f, 35}, {0.45f, 0}, {0.55f, 10}, {0.75f, 10}, {0.85f, 35}, {1, 0}});
  float toes = Curve(t, {{0, 0}, {0.25f, -35}, {0.45f, 25}, {0.7f, 10}, {0.85f, -35}, {1, 0}});
  Leg(p, Left, thigh, 0, 2 * thigh, toes);
  Leg(p, Right, thigh, 0, 2 * thigh, toes);
  float arms = Curve(t, {{0, 5}, {0.25f, -40}, {0.45f, 150}, {0.6f, 140}, {0.85f, 20}, {1, 5}});
  Arm(p, Left, arms, 20, 15);
  Arm(p, Right, arms, 20, 15);
  Torso(p, Curve(t, {{0, 0}, {0.25f, 20}, {0.45f, -5}, {0.85f, 15}, {1, 0}}));
  Head(p, Curve(t, {{0, 0}, {0.45f, -15}, {1, 0}}));
}

// ---------------------------------------------------------------------------
// Goalkeeper
// ---------------------------------------------------------------------------

void ReadyArms(RigPose& p, float wobble = 0) {
  Arm(p, Left, 45 + wobble, 30, 45);
  Arm(p, Right, 45 - wobble, 30, 45);
}

void KeeperIdle(const PoseContext& c, RigPose& p) {
  Crouch(p, 28);
  Torso(p, 25);
  Head(p, -18);  // eyes up on the play despite the lean
  ReadyArms(p, 3 * Wave(c.t));
  p.hipsOffset.y += 0.012f * Wave(c.t, 2);  // on the toes, bouncing
}

void KeeperWalkSide(const PoseContext& c, RigPose& p) {
  // Side-steps in the ready crouch: the feet open and close twice a cycle.
  const float thigh = 25;
  float open = 10 + 8 * Wave(c.t, 2);
  float raise = std::hypot(thigh, open), heading = std::atan2(open, thigh) * kRad2Deg;
  Leg(p, Left, raise, heading, 2 * thigh, -thigh);
  Leg(p, Right, raise, heading, 2 * thigh, -thigh);
  p.hipsOffset.y = -kLegLength * (1 - std::cos(thigh * kDeg2Rad)) - 0.01f * (1 + Wave(c.t, 2));
  p.hipsOffset.x = 0.03f * Wave(c.t, 1);
  Torso(p, 20);
  Head(p, -15);
  ReadyArms(p);
}

void Catch(const PoseContext& c, RigPose& p) {
  float t = c.t;
  // Reach for the ball with both hands, then gather it into the chest.
  Crouch(p, Curve(t, {{0, 25}, {0.3f, 15}, {0.6f, 12}}));
  float raise = Curve(t, {{0, 45}, {0.3f, 75}, {0.6f, 25}});
  float elbow = Curve(t, {{0, 45}, {0.3f, 25}, {0.6f, 90}});
  Arm(p, Left, raise, Curve(t, {{0, 30}, {0.3f, 10}, {0.6f, 0}}), elbow, -10);
  Arm(p, Right, raise, Curve(t, {{0, 30}, {0.3f, 10}, {0.6f, 0}}), elbow, -10);
  Torso(p, Curve(t, {{0, 22}, {0.3f, 15}, {0.6f, 20}}));
  Head(p, Curve(t, {{0, -10}, {0.3f, 0}, {0.6f, 12}}));
}

void HoldBall(const PoseContext& c, RigPose& p) {
  float breath = Wave(c.t);
  Arm(p, Left, 20 + breath, 0, 90, -10);  // ball cradled at the chest
  Arm(p, Right, 20 + breath, 0, 90, -10);
  Torso(p, 5 + 1.5f * breath);
  Head(p, 5);
  Leg(p, Left, 3, 0, 5, -2);
  Leg(p, Right, 3, 0, 5, -2);
}

void KeeperThrow(const PoseContext& c, RigPose& p) {
  float t = c.t;
  // Overarm: the right arm circles back, over the top and through.
  float raise = Curve(t, {{0, 20}, {0.3f, -120}, {0.5f, -190}, {0.62f, -250}, {0.78f, -300}, {1, -350}});
  Arm(p, Right, raise, 0, Curve(t, {{0, 90}, {0.3f, 70}, {0.5f, 60}, {0.62f, 10}, {1, 15}}));
  Arm(p, Left, Curve(t, {{0, 20}, {0.3f, 80}, {0.62f, 40}, {1, 8}}), 0,
      Curve(t, {{0, 90}, {0.3f, 10}, {1, 10}}));  // points at the target
  Torso(p, Curve(t, {{0, 5}, {0.3f, -15}, {0.62f, 20}, {0.8f, 25}, {1, 0}}),
        Curve(t, {{0, 0}, {0.3f, 30}, {0.62f, -25}, {1, 0}}));
  float step = Curve(t, {{0, 0}, {0.3f, 25}, {0.62f, 20}, {1, 0}});
  Leg(p, Left, step, 0, 0.8f * step, -0.5f * step);
  Leg(p, Right, -0.6f * step, 0, 0.6f * step, 0);
  Head(p, Curve(t, {{0, 5}, {0.3f, -5}, {1, 0}}));
  p.hipsOffset.y = -0.002f * step;
}

void KeeperKick(const PoseContext& c, RigPose& p) {
  float t = c.t;
  // Drop kick: the ball held out in front, let go, struck as it lands.
  float arms = Curve(t, {{0, 35}, {0.25f, 40}, {0.35f, 60}, {0.6f, 70}, {1, 10}});
  float open = Curve(t, {{0, 10}, {0.3f, 10}, {0.45f, 70}});
  float elbow = Curve(t, {{0, 70}, {0.3f, 50}, {0.45f, 20}, {1, 10}});
  Arm(p, Left, arms, open, elbow);
  Arm(p, Right, arms, open, elbow);
  Leg(p, Right, Curve(t, {{0, 0}, {0.3f, -35}, {0.5f, 40}, {0.62f, 80}, {0.8f, 50}, {1, 0}}), 0,
      Curve(t, {{0, 0}, {0.3f, 90}, {0.48f, 20}, {0.6f, 5}, {0.8f, 30}, {1, 0}}),
      Curve(t, {{0, 0}, {0.3f, 30}, {0.55f, 40}, {1, 0}}));
  float support = Curve(t, {{0, 0}, {0.4f, 15}, {0.6f, 15}, {1, 0}});
  Leg(p, Left, 0.5f * support, 0, support, -0.5f * support);
  Torso(p, Curve(t, {{0, 5}, {0.3f, 10}, {0.55f, -15}, {0.7f, -10}, {1, 0}}));
  Head(p, Curve(t, {{0, 10}, {0.5f, 20}, {0.8f, 0}}));
  p.hipsOffset.y = Curve(t, {{0, 0}, {0.45f, -0.04f}, {0.62f, 0.05f}, {0.8f, 0}});
}

struct Dive {
  float rollStart, roll;    // when the roll starts; degrees the body rolls toward the dive side
  float flight;             // hips offset mid-flight (t = 0.5)
  float lowAt, low;         // when the hips are down, and how far
  float armLead, armTrail;  // how far over the head each arm reaches (past 180 crosses over)
};

void DiveLeft(const Dive& d, float t, RigPose& p) {
  // Gather in the crouch, spring sideways, stretch out full length over the
  // ground with both arms reaching past the head; land on the left side.
  Body(p, 0, 0, Curve(t, {{0, 0}, {d.rollStart, 8}, {0.45f, d.roll}, {1, d.roll + 2}}));
  p.hipsOffset.y = Curve(t, {{0, -0.1f}, {d.rollStart, -0.13f}, {0.5f, d.flight}, {d.lowAt, d.low}});
  p.hipsOffset.x = Curve(t, {{0, 0}, {d.rollStart, 0.02f}, {0.5f, -0.25f}, {1, -0.3f}});
  Arm(p, Left, Curve(t, {{0, 45}, {d.rollStart, 30}, {0.4f, d.armLead}}), 90,
      Curve(t, {{0, 45}, {0.2f, 20}, {0.4f, 5}}));
  Arm(p, Right, Curve(t, {{0, 45}, {d.rollStart, 30}, {0.4f, d.armTrail}}), 90,
      Curve(t, {{0, 45}, {0.2f, 20}, {0.4f, 5}}));
  Leg(p, Left, Curve(t, {{0, 28}, {d.rollStart, 32}, {0.4f, 10}}), 0,
      Curve(t, {{0, 56}, {d.rollStart, 64}, {0.4f, 20}}), Curve(t, {{0, -28}, {0.4f, 10}}));
  Leg(p, Right, Curve(t, {{0, 28}, {d.rollStart, 20}, {0.4f, 20}}), Curve(t, {{0, 0}, {0.4f, 90}}),
      Curve(t, {{0, 56}, {d.rollStart, 30}, {0.4f, 8}}), Curve(t, {{0, -28}, {0.4f, 15}}));
  Torso(p, Curve(t, {{0, 22}, {0.4f, 5}}), 0, Curve(t, {{0, 0}, {0.4f, -10}}));
  Head(p, Curve(t, {{0, -15}, {0.4f, -5}}), 0, Curve(t, {{0, 0}, {0.4f, -10}}));
}

constexpr Dive kHighDive{0.15f, 80, -0.3f, 0.75f, -0.74f, 190, 190};
constexpr Dive kLowDive{0.12f, 85, -0.6f, 0.6f, -0.8f, 186, 190};

void DiveHighLeft(const PoseContext& c, RigPose& p) { DiveLeft(kHighDive, c.t, p); }
void DiveLowLeft(const PoseContext& c, RigPose& p) { DiveLeft(kLowDive, c.t, p); }
void DiveHighRight(const PoseContext& c, RigPose& p) {
  DiveLeft(kHighDive, c.t, p);
  p = MirrorPose(p);
}
void DiveLowRight(const PoseContext& c, RigPose& p) {
  DiveLeft(kLowDive, c.t, p);
  p = MirrorPose(p);
}

// ---------------------------------------------------------------------------
// Referee and gestures
// ---------------------------------------------------------------------------

void RefereeWhistle(const PoseContext& c, RigPose& p) {
  float up = Curve(c.t, {{0, 0}, {0.2f, 1}, {0.85f, 1}, {1, 0}});
  Arm(p, Left, 6, 90, 10);
  Arm(p, Right, 6 + 114 * up, 25 * up, 10 + 100 * up, -40 * up);  // elbow up, hand to the mouth
  Head(p, -5 * up);
  Torso(p, -3 * up);
}

void Point(const PoseContext& c, RigPose& p) {
  float up = Curve(c.t, {{0, 0}, {0.25f, 1}, {0.85f, 1}, {1, 0}});
  Arm(p, Left, 6, 90, 10);
  Arm(p, Right, 6 + 82 * up, 35, 10 - 5 * up);  // forward and out to the right
  Torso(p, 0, 15 * up);
  Head(p, 0, 25 * up);
}

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

struct Named {
  const char* name;
  void (*fn)(const PoseContext&, RigPose&);
  bool loops;
};

constexpr Named kFigurePoses[] = {
    {"idle", Idle, true},
    {"stand", Stand, true},
    {"walk", Walk, true},
    {"run", Run, true},
    {"sprint", Sprint, true},
    {"jog_back", JogBack, true},
    {"dribble", Dribble, true},
    {"pass", Pass, false},
    {"shoot", Shoot, false},
    {"tackle", Tackle, false},
    {"header", Header, false},
    {"throw_in", ThrowIn, false},
    {"celebrate", Celebrate, true},
    {"sad", Sad, true},
    {"fall", Fall, false},
    {"get_up", GetUp, false},
    {"jump", Jump, false},
    {"wave", Waving, true},
    {"point", Point, false},
    {"keeper_idle", KeeperIdle, true},
    {"keeper_walk_side", KeeperWalkSide, true},
    {"keeper_run", KeeperRun, true},
    {"dive_left", DiveHighLeft, false},
    {"dive_right", DiveHighRight, false},
    {"dive_low_left", DiveLowLeft, false},
    {"dive_low_right", DiveLowRight, false},
    {"catch", Catch, false},
    {"hold_ball", HoldBall, true},
    {"keeper_throw", KeeperThrow, false},
    {"keeper_kick", KeeperKick, false},
    {"referee_run", RefereeRun, true},
    {"referee_whistle", RefereeWhistle, false},
};

}  // namespace

void RegisterFigurePoses() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const Named& n : kFigurePoses) eng::poses::Register(n.name, n.fn, n.loops);
}

}  // namespace game
