// Game time versus real time: time scale, the fixed physics step, timed calls and routines.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Notification.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

// Drives the engine with frames of a chosen length and checks which things follow game time and
// which follow real time. Setting Time::timeScale to 0 is the main tool: physics steps,
// WaitForSeconds and timed calls must stand still while Update and WaitForSecondsRealtime go on.
// Routines and timed calls belong to a Host component, so they also depend on its object staying
// active. Two tests at the end need no engine and cover notifications and random numbers.
struct StepCounter : Module {
  int steps = 0;
  void FixedStep(float) override { ++steps; }
};

struct Host : Component {
  int fixed = 0, updates = 0;
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
};

class TimeTest : public ::testing::Test {
 protected:
  void Run(int frames, float dt = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }
  Engine engine;
};

TEST_F(TimeTest, FixedStepsFollowGameTime) {
  auto& steps = engine.GetModule<StepCounter>();
  Run(60);  // one second at the default 0.02 s step
  // 60 frames of 1/60 s make 1 s, and 1 / 0.02 gives 50 steps, although no frame is a whole number
  // of steps long.
  EXPECT_EQ(steps.steps, 50);
  EXPECT_NEAR(Time::time, 1.0, 1e-6);
}

TEST_F(TimeTest, TimeScaleZeroRunsNoPhysicsButFramesAndRealWaitsGoOn) {
  auto& steps = engine.GetModule<StepCounter>();
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  bool realDone = false, gameDone = false;
  // The flag goes in as a parameter, not a capture. The lambda is a temporary that is gone after
  // this statement, and a suspended routine would read captures through it; parameters live in the
  // coroutine's own frame.
  host->StartCoroutine([](bool& r) -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    r = true;
  }(realDone));
  host->StartCoroutine([](bool& g) -> Routine {
    co_await WaitForSeconds(0.5f);
    g = true;
  }(gameDone));
  Time::timeScale = 0;
  Run(60);
  EXPECT_EQ(steps.steps, 0);
  EXPECT_EQ(host->fixed, 0);
  EXPECT_EQ(host->updates, 60);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(gameDone);
  EXPECT_EQ(Time::time, 0.0);
  Time::timeScale = 1;
  // The paused second counted for nothing, so the wait still needs its full 0.5 s: 31 / 60 is
  // about 0.517.
  Run(31);
  EXPECT_TRUE(gameDone);
}

TEST_F(TimeTest, LargestFrameStepClampsGameTime) {
  Time::maximumDeltaTime = 0.1f;
  Run(1, 1.0f);
  // Game time advances by the 0.1 s cap, while the unscaled step keeps the full second.
  EXPECT_NEAR(Time::deltaTime, 0.1f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f, 1e-6);
}

TEST_F(TimeTest, TimedCallsRunInGameTimeAndCanRepeatOrCancel) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  int once = 0, repeated = 0;
  // Invoke and CancelInvoke refer to a call by the name bound here.
  host->BindMethod("Once", [&] { ++once; });
  host->BindMethod("Tick", [&] { ++repeated; });
  host->Invoke("Once", 0.5f);
  host->InvokeRepeating("Tick", 0.0f, 0.25f);
  EXPECT_TRUE(host->IsInvoking("Once"));
  // 29 frames are about 0.483 s, just short of the delay; two more make 0.517 s, past it even with
  // rounding.
  Run(29);
  EXPECT_EQ(once, 0);
  Run(2);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(host->IsInvoking("Once"));
  Time::timeScale = 0;
  int before = repeated;
  Run(60);
  EXPECT_EQ(repeated, before);  // game time stands still
  Time::timeScale = 1;
  host->CancelInvoke("Tick");
  Run(60);
  EXPECT_EQ(repeated, before);
}

TEST_F(TimeTest, RoutinesWaitFramesConditionsAndChildren) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  std::vector<int> log;
  bool flag = false;
  auto child = [](std::vector<int>& l) -> Routine {
    l.push_back(2);
    co_await NextFrame();
    l.push_back(3);
  };
  // `child` is taken by value for the same reason: the routine keeps its own copy across its
  // waits.
  host->StartCoroutine([](std::vector<int>& l, bool& f, auto child) -> Routine {
    l.push_back(1);  // runs at once, up to the first wait
    co_await child(l);
    co_await WaitUntil([&f] { return f; });
    l.push_back(4);
  }(log, flag, child));
  // Awaiting a child runs it at once up to its own first wait, so 2 is logged before any frame has
  // passed.
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  Run(3);
  // The parent went on after the child ended but is held by the flag, so 4 is missing.
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
  flag = true;
  Run(1);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
}

// When a parent goes on after its child: at once for a child with no wait,
// and the frame after the child's end otherwise (the parent was checked
// earlier in that frame's pass). Parents stopped mid-child leave the child safe.
TEST_F(TimeTest, ParentRoutinesGoOnAfterTheirChildren) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  std::vector<long long> at;  // frame numbers of: child end, parent going on
  auto child = [](std::vector<long long>& a, int frames) -> Routine {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    a.push_back(Time::frameCount);
  };
  auto parent = [](std::vector<long long>& a, int frames, auto child) -> Routine {
    co_await child(a, frames);
    a.push_back(Time::frameCount);
  };
  long long start = Time::frameCount;
  host->StartCoroutine(parent(at, 0, child));
  EXPECT_EQ(at, (std::vector<long long>{start, start}));
  at.clear();
  host->StartCoroutine(parent(at, 2, child));
  Run(4);
  EXPECT_EQ(at, (std::vector<long long>{start + 2, start + 3}));

  // The parent stopped while its child runs: the child finishes on its own.
  at.clear();
  RoutineId id = host->StartCoroutine(parent(at, 2, child));
  host->StopCoroutine(id);
  Run(4);
  EXPECT_EQ(at, (std::vector<long long>{start + 6}));
}

TEST_F(TimeTest, RoutinesStopWithTheirObject) {
  auto* go = GameObject::Create("h");
  auto* host = go->AddComponent<Host>();
  int ticks = 0;
  host->StartCoroutine([](int& t) -> Routine {
    for (;;) {
      ++t;
      co_await NextFrame();
    }
  }(ticks));
  Run(3);
  go->SetActive(false);
  int at = ticks;
  Run(3);
  EXPECT_EQ(ticks, at);
  GameObject::Destroy(go);
  Run(1);  // destroying with a suspended routine must be safe
}

TEST(Notification, StartsEmptyAndAllowsUnsubscribeDuringRaise) {
  Notification<int> n;
  n.Raise(1);  // no listeners: nothing happens
  // `id` is declared before the subscription because the listener captures it by reference and
  // reads it only when raised, after Subscribe has returned.
  int sum = 0, id = 0;
  id = n.Subscribe([&](int v) {
    sum += v;
    n.Unsubscribe(id);
  });
  n.Raise(2);
  n.Raise(3);
  // The second raise finds no listener; had the first one stayed, the sum would be 5.
  EXPECT_EQ(sum, 2);
}

TEST(RandomTest, RangesAndDeterminism) {
  Random::InitState(42);
  bool sawMin = false;
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);  // the upper end is excluded
    sawMin |= v == 0;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin);
  // An empty range gives back its lower end.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::InitState(7);
  float a = Random::Value();
  Random::InitState(7);
  EXPECT_EQ(Random::Value(), a);
}

TEST(RandomTest, ShownChoicesNeverShiftTheGamesDraws) {
  Random::InitState(9);
  std::vector<uint32_t> plain, mixed;
  for (int i = 0; i < 8; ++i) plain.push_back(Random::NextU32());
  Random::InitState(9);
  std::vector<int> shown;
  for (int i = 0; i < 8; ++i) {
    shown.push_back(Random::ShownRange(0, 1000));
    mixed.push_back(Random::NextU32());
  }
  EXPECT_EQ(mixed, plain);
  Random::InitState(9);
  for (int v : shown) EXPECT_EQ(Random::ShownRange(0, 1000), v) << "seeded like the game's stream";
}

}  // namespace
