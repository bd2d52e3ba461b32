#pragma once
// Animator: plays an AnimatorController's states on the figure's Rig.
//
// Put it on a figure's root object next to a Rig (one is added if missing).
// Game code calls Play / CrossFade, sets parameters and reads the current
// state (name, normalised time); the AnimationSystem advances it by game
// time every frame, fires the controller's events as SendMessage calls on
// this object, fixes the frame's pose and runs the IK pass: OnAnimatorIK(0)
// on every active component of the object, then the hand and foot goals they
// set (weights go back to 0 after every frame).
//
// The pose is worked out from what the frame's pose pass saw (state, times,
// fade, parameters) but only when something first reads or writes a bone (the
// IK pass, a hand carrying the ball, the renderer's skinning), so figures that
// nobody looks at in a headless match cost no pose. What a reader sees is the
// same as if the pose had been set on the bones in the pose pass.
//
// A cross-fade starts the new state at once: from the call on it is the
// current state (and its normalised time counts from its start), while the
// previous pose fades out over the fade time, in seconds.
// There is one layer; layer -1 or 0 name it.
#include <array>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Poses.h"
#include "engine/animation/Rig.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"

namespace eng {

enum class AvatarIKGoal { LeftHand, RightHand, LeftFoot, RightFoot };

struct AnimatorStateInfo {
  std::string name;
  bool IsName(const std::string& n) const { return n == name; }
  float length = 0;          // seconds at speed 1
  float normalizedTime = 0;  // 0 at the start, +1 per length; keeps counting after a one-shot ends
  bool loop = false;
  float speed = 1;  // the state's own speed
};

class Animator : public Component, private DeferredLocals {
 public:
  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

  Animator() = default;
  explicit Animator(std::shared_ptr<AnimatorController> controller);

  float speed = 1;  // scales every state; 0 holds the current pose
  // Raised with the state's name whenever a state starts (Play, CrossFade, next, transition).
  Notification<const std::string&> stateEntered;

  // Swaps the controller and starts its default state; parameters that the new
  // controller also has keep their values.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

  // Play on the current state with no time changes nothing; otherwise the state
  // starts at `normalizedTime` (0 when unset). Unknown states log and change nothing.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kUnset);
  // Like Play, blending from the current pose over `duration` seconds.
  void CrossFade(const std::string& state, float duration, int layer = -1, float normalizedTime = kUnset);
  bool HasState(int layer, const std::string& state) const;

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  const AnimatorParameters& parameters() const { return params_; }

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The current state's name and normalised time alone, without copying the
  // name (read every frame by the match's figures). Empty and 0 with no state.
  const std::string& CurrentStateName() const;
  float CurrentNormalizedTime() const;
  bool IsInTransition(int layer) const;

  // The rig bone's transform (the Rig's child object).
  Transform* GetBoneTransform(Bone bone);
  Rig* rig() {
    if (Rig* r = rig_.get()) return r;
    return FindRig();
  }

  // Inverse kinematics, set from OnAnimatorIK. Positions and rotations in world space.
  void SetIKPosition(AvatarIKGoal goal, const Vec3& position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, const Quat& rotation);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vec3 GetIKPosition(AvatarIKGoal goal) const { return ik_[size_t(goal)].position; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[size_t(goal)].positionWeight; }
  // Turns the head toward a world point (up to 70 degrees), blended by weight.
  void SetLookAtPosition(const Vec3& position) { lookAt_ = position; }
  void SetLookAtWeight(float weight) {
    lookWeight_ = Clamp01(weight);
    ikSet_ = true;
  }

  void Awake() override;
  // A pose still waiting goes onto the bones, which then keep it.
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  struct Playback {
    int state = -1;
    float time = 0;  // normalised
  };
  struct IKGoal {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  // What the pose pass saw: the pose worked out later from these is the one
  // the pass would have set.
  struct PoseInputs {
    Playback current;
    Playback from;
    bool fading = false;
    bool fromFrozen = false;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    AnimatorParameters params;
  };

  // The AnimationSystem's three passes.
  void Advance(float dt);
  void ApplyPose();
  void RunIK();
  // Works out the pose the last pose pass fixed and sets it on the bones.
  void Bring() override;
  // Brings a waiting pose now, before something it was fixed from changes.
  void SettlePose() {
    if (pending) Bring();
  }

  Rig* FindRig();  // the object's Rig, added when it has none
  void StartState(int index, float fade, float normalizedTime);
  int Resolve(const std::string& state, int layer, const char* call);
  bool FireEvents(int state, float from, float to, bool includeFrom);
  void TryTransitions();
  void Evaluate(const Playback& p, const AnimatorParameters& params, RigPose& out) const;
  void SolveLimb(Bone upper, Bone lower, Bone end, const IKGoal& goal, const Vec3& bendHint);
  AnimatorParameter* Param(const std::string& name, AnimatorParameterType type, const char* call);
  void WarnOnce(const std::string& key, const std::string& line);

  std::shared_ptr<AnimatorController> controller_;
  AnimatorParameters params_;
  Playback current_;
  Playback from_;
  bool fading_ = false;
  bool fromFrozen_ = false;  // a fade interrupted by another fades out from a still pose
  float fadeElapsed_ = 0;
  float fadeDuration_ = 0;
  bool fresh_ = false;    // events at the start time are still due
  unsigned entries_ = 0;  // bumped on every state start, so callbacks that switch state are noticed
  RigPose lastPose_;  // the pose last set on the bones
  RigPose frozenPose_;
  PoseInputs posed_;
  std::array<IKGoal, 4> ik_{};
  Vec3 lookAt_{0, 0, 0};
  float lookWeight_ = 0;
  bool ikSet_ = false;  // a weight was set since the last IK pass
  Ref<Rig> rig_;
  std::set<std::string> warned_;
};

}  // namespace eng
