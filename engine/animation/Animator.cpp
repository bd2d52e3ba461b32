/*
 * Plays a controller's states on a rig. Each frame Advance moves time on, fires events and changes
 * state, ApplyPose takes a snapshot of the result and leaves it waiting on the rig, and RunIK
 * bends limbs and turns the head on top. Bring turns the snapshot into bone rotations when it is
 * needed. State changes from Play, CrossFade, transitions and one-shot endings all meet in
 * StartState, which raises entries_; code that calls listeners compares that counter afterwards to
 * learn whether a callback has changed the state.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <string_view>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Figure-space directions the elbows and knees bend toward when a limb is straight.
constexpr std::array<Vec3, 4> kBendHints{{
    {-0.3f, -0.3f, -1.0f},  // left elbow: back, a little out and down
    {0.3f, -0.3f, -1.0f},   // right elbow
    {0.0f, 0.0f, 1.0f},     // left knee: forward
    {0.0f, 0.0f, 1.0f},     // right knee
}};
// Row g belongs to ik_[g] and kBendHints[g], so all three must keep the same order.
constexpr std::array<std::array<Bone, 3>, 4> kLimbs{{
    {Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand},
    {Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand},
    {Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot},
    {Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot},
}};

Quat FromTo(const Vec3& from, const Vec3& to) {
  // Normalising a vector of almost no length would give NaN and spoil the bone, so such input
  // means no turn. The limit is on the squared length: 1e-12 is a length of 1e-6.
  if (SqrMagnitude(from) < 1e-12f || SqrMagnitude(to) < 1e-12f) return Identity();
  return glm::rotation(glm::normalize(from), glm::normalize(to));
}

}  // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::Awake() {
  Engine::Get().GetModule<AnimationSystem>().Add(this);
  rig();
}

Rig* Animator::FindRig() {
  if (!gameObject) return nullptr;
  Rig* r = gameObject->GetComponent<Rig>();
  // An object without a rig gets one here, so null comes back only when there is no game object.
  if (!r) r = gameObject->AddComponent<Rig>();
  rig_ = r;
  return r;
}

Transform* Animator::GetBoneTransform(Bone bone) {
  Rig* r = rig();
  return r ? r->bone(bone) : nullptr;
}

void Animator::WarnOnce(const std::string& key, const std::string& line) {
  // The key, not the text, decides what counts as a repeat. SetController empties the set, so a
  // new controller can warn again.
  if (warned_.insert(key).second) log::Warn("{}", line);
}

// ---------------------------------------------------------------------------
// Controller and states
// ---------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  SettlePose();  // a waiting pose is one of the old controller's states
  AnimatorParameters old = params_;
  controller_ = std::move(controller);
  params_ = controller_ ? controller_->parameters() : AnimatorParameters();
  // Values set on the old controller survive when the new one has a parameter of the same name and
  // type. Triggers are left out, so a pending one cannot set off a transition in the new
  // controller.
  for (const AnimatorParameter& p : old.all()) {
    AnimatorParameter* mine = params_.Find(p.name);
    if (mine && mine->type == p.type && p.type != AnimatorParameterType::Trigger) *mine = p;
  }
  posed_.params.Clear();
  warned_.clear();
  fading_ = false;
  current_ = {};
  if (controller_ && controller_->defaultState() >= 0) StartState(controller_->defaultState(), 0, 0);
}

bool Animator::HasState(int layer, const std::string& state) const {
  return (layer == -1 || layer == 0) && controller_ && controller_->FindState(state) >= 0;
}

int Animator::Resolve(const std::string& state, int layer, const char* call) {
  const std::string_view who = gameObject ? std::string_view(gameObject->name) : std::string_view("?");
  if (layer != -1 && layer != 0) {
    WarnOnce("layer", fmt::format("animator on '{}': {}('{}') on layer {}, which does not exist", who, call,
                                  state, layer));
    return -1;
  }
  if (!controller_) {
    WarnOnce("no controller",
             fmt::format("animator on '{}': {}('{}') with no controller; ignored", who, call, state));
    return -1;
  }
  int index = controller_->FindState(state);
  if (index < 0)
    WarnOnce("state " + state, fmt::format("animator on '{}': no state '{}' in controller '{}'; {} ignored",
                                           who, state, controller_->name, call));
  return index;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  // Asking again for the state that plays is the common case: state names are unique.
  if (std::isnan(normalizedTime) && (layer == -1 || layer == 0) && controller_ && current_.state >= 0 &&
      current_.state < int(controller_->states().size()) && controller_->state(current_.state).name == state)
    return;
  int index = Resolve(state, layer, "Play");
  if (index < 0) return;
  if (index == current_.state && std::isnan(normalizedTime)) return;
  StartState(index, 0, std::isnan(normalizedTime) ? 0 : normalizedTime);
}

void Animator::CrossFade(const std::string& state, float duration, int layer, float normalizedTime) {
  int index = Resolve(state, layer, "CrossFade");
  if (index < 0) return;
  if (index == current_.state && std::isnan(normalizedTime)) return;
  // A negative or non-finite duration becomes 0, which makes the change a straight cut.
  float fade = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  StartState(index, fade, std::isnan(normalizedTime) ? 0 : normalizedTime);
}

void Animator::StartState(int index, float fade, float normalizedTime) {
  if (fade > 0 && current_.state >= 0) {
    // A fade that interrupts another starts from a mix of two states, which from_ cannot hold. The
    // blended pose itself is frozen and used as the start. lastPose_ is written by Bring, so a
    // waiting pose has to be settled before it is copied.
    if (fading_) {
      SettlePose();
      frozenPose_ = lastPose_;
      fromFrozen_ = true;
    } else {
      // An ordinary fade keeps the old state as a playback, and Advance moves it on so the figure
      // does not freeze while fading out.
      from_ = current_;
      fromFrozen_ = false;
    }
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = fade;
  } else {
    fading_ = false;
  }
  current_ = {index, std::isfinite(normalizedTime) ? normalizedTime : 0.0f};
  // Lets the next event check include the start time itself, so an event at 0 fires once on entry.
  fresh_ = true;
  ++entries_;
  if (stateEntered.Count() > 0) {
    std::string name = controller_->state(index).name;  // a listener may swap the controller
    stateEntered.Raise(name);
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || current_.state < 0 || current_.state >= int(controller_->states().size())) return info;
  const AnimatorState& s = controller_->state(current_.state);
  info.name = s.name;
  info.length = s.length;
  info.normalizedTime = current_.time;
  info.loop = s.loop;
  info.speed = s.speed;
  return info;
}

const std::string& Animator::CurrentStateName() const {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string none;
  if (!controller_ || current_.state < 0 || current_.state >= int(controller_->states().size())) return none;
  return controller_->state(current_.state).name;
}

float Animator::CurrentNormalizedTime() const {
  if (!controller_ || current_.state < 0 || current_.state >= int(controller_->states().size())) return 0;
  return current_.time;
}

bool Animator::IsInTransition(int layer) const { return fading_; }

// ---------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------

AnimatorParameter* Animator::Param(const std::string& name, AnimatorParameterType type, const char* call) {
  AnimatorParameter* p = params_.Find(name);
  const std::string_view who = gameObject ? std::string_view(gameObject->name) : std::string_view("?");
  if (!p) {
    WarnOnce("param " + name, fmt::format("animator on '{}': {}('{}'): the controller has no such parameter",
                                          who, call, name));
    // An unknown name is added, so Param never returns null and a later getter sees the value that
    // was set. On a type mismatch the existing parameter is returned and Store converts.
    p = &params_.Add(name, type);
  } else if (p->type != type) {
    WarnOnce("type " + name,
             fmt::format("animator on '{}': {}('{}'): the parameter has another type", who, call, name));
  }
  return p;
}

namespace {
// Converts to the type the parameter already has: 2.6 becomes 3 in an Int and true in a Bool or
// Trigger.
void Store(AnimatorParameter& p, float v) {
  switch (p.type) {
    case AnimatorParameterType::Float:
      p.f = v;
      break;
    case AnimatorParameterType::Int:
      p.i = int(std::lround(v));
      break;
    default:
      p.b = v != 0;
      break;
  }
}
}  // namespace

void Animator::SetFloat(const std::string& name, float value) {
  Store(*Param(name, AnimatorParameterType::Float, "SetFloat"), value);
}
float Animator::GetFloat(const std::string& name) const { return params_.Float(name, 0); }
void Animator::SetInteger(const std::string& name, int value) {
  AnimatorParameter* p = Param(name, AnimatorParameterType::Int, "SetInteger");
  // Written directly because a float holds whole numbers exactly only up to 2^24; 16777217 would
  // come back as 16777216.
  if (p->type == AnimatorParameterType::Int)
    p->i = value;
  else
    Store(*p, float(value));
}
int Animator::GetInteger(const std::string& name) const {
  const AnimatorParameter* p = params_.Find(name);
  if (!p) return 0;
  return p->type == AnimatorParameterType::Int ? p->i : int(std::lround(p->AsFloat()));
}
void Animator::SetBool(const std::string& name, bool value) {
  Store(*Param(name, AnimatorParameterType::Bool, "SetBool"), value ? 1.0f : 0.0f);
}
bool Animator::GetBool(const std::string& name) const { return params_.Float(name, 0) != 0; }
void Animator::SetTrigger(const std::string& name) {
  Store(*Param(name, AnimatorParameterType::Trigger, "SetTrigger"), 1);
}
void Animator::ResetTrigger(const std::string& name) {
  // Unlike the setters, this neither warns about nor adds an unknown name.
  if (AnimatorParameter* p = params_.Find(name)) Store(*p, 0);
}

// ---------------------------------------------------------------------------
// Advancing time: events, end of one-shot states, transitions
// ---------------------------------------------------------------------------

void Animator::Advance(float dt) {
  if (!controller_ || controller_->states().empty()) return;
  const int count = int(controller_->states().size());
  if (current_.state < 0 || current_.state >= count)
    StartState(std::max(0, controller_->defaultState()), 0, 0);

  const float step = dt * speed;
  if (fading_) {
    if (!fromFrozen_ && from_.state >= 0 && from_.state < count) {
      const AnimatorState& f = controller_->state(from_.state);
      // Time is normalised, so seconds are divided by the state's length: a step of 0.5 in a state
      // of length 2 at speed 1 adds 0.25.
      from_.time += step * f.speed / f.length;
    }
    // The absolute value lets a fade finish even when a negative speed plays the states backwards.
    fadeElapsed_ += std::abs(step);
    if (fadeElapsed_ >= fadeDuration_) fading_ = false;
  }

  const AnimatorState& s = controller_->state(current_.state);
  const float before = current_.time;
  current_.time += step * s.speed / s.length;
  const bool includeStart = fresh_;
  fresh_ = false;
  // False means a callback changed the state or controller, or took the object out of play. `s`
  // may then be stale, so nothing more is done this frame.
  if (!s.events.empty() && !FireEvents(current_.state, before, current_.time, includeStart)) return;

  // A one-shot state with a next state leaves when its time reaches 1; the time
  // past the end carries into the next state so timing stays exact.
  for (int guard = 0; guard < 4; ++guard) {
    const AnimatorState& ending = controller_->state(current_.state);
    if (ending.loop || ending.next.empty() || current_.time < 1) break;
    int next = controller_->FindState(ending.next);
    if (next < 0) {
      WarnOnce("next " + ending.next,
               fmt::format("animator on '{}': state '{}' ends into '{}', which controller '{}' lacks",
                           gameObject ? gameObject->name : "?", ending.name, ending.next, controller_->name));
      break;
    }
    // With length 2 and speed 1, a time of 1.25 is 0.5 seconds past the end. A next state of
    // length 4 at speed 1 then starts at 0.125. A state with almost no speed carries nothing over,
    // which avoids dividing by zero.
    float overSeconds =
        std::abs(ending.speed) > kEpsilon ? (current_.time - 1) * ending.length / ending.speed : 0;
    const AnimatorState& n = controller_->state(next);
    float start = std::max(0.0f, overSeconds * n.speed / n.length);
    auto ctrl = controller_;  // a stateEntered listener may swap it or play another state
    // StartState adds exactly one entry. Any other count means a listener started a state of its
    // own, which must not be overridden.
    const unsigned expected = entries_ + 1;
    StartState(next, ending.fade, start);
    if (controller_ != ctrl || entries_ != expected) return;
    // The start of the new state is covered by the call below; leaving the flag set would fire an
    // event at the start time again next frame.
    fresh_ = false;
    if (!FireEvents(next, 0, start, true)) return;
  }
  if (!controller_->transitions().empty()) TryTransitions();
}

bool Animator::FireEvents(int stateIndex, float from, float to, bool includeFrom) {
  // Time running backwards fires no events.
  if (to < from || controller_->state(stateIndex).events.empty()) return true;
  auto keep = controller_;  // a callback may swap the controller
  const unsigned entry = entries_;
  for (size_t e = 0; e < keep->state(stateIndex).events.size(); ++e) {
    const AnimatorState& s = keep->state(stateIndex);
    float at = s.events[e].normalizedTime;
    int firstCycle = 0, lastCycle = 0;
    if (s.loop) {
      // Event times wrap into one cycle, and each cycle the step touches is tried. Going from 0.9
      // to 1.2 with an event at 0.1 tries 0.1, which is before the step, and 1.1, which fires.
      at -= std::floor(at);
      firstCycle = int(std::floor(from));
      lastCycle = int(std::floor(to));
      firstCycle = std::max(firstCycle, lastCycle - 3);  // a huge step fires a few times, not thousands
    }
    for (int k = firstCycle; k <= lastCycle; ++k) {
      float t = at + float(k);
      // The range leaves out its start and includes its end. The next step starts where this one
      // ended, so an event exactly on the border fires once.
      bool passed = (t > from || (includeFrom && t >= from)) && t <= to;
      if (!passed) continue;
      std::string method = s.events[e].method;
      if (!gameObject->SendMessage(method))
        WarnOnce("event " + method, fmt::format("animator on '{}': event '{}' in state '{}' has no receiver",
                                                gameObject->name, method, s.name));
      // After any of these the remaining events belong to something no longer playing, so the
      // caller is told to stop too.
      if (entries_ != entry || controller_ != keep || destroyed() || !gameObject->activeInHierarchy())
        return false;
    }
  }
  return true;
}

void Animator::TryTransitions() {
  const std::string& currentName = controller_->state(current_.state).name;
  // Order matters: the first transition that holds is taken, and at most one per call. An empty
  // `from` matches every state, and a transition into the current state is passed over.
  for (const AnimatorTransition& tr : controller_->transitions()) {
    if (!tr.from.empty() && tr.from != currentName) continue;
    if (tr.to == currentName) continue;
    // A transition without conditions stays true and is taken at once. A condition on a missing
    // parameter fails in every mode, IfNot included.
    bool ok = true;
    for (const AnimatorCondition& c : tr.conditions) {
      const AnimatorParameter* p = params_.Find(c.parameter);
      float v = p ? p->AsFloat() : 0;
      switch (c.mode) {
        case AnimatorCondition::Mode::If:
          ok = p && v != 0;
          break;
        case AnimatorCondition::Mode::IfNot:
          ok = p && v == 0;
          break;
        case AnimatorCondition::Mode::Greater:
          ok = p && v > c.threshold;
          break;
        case AnimatorCondition::Mode::Less:
          ok = p && v < c.threshold;
          break;
        case AnimatorCondition::Mode::Equals:
          // Both sides are rounded, so 2.4 equals 2.
          ok = p && std::lround(v) == std::lround(c.threshold);
          break;
        case AnimatorCondition::Mode::NotEqual:
          ok = p && std::lround(v) != std::lround(c.threshold);
          break;
      }
      if (!ok) break;
    }
    if (!ok) continue;
    int target = controller_->FindState(tr.to);
    if (target < 0) {
      WarnOnce("transition " + tr.to,
               fmt::format("animator on '{}': transition into missing state '{}'", gameObject->name, tr.to));
      continue;
    }
    // Only the transition taken uses up its triggers, and only once its target is known to exist.
    // This comes before StartState so that a trigger set by a stateEntered listener is not wiped.
    for (const AnimatorCondition& c : tr.conditions)
      if (AnimatorParameter* p = params_.Find(c.parameter))
        if (p->type == AnimatorParameterType::Trigger) p->b = false;
    StartState(target, tr.fade, 0);
    return;
  }
}

// ---------------------------------------------------------------------------
// Pose
// ---------------------------------------------------------------------------

void Animator::Evaluate(const Playback& p, const AnimatorParameters& params, RigPose& out) const {
  const AnimatorState& s = controller_->state(p.state);
  PoseContext ctx;
  // A loop uses the fraction, so 2.3 shows 0.3; a one-shot state holds its last pose beyond 1.
  ctx.t = s.loop ? p.time - std::floor(p.time) : Clamp01(p.time);
  ctx.parameters = &params;
  const auto& keys = s.blendPoses;
  if (keys.empty()) {
    poses::Evaluate(s.pose, ctx, out);
  } else {
    float v = params.Float(s.blendParameter, 0);
    // Finds the first key not below v, which relies on keys in ascending order. With keys 0, 2 and
    // 6 and v = 3, hi is 2 and the poses at 2 and 6 blend at 0.25. Outside the range the end pose
    // is used unblended.
    size_t hi = 0;
    while (hi < keys.size() && keys[hi].first < v) ++hi;
    if (hi == 0 || hi == keys.size()) {
      poses::Evaluate(keys[hi == 0 ? 0 : keys.size() - 1].second, ctx, out);
    } else {
      RigPose a, b;
      poses::Evaluate(keys[hi - 1].second, ctx, a);
      poses::Evaluate(keys[hi].second, ctx, b);
      out = BlendPoses(a, b, InverseLerp(keys[hi - 1].first, keys[hi].first, v));
    }
  }
  // Mirroring comes last so that it covers the blended result as well.
  if (s.mirror) out = MirrorPose(out);
}

void Animator::ApplyPose() {
  if (!controller_ || current_.state < 0 || current_.state >= int(controller_->states().size())) return;
  Rig* r = rig();
  if (!r) return;
  if (!r->built()) r->bone(Bone::Hips);  // the skeleton is built now, as setting the pose would
  // The snapshot keeps the waiting pose true to this moment: parameters or states changed before
  // Bring runs do not leak into it.
  posed_.current = current_;
  posed_.from = from_;
  posed_.fading = fading_;
  posed_.fromFrozen = fromFrozen_;
  posed_.fadeElapsed = fadeElapsed_;
  posed_.fadeDuration = fadeDuration_;
  posed_.params.CopyValues(params_);
  const bool wasPending = pending;
  pending = true;
  DeferredLocals* bound = r->deferredTo();
  if (bound != this) {
    // Another animator's pose on the same rig was set before this one.
    if (bound && bound->pending) bound->Bring();
    // If the rig does not accept a deferred pose, it is worked out and set right away.
    if (!r->Defer(this)) {
      Bring();
      return;
    }
  } else if (wasPending) {
    return;  // the bones still wait, since nothing brought the last pose
  }
  r->MarkWaiting();
}

void Animator::Bring() {
  pending = false;
  if (!controller_ || posed_.current.state < 0 || posed_.current.state >= int(controller_->states().size()))
    return;
  RigPose pose;
  Evaluate(posed_.current, posed_.params, pose);
  if (posed_.fading && posed_.fadeDuration > 0) {
    RigPose from;
    // The frozen pose also stands in when the old state's index does not fit the controller.
    if (posed_.fromFrozen || posed_.from.state < 0 || posed_.from.state >= int(controller_->states().size()))
      from = frozenPose_;
    else
      Evaluate(posed_.from, posed_.params, from);
    // The fade is eased: a quarter of the way through, the new state has a weight of about 0.16,
    // and halfway 0.5.
    pose = BlendPoses(from, pose, SmoothStep(0, 1, posed_.fadeElapsed / posed_.fadeDuration));
  }
  if (Rig* r = rig_.get()) r->ApplyPose(pose);
  // Kept for StartState, which freezes it when a fade is interrupted.
  lastPose_ = pose;
}

void Animator::OnDestroy() {
  SettlePose();
  // The rig holds a plain pointer to this animator, which must not outlive it. It is cleared only
  // if no other animator has taken the place since.
  if (Rig* r = rig_.get(); r && r->deferredTo() == this) r->Defer(nullptr);
}

// ---------------------------------------------------------------------------
// Inverse kinematics
// ---------------------------------------------------------------------------

void Animator::SetIKPosition(AvatarIKGoal goal, const Vec3& position) {
  // A non-finite position is ignored and the previous one stays, while a non-finite weight below
  // becomes 0 and switches the goal off.
  if (IsFinite(position)) ik_[size_t(goal)].position = position;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  ik_[size_t(goal)].positionWeight = std::isfinite(weight) ? Clamp01(weight) : 0.0f;
  ikSet_ = true;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quat& rotation) {
  ik_[size_t(goal)].rotation = glm::normalize(rotation);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  ik_[size_t(goal)].rotationWeight = std::isfinite(weight) ? Clamp01(weight) : 0.0f;
  ikSet_ = true;
}

void Animator::RunIK() {
  auto& comps = gameObject->components();
  // Looped by index with the size read each time, because OnAnimatorIK may add components and move
  // the list's storage.
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (c->animatorIKIdle()) continue;
    if (c->isActiveAndEnabled()) c->OnAnimatorIK(0);
    if (destroyed()) return;
  }
  if (!ikSet_) {  // every weight is 0: nothing to solve or put back
    rig();
    return;
  }
  ikSet_ = false;
  if (Rig* r = rig(); r && r->built()) {
    for (size_t g = 0; g < ik_.size(); ++g)
      if (ik_[g].positionWeight > 0 || ik_[g].rotationWeight > 0)
        SolveLimb(kLimbs[g][0], kLimbs[g][1], kLimbs[g][2], ik_[g],
                  transform->TransformDirection(kBendHints[g]));
    if (lookWeight_ > 0) {
      Transform* head = r->bone(Bone::Head);
      Vec3 to = lookAt_ - head->position();
      Quat turn = FromTo(head->forward(), to);
      float angle = Angle(Identity(), turn);
      // Limits the head turn to 70: a turn of 140 at full weight gives 0.5 and so stops at 70.
      // Smaller turns use the weight as it is.
      float w = lookWeight_ * (angle > 70.0f ? 70.0f / angle : 1.0f);
      head->SetRotation(glm::slerp(Identity(), turn, w) * head->rotation());
    }
  }
  // Weights last for one pass, so a component must set them again in every OnAnimatorIK; positions
  // and rotations are kept.
  for (IKGoal& g : ik_) g.positionWeight = g.rotationWeight = 0;
  lookWeight_ = 0;
}

void Animator::SolveLimb(Bone upper, Bone lower, Bone end, const IKGoal& goal, const Vec3& bendHint) {
  Transform* A = GetBoneTransform(upper);
  Transform* B = GetBoneTransform(lower);
  Transform* C = GetBoneTransform(end);
  if (goal.positionWeight > 0) {
    const Vec3 a = A->position(), b = B->position(), c = C->position();
    // The weight moves the target, not the finished pose: at 0.5 the limb is solved for a point
    // halfway between the end bone and the goal.
    const Vec3 target = c + (goal.position - c) * goal.positionWeight;
    const float l1 = Distance(a, b), l2 = Distance(b, c);
    Vec3 toTarget = target - a;
    float reach = Magnitude(toTarget);
    if (reach > 1e-4f && l1 > 1e-4f && l2 > 1e-4f) {
      Vec3 dir = toTarget / reach;
      // Keeps the three lengths a real triangle: bones of 3 and 2 reach between just over 1 and
      // just under 5. Since both bones are longer than 1e-4, the lower bound stays below the upper
      // one, as clamp requires.
      reach = std::clamp(reach, std::abs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
      // Keep the joint bending the way it already bends; a straight limb uses the hint.
      Vec3 pole = (b - a) - Project(b - a, c - a);
      if (Magnitude(pole) < 0.02f * l1) pole = bendHint;
      // The bend direction must be at right angles to the line to the target. If the candidate
      // lies along that line, the next one is tried; forward and right cannot both do so, so the
      // last step leaves a usable direction.
      pole = ProjectOnPlane(pole, dir);
      if (Magnitude(pole) < 1e-4f) pole = ProjectOnPlane(bendHint, dir);
      if (Magnitude(pole) < 1e-4f) pole = ProjectOnPlane(vec3::forward, dir);
      if (Magnitude(pole) < 1e-4f) pole = ProjectOnPlane(vec3::right, dir);
      pole = Normalized(pole);
      // Law of cosines: how far along the line the joint lies, and how far beside it. Bones of 5
      // and 5 with a reach of 8 give 4 along and a height of 3.
      float along = (l1 * l1 - l2 * l2 + reach * reach) / (2 * reach);
      float height = std::sqrt(std::max(0.0f, l1 * l1 - along * along));
      Vec3 joint = a + dir * along + pole * height;
      A->SetRotation(FromTo(b - a, joint - a) * A->rotation());
      // Turning the upper bone has moved the joint and the end, so their positions are read again
      // before the lower bone is aimed.
      Vec3 jointNow = B->position();
      B->SetRotation(FromTo(C->position() - jointNow, a + dir * reach - jointNow) * B->rotation());
    }
  }
  // Done after the position solve, which would otherwise turn the end bone away again; it also
  // works with a position weight of 0.
  if (goal.rotationWeight > 0) C->SetRotation(glm::slerp(C->rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace eng
