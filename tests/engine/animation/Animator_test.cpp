// Animator state playback: Play and CrossFade rules, normalised time, speeds,
// end-of-state hand-over, events, transitions, and the IK pass.
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Poses.h"
#include "engine/animation/Rig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// Small stand-in poses for the controller's states: each moves the legs its own way.
void RegisterTestPoses() {
  auto legs = [](float swing, float cycles) {
    return [swing, cycles](const PoseContext& c, RigPose& p) {
      float s = std::sin(6.2831853f * cycles * c.t);
      p.Set(Bone::LeftUpperLeg, swing * s);
      p.Set(Bone::RightUpperLeg, -swing * s + swing * 0.5f);
    };
  };
  poses::Register("idle", legs(3, 1), true);
  poses::Register("run", legs(40, 1), true);
  poses::Register("pass", legs(60, 0.5f), false);
  poses::Register("fall", legs(80, 0.25f), false);
  poses::Register("keeper_run", legs(35, 1), true);
  poses::Register("keeper_idle", legs(5, 1), true);
}

// One figure with a rig and an animator on a small controller:
// a looping idle, a one-shot pass that hands back to idle, a one-shot fall that stays.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::ClearRecent();
    RegisterTestPoses();
    ctrl = std::make_shared<AnimatorController>("outfield");
    ctrl->AddState("Idle", 1.0f, true).Pose("idle");
    ctrl->AddState("pass", 0.5f, false).Pose("pass").Next("Idle", 0.1f);
    ctrl->AddState("fall", 1.0f, false).Pose("fall");
    ctrl->AddState("run", 0.8f, true).Pose("run");
    figure = GameObject::Create("Player7");
    figure->AddComponent<Rig>();
    anim = figure->AddComponent<Animator>(ctrl);
  }
  // Advances whole frames of game time through the engine.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  AnimatorStateInfo Info() const { return anim->GetCurrentAnimatorStateInfo(0); }

  Engine engine;
  std::shared_ptr<AnimatorController> ctrl;
  GameObject* figure = nullptr;
  Animator* anim = nullptr;
};

TEST_F(AnimatorTest, PlayOnTheCurrentStateKeepsItGoingOtherwiseStartsThere) {
  EXPECT_TRUE(Info().IsName("Idle"));  // the default state
  Frames(30);
  EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-3f);

  anim->Play("Idle");  // already playing: no restart
  Frames(6);
  EXPECT_NEAR(Info().normalizedTime, 0.6f, 1e-3f);

  anim->Play("Idle", -1, 0.25f);  // explicit time: starts there
  EXPECT_NEAR(Info().normalizedTime, 0.25f, 1e-6f);

  anim->Play("run");  // another state: starts at 0
  EXPECT_TRUE(Info().IsName("run"));
  EXPECT_FLOAT_EQ(Info().normalizedTime, 0);
  EXPECT_FLOAT_EQ(Info().length, 0.8f);
  EXPECT_TRUE(Info().loop);
  Frames(24);  // 0.4 s of a 0.8 s cycle
  EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, OneShotStatesCountPastTheEndOrHandOverAtOne) {
  anim->Play("fall");
  Frames(90);  // 1.5 lengths, no next state: stays and keeps counting
  EXPECT_TRUE(Info().IsName("fall"));
  EXPECT_NEAR(Info().normalizedTime, 1.5f, 1e-3f);

  anim->Play("pass");
  Frames(27);  // 0.45 s of 0.5 s
  EXPECT_TRUE(Info().IsName("pass"));
  EXPECT_NEAR(Info().normalizedTime, 0.9f, 1e-3f);
  Frames(6);  // 0.55 s: left at 1, the next state started with the 0.05 s over
  EXPECT_TRUE(Info().IsName("Idle"));
  EXPECT_NEAR(Info().normalizedTime, 0.05f, 1e-3f);
  EXPECT_TRUE(anim->IsInTransition(0));
  Frames(6);  // the 0.1 s fade is over
  EXPECT_FALSE(anim->IsInTransition(0));
}

TEST_F(AnimatorTest, StoppedTimeAndADisabledAnimatorStandStill) {
  anim->Play("run");
  Frames(10);
  Transform* leg = anim->GetBoneTransform(Bone::LeftUpperLeg);
  struct Case {
    const char* what;
    std::function<void()> stop, resume;
  };
  const Case cases[] = {
      {"time scale 0", [] { Time::timeScale = 0; }, [] { Time::timeScale = 1; }},
      {"disabled", [&] { anim->SetEnabled(false); }, [&] { anim->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float t = Info().normalizedTime;
    Quat q = leg->localRotation();
    c.stop();
    Frames(20);
    EXPECT_FLOAT_EQ(Info().normalizedTime, t);
    EXPECT_LT(Angle(q, leg->localRotation()), 1e-3f);
    c.resume();
    Frames(5);
    EXPECT_GT(Info().normalizedTime, t);
    EXPECT_GT(Angle(q, leg->localRotation()), 0.5f);
  }
}

TEST_F(AnimatorTest, AnimatorAndStateSpeedsScaleProgress) {
  struct Case {
    float animatorSpeed, stateSpeed, expected;  // after 0.5 s of a 1 s state
  };
  for (Case c :
       {Case{1, 1, 0.5f}, Case{2, 1, 1.0f}, Case{1, 0.5f, 0.25f}, Case{0.5f, 3, 0.75f}, Case{0, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.animatorSpeed << " x " << c.stateSpeed);
    auto sped = std::make_shared<AnimatorController>("sped");
    sped->AddState("loop", 1.0f, true).Pose("idle").Speed(c.stateSpeed);
    anim->SetController(sped);
    anim->speed = c.animatorSpeed;
    Frames(30);
    EXPECT_NEAR(Info().normalizedTime, c.expected, 1e-3f);
  }
}

TEST_F(AnimatorTest, EventsFireOnceEachTimeTheirMomentIsPassed) {
  ctrl->AddEvent("Idle", 0.5f, "Breathe");
  ctrl->AddEvent("pass", 0.4f, "KickBall");
  struct Counter : Component {
    int breaths = 0, kicks = 0;
    void Awake() override {
      BindMethod("Breathe", [this] { ++breaths; });
      BindMethod("KickBall", [this] { ++kicks; });
    }
  };
  auto* counter = figure->AddComponent<Counter>();
  anim->Play("Idle", -1, 0);
  Frames(27);
  EXPECT_EQ(counter->breaths, 0);
  Frames(6);  // passes 0.5
  EXPECT_EQ(counter->breaths, 1);
  anim->Play("Idle");  // no restart, so no second call
  Frames(30);
  EXPECT_EQ(counter->breaths, 1);
  Frames(30);  // the loop comes round to 0.5 again
  EXPECT_EQ(counter->breaths, 2);

  anim->Play("pass");
  Frames(60);  // through the pass and back into idle
  EXPECT_EQ(counter->kicks, 1);

  ctrl->AddEvent("fall", 0.2f, "NobodyListens");
  anim->Play("fall");
  Frames(30);
  EXPECT_TRUE(log::Contains("NobodyListens"));
}

TEST_F(AnimatorTest, UnknownStatesLogAndChangeNothing) {
  Frames(12);
  float t = Info().normalizedTime;
  anim->Play("moonwalk");
  anim->CrossFade("moonwalk", 0.2f);
  EXPECT_TRUE(Info().IsName("Idle"));
  EXPECT_FLOAT_EQ(Info().normalizedTime, t);
  EXPECT_FALSE(anim->IsInTransition(0));
  EXPECT_TRUE(log::Contains("moonwalk"));
  EXPECT_TRUE(log::Contains("Player7"));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPoseIntoTheNewState) {
  Frames(5);
  Transform* leg = anim->GetBoneTransform(Bone::RightUpperLeg);
  Quat idle = leg->localRotation();
  anim->CrossFade("run", 0.5f);
  EXPECT_TRUE(Info().IsName("run"));
  EXPECT_TRUE(anim->IsInTransition(0));
  anim->CrossFade("run", 0.5f);  // on the current state: nothing changes
  Frames(6);
  EXPECT_TRUE(anim->IsInTransition(0));
  // Part way: the leg has left the idle pose but not reached the run pose yet.
  RigPose run;
  PoseContext at;
  at.t = Info().normalizedTime;
  poses::Evaluate("run", at, run);
  float fromIdle = Angle(idle, leg->localRotation()),
        toRun = Angle(run[Bone::RightUpperLeg], leg->localRotation());
  EXPECT_GT(fromIdle, 0.1f);
  EXPECT_GT(toRun, 0.1f);
  Frames(30);
  EXPECT_FALSE(anim->IsInTransition(0));
}

TEST_F(AnimatorTest, TransitionsFireOnParametersAndConsumeTriggers) {
  ctrl->AddFloat("forward", 0).AddTrigger("kick");
  ctrl->AddTransition("Idle", "run", 0.1f).Greater("forward", 0.5f);
  ctrl->AddTransition("*", "pass", 0.05f).When("kick");
  anim->SetController(ctrl);  // pick up the new parameters
  anim->SetFloat("forward", 0.2f);
  Frames(2);
  EXPECT_TRUE(Info().IsName("Idle"));
  anim->SetFloat("forward", 0.9f);
  Frames(1);
  EXPECT_TRUE(Info().IsName("run"));
  anim->SetTrigger("kick");
  Frames(1);
  EXPECT_TRUE(Info().IsName("pass"));
  EXPECT_FALSE(anim->GetBool("kick"));  // used up
  Frames(1);
  EXPECT_TRUE(Info().IsName("pass"));
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndMissingOnesAreReported) {
  ctrl->AddFloat("forward", 0.25f).AddInt("side", 2).AddBool("hasBall", true);
  anim->SetController(ctrl);
  EXPECT_FLOAT_EQ(anim->GetFloat("forward"), 0.25f);
  EXPECT_EQ(anim->GetInteger("side"), 2);
  EXPECT_TRUE(anim->GetBool("hasBall"));
  anim->SetInteger("side", -1);
  anim->SetBool("hasBall", false);
  EXPECT_EQ(anim->GetInteger("side"), -1);
  EXPECT_FALSE(anim->GetBool("hasBall"));
  anim->SetFloat("turn", 0.5f);
  EXPECT_TRUE(log::Contains("turn"));
  EXPECT_FLOAT_EQ(anim->GetFloat("turn"), 0.5f);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsItsDefaultState) {
  auto keeper = std::make_shared<AnimatorController>("keeper");
  keeper->AddState("gk_run", 0.7f, true).Pose("keeper_run");
  keeper->AddState("gk_idle", 1.0f, true).Pose("keeper_idle").Default();
  std::string entered;
  anim->stateEntered.Subscribe([&](const std::string& s) { entered = s; });
  anim->SetController(keeper);
  EXPECT_TRUE(Info().IsName("gk_idle"));
  EXPECT_EQ(entered, "gk_idle");
  anim->Play("pass");  // not in this controller
  EXPECT_TRUE(Info().IsName("gk_idle"));
}

// Reaches for a fixed point with the right hand from OnAnimatorIK.
struct Reach : Component {
  Vec3 goal{0, 0, 0};
  float weight = 1;
  int calls = 0;
  void OnAnimatorIK(int layer) override {
    ++calls;
    auto* a = GetComponent<Animator>();
    a->SetIKPosition(AvatarIKGoal::RightHand, goal);
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
  }
};

TEST_F(AnimatorTest, IkPullsTheHandToItsGoalByWeight) {
  figure->transform.SetPosition({3, 0, -2});
  figure->transform.SetEulerAngles({0, 90, 0});
  Frames(1);
  Transform* hand = anim->GetBoneTransform(Bone::RightHand);
  Vec3 posed = hand->position();
  // Reachable: in front of the right shoulder, at chest height.
  Vec3 goal = figure->transform.TransformPoint({0.25f, 1.35f, 0.35f});
  auto* reach = figure->AddComponent<Reach>();
  reach->goal = goal;

  reach->weight = 0;
  Frames(1);
  EXPECT_LT(Distance(hand->position(), posed), 0.02f);

  reach->weight = 1;
  Frames(1);
  EXPECT_LT(Distance(hand->position(), goal), 0.01f);
  // The arm bones keep their lengths.
  Transform* elbow = anim->GetBoneTransform(Bone::RightLowerArm);
  Transform* shoulder = anim->GetBoneTransform(Bone::RightUpperArm);
  EXPECT_NEAR(Distance(shoulder->position(), elbow->position()), 0.28f, 1e-4f);
  EXPECT_NEAR(Distance(elbow->position(), hand->position()), 0.26f, 1e-4f);

  reach->weight = 0.5f;
  Frames(1);
  float half = Distance(hand->position(), goal);
  EXPECT_GT(half, 0.02f);
  EXPECT_LT(half, Distance(posed, goal));
  EXPECT_EQ(reach->calls, 3);
}

TEST_F(AnimatorTest, FigureWithoutARigGetsOne) {
  auto* bare = GameObject::Create("Linesman");
  auto* a = bare->AddComponent<Animator>(ctrl);
  ASSERT_NE(a->GetBoneTransform(Bone::Head), nullptr);
  EXPECT_EQ(a->GetBoneTransform(Bone::Head)->gameObject->name, "Head");
  EXPECT_NE(bare->GetComponent<Rig>(), nullptr);
}


// Two figures get the same calls; one has its bones read after every frame, as
// a figure on screen would, the other only at the end. Whatever game code did
// in between, the one read late must show exactly what the one read every
// frame shows: the pose of the last pose pass, with later writes on top.
TEST(AnimatorLazyPose, ABoneReadLateShowsThePoseTheFrameSet) {
  RegisterTestPoses();
  auto ctrl = std::make_shared<AnimatorController>("outfield");
  ctrl->AddState("Move", 0.7f, true).Blend("forward", {{0, "idle"}, {1, "run"}});
  ctrl->AddState("pass", 0.5f, false).Pose("pass").Next("Move", 0.1f);
  ctrl->AddState("fall", 1.0f, false).Pose("fall");
  ctrl->AddFloat("forward", 0.5f);
  auto keeper = std::make_shared<AnimatorController>("keeper");
  keeper->AddState("gk_idle", 1.0f, true).Pose("keeper_idle");

  // Each case acts on both figures after the pose pass of some of the 12 frames.
  using Action = std::function<void(Animator&, int frame)>;
  struct Case {
    const char* what;
    Action after;
  };
  const Quat bent = Euler(0, 0, 40);
  const Case cases[] = {
      {"nothing but frames", [](Animator&, int) {}},
      {"the blend parameter changes after the last pass",
       [](Animator& a, int f) { if (f == 12) a.SetFloat("forward", 1); }},
      {"the blend parameter changes mid-way", [](Animator& a, int f) { if (f == 5) a.SetFloat("forward", 0.9f); }},
      {"another state plays after the last pass", [](Animator& a, int f) { if (f == 12) a.Play("fall"); }},
      {"a fade is interrupted by another two frames on", [](Animator& a, int f) {
         if (f == 6) a.CrossFade("pass", 0.3f);
         if (f == 8) a.CrossFade("fall", 0.3f);
       }},
      {"a fade is interrupted as it begins", [](Animator& a, int f) {
         if (f == 6) a.CrossFade("pass", 0.3f), a.CrossFade("fall", 0.3f);
       }},
      {"the controller is swapped after the last pass",
       [&](Animator& a, int f) { if (f == 12) a.SetController(keeper); }},
      {"game code turns a bone after the last pass", [&](Animator& a, int f) {
         if (f == 12) a.GetBoneTransform(Bone::LeftLowerArm)->SetLocalRotation(bent);
       }},
      {"the right hand reaches for a goal", [](Animator& a, int f) {
         if (f == 1) a.gameObject->AddComponent<Reach>()->goal = a.transform->TransformPoint({0.25f, 1.3f, 0.4f});
       }},
      {"the animator is destroyed mid-way", [](Animator& a, int f) { if (f == 7) GameObject::Destroy(&a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    GameObject* figures[2];
    Animator* anims[2];
    for (int i = 0; i < 2; ++i) {  // in one spot, so world positions compare exactly
      figures[i] = GameObject::Create(i == 0 ? "Watched" : "Unwatched");
      figures[i]->transform.SetPosition({1, 0, 2});
      anims[i] = figures[i]->AddComponent<Animator>(ctrl);
    }
    Transform* hands[2] = {anims[0]->GetBoneTransform(Bone::RightHand), anims[1]->GetBoneTransform(Bone::RightHand)};
    for (int f = 1; f <= 12; ++f) {
      engine.Frame(kFrame);
      hands[0]->position();  // reads the watched figure's bones now
      if (figures[0]->GetComponent<Animator>()) c.after(*anims[0], f), c.after(*anims[1], f);
    }
    Rig* rigs[2] = {figures[0]->GetComponent<Rig>(), figures[1]->GetComponent<Rig>()};
    EXPECT_EQ(hands[1]->position(), hands[0]->position());
    bool moved = false;
    for (int b = 0; b < kBoneCount; ++b) {
      SCOPED_TRACE(BoneName(Bone(b)));
      Transform* watched = rigs[0]->bone(Bone(b));
      Transform* unwatched = rigs[1]->bone(Bone(b));
      EXPECT_EQ(unwatched->localRotation(), watched->localRotation());
      EXPECT_EQ(unwatched->localPosition(), watched->localPosition());
      moved = moved || watched->localRotation() != Identity();
    }
    EXPECT_TRUE(moved) << "the figures show a pose, not the rest pose";
  }
}

}  // namespace
