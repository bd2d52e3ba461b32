// The frame order and component lifecycle every game component relies on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {

// The log that Recorder and StepProbe append to. Tests compare it whole, so an extra or missing
// callback fails as surely as a wrong order; they clear it after their setup to leave the setup's
// calls out.
std::vector<std::string> g_calls;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i = "r") : id(std::move(i)) {}
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Marks where the module steps fall between the component callbacks.
struct StepProbe : Module {
  void FixedStep(float) override { g_calls.push_back("physics"); }
  void Animate(float) override { g_calls.push_back("animate"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // A new engine for each test. Two engines at once are a fatal assertion, so a test here must not
  // create its own.
  Engine engine;
};

TEST_F(LifecycleTest, FirstFrameRunsCallbacksInOrder) {
  engine.GetModule<StepProbe>();
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  // Outside a scene build both callbacks run inside AddComponent. Start waits for the first frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  g_calls.clear();
  // Long enough for exactly one physics step, so FixedUpdate and physics appear once each.
  engine.Frame(0.02f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "physics", "r.Update",
                                               "animate", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneBuildDefersAwakeUntilFieldsAreSet) {
  struct NeedsField : Component {
    int value = 0;
    // -1 tells an Awake that has not run from one that ran and saw the default 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  // Until the matching EndBuild, AddComponent leaves Awake pending, which gives the builder time
  // to fill in fields.
  engine.BeginBuild();
  auto* c = GameObject::Create("a")->AddComponent<NeedsField>();
  c->value = 7;
  EXPECT_EQ(c->seenInAwake, -1);
  engine.EndBuild();
  EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrderAndInactiveOnesAreSkipped) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  auto* b = GameObject::Create("b");
  b->AddComponent<Recorder>("b");
  GameObject::Create("c")->AddComponent<Recorder>("c");
  engine.Frame(0.001f);  // too short for a physics step
  g_calls.clear();
  // OnDisable runs inside this call, so it heads the log ahead of the frame's updates.
  b->SetActive(false);
  engine.Frame(0.001f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.OnDisable", "a.Update", "c.Update", "a.LateUpdate",
                                               "c.LateUpdate"}));
}

// A component created early on an inactive object starts late, and from then
// on still runs before the ones created after it.
TEST_F(LifecycleTest, LateStartersRunInCreationOrder) {
  auto* a = GameObject::Create("a");
  a->SetActive(false);
  // On an inactive object the component gets neither Awake nor OnEnable yet; both run when the
  // object is switched on below.
  a->AddComponent<Recorder>("a");
  GameObject::Create("b")->AddComponent<Recorder>("b");
  engine.Frame(0.001f);
  g_calls.clear();
  a->SetActive(true);
  engine.Frame(0.001f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate"}));
}

// A routine whose owner is lost late in the frame (its object deactivated in
// LateUpdate while the owner itself is disabled, so no OnDisable stops it) is
// gone by the end of that frame, as is one waiting for the end of the frame
// on a destroyed owner; one waiting for the end of the frame runs there.
TEST_F(LifecycleTest, RoutinesLoseLateLostOwnersByTheEndOfTheFrame) {
  struct Host : Component {};
  struct Switch : Component {
    // Lets the test act in the middle of a frame, after the routines waiting for NextFrame have
    // run.
    std::function<void()> late;
    void LateUpdate() override {
      if (late) late();
    }
  };
  auto* go = GameObject::Create("h");
  auto* host = go->AddComponent<Host>();
  auto* sw = GameObject::Create("s")->AddComponent<Switch>();
  int ticks = 0, endOfFrame = 0;
  // The counter is passed as a parameter and not captured. Parameters live in the coroutine's
  // frame, but captures live in the lambda object, which is gone at the end of this statement
  // while the routine runs on.
  host->StartCoroutine([](int& t) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++t;
    }
  }(ticks));
  engine.Frame(0.001f);
  EXPECT_EQ(ticks, 1);
  // Disabling the component does not stop its routine: the next frame still ticks it to 2.
  host->SetEnabled(false);
  sw->late = [go] { go->SetActive(false); };
  engine.Frame(0.001f);
  EXPECT_EQ(ticks, 2);
  // Left in place, the hook would deactivate the object again in the next frame and hide a routine
  // that had resumed.
  sw->late = nullptr;
  go->SetActive(true);
  engine.Frame(0.001f);
  EXPECT_EQ(ticks, 2) << "the routine of a lost owner went on";

  sw->StartCoroutine([](int& e) -> Routine {
    for (;;) {
      co_await WaitForEndOfFrame();
      ++e;
    }
  }(endOfFrame));
  engine.Frame(0.001f);
  EXPECT_EQ(endOfFrame, 1);
  GameObject::Destroy(sw->gameObject);
  engine.Frame(0.001f);
  engine.Frame(0.001f);
  EXPECT_EQ(endOfFrame, 1);  // a destroyed owner's routine does not reach the end of its frame
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameAndClearsRefs) {
  auto* go = GameObject::Create("a");
  // Destroying the parent takes this child with it, which the log below shows.
  auto* child = GameObject::Create("child", &go->transform);
  auto* r = go->AddComponent<Recorder>();
  child->AddComponent<Recorder>("child");
  Ref<Recorder> ref = r;
  engine.Frame(0.001f);
  g_calls.clear();
  GameObject::Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  // Find stops seeing the object at once, although the Ref stays valid until the frame ends.
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  engine.Frame(0.001f);
  EXPECT_FALSE(ref);
  // The parent's component gets both callbacks before the child's gets its first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy", "child.OnDisable",
                                               "child.OnDestroy"}));
  EXPECT_TRUE(engine.AllObjects().empty());
}

TEST_F(LifecycleTest, FindByTagNameAndPath) {
  auto* canvas = GameObject::Create("Canvas");
  auto* pause = GameObject::Create("Pause", &canvas->transform);
  auto* resume = GameObject::Create("Resume", &pause->transform);
  resume->tag = "Button";
  EXPECT_EQ(GameObject::Find("Canvas/Pause/Resume"), resume);
  EXPECT_EQ(resume->Path(), "Canvas/Pause/Resume");
  EXPECT_EQ(GameObject::FindWithTag("Button"), resume);
  // Resume itself is not touched; an inactive ancestor is enough to hide it from both searches.
  pause->SetActive(false);
  EXPECT_EQ(GameObject::Find("Resume"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Button"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsOnly) {
  engine.scenes.Add(0, "one", [] { GameObject::Create("scenery"); });
  engine.scenes.Add(1, "two", [] { GameObject::Create("other"); });
  // Created outside either scene's builder. It survives both loads because of DontDestroyOnLoad,
  // while scenery goes with the second.
  auto* keeper = GameObject::Create("keeper");
  GameObject::DontDestroyOnLoad(keeper);
  engine.scenes.LoadScene("one");
  EXPECT_EQ(GameObject::Find("scenery"), nullptr);  // loads at the end of the frame
  engine.Frame(0.01f);
  EXPECT_NE(GameObject::Find("scenery"), nullptr);
  engine.scenes.LoadScene(1);
  engine.Frame(0.01f);
  EXPECT_EQ(GameObject::Find("scenery"), nullptr);
  EXPECT_NE(GameObject::Find("other"), nullptr);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(engine.scenes.active().name, "two");
  // An unknown name is reported through the return value.
  EXPECT_FALSE(engine.scenes.LoadScene("missing"));
}

TEST_F(LifecycleTest, BackgroundLoadHoldsAtNineTenthsUntilAllowed) {
  int prepared = 0;
  // The last argument returns the preparation steps, here four that each count themselves.
  engine.scenes.Add(3, "big", [] { GameObject::Create("big"); }, [&] {
    return std::vector<std::function<void()>>(4, [&] { ++prepared; });
  });
  auto op = engine.scenes.LoadSceneAsync("big");
  op->allowSceneActivation = false;
  // More frames than there are steps, so the load is held back by the flag and not by unfinished
  // work.
  for (int i = 0; i < 10; ++i) engine.Frame(0.01f);
  EXPECT_EQ(prepared, 4);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("big"), nullptr);
  op->allowSceneActivation = true;
  engine.Frame(0.01f);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("big"), nullptr);
  // Activation builds the scene without running the preparation steps again.
  EXPECT_EQ(prepared, 4);
}

// The activation rule is one step, whether a change happens during a scene
// build (applied when the build ends) or at once.
struct Change {
  const char* name;
  std::function<void()> arrange;  // before the change, outside a build
  // The step under test; its callbacks are the ones compared.
  std::function<void()> change;
};
// GoogleTest finds this by name lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }


class ActivationPaths : public LifecycleTest, public ::testing::WithParamInterface<Change> {
 protected:
  // Runs the case once and returns its callbacks. The test calls it twice on the same engine, so
  // it first destroys what the earlier run left; that takes effect at the end of a frame, hence
  // the Frame call. The log is cleared after arrange, so it holds just the change, including what
  // EndBuild applies.
  std::vector<std::string> Run(bool inBuild) {
    for (GameObject* go : engine.AllObjects()) GameObject::Destroy(go);
    engine.Frame(0.001f);
    GetParam().arrange();
    g_calls.clear();
    if (inBuild) engine.BeginBuild();
    GetParam().change();
    if (inBuild) engine.EndBuild();
    return g_calls;
  }
};

struct SelfDestroying : Recorder {
  SelfDestroying() : Recorder("s") {}
  void Awake() override {
    Recorder::Awake();
    // Destroys the component from inside its own Awake, the moment at which a build and a direct
    // call could most easily differ.
    GameObject::Destroy(this);
  }
};

TEST_P(ActivationPaths, BuildAndDirectChangesRunTheSameCallbacks) {
  std::vector<std::string> direct = Run(false);
  std::vector<std::string> built = Run(true);
  EXPECT_EQ(built, direct);
  // Two empty logs would be equal too, so a change that triggers nothing must fail.
  EXPECT_FALSE(direct.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActivationPaths,
    ::testing::Values(
        Change{"ParentActivatesAChild",
               [] {
                 auto* p = GameObject::Create("p");
                 p->SetActive(false);
                 GameObject::Create("c", &p->transform)->AddComponent<Recorder>("c");
               },
               [] {
                 for (GameObject* go : Engine::Get().AllObjects())  // Find skips inactive objects
                   if (go->name == "p") go->SetActive(true);
               }},
        Change{"ParentDeactivatesAChild",
               [] {
                 auto* p = GameObject::Create("p");
                 GameObject::Create("c", &p->transform)->AddComponent<Recorder>("c");
               },
               [] { GameObject::Find("p")->SetActive(false); }},
        Change{"ComponentDestroyedInItsAwake",
               [] { GameObject::Create("a"); },
               [] { GameObject::Find("a")->AddComponent<SelfDestroying>(); }},
        Change{"DisabledComponentUnderAnActivatedParent",
               [] {
                 auto* p = GameObject::Create("p");
                 p->SetActive(false);
                 auto* c = GameObject::Create("c", &p->transform);
                 c->AddComponent<Recorder>("on");
                 // Disabled before its first Awake, since the parent is already inactive. Both
                 // paths must then treat it alike beside its enabled neighbour.
                 c->AddComponent<Recorder>("off")->SetEnabled(false);
               },
               [] {
                 for (GameObject* go : Engine::Get().AllObjects())
                   if (go->name == "p") go->SetActive(true);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A routine ends the moment its object goes inactive, in either path, so
// switching the object back on in the same frame does not resume it.
class RoutinesOnDeactivation : public LifecycleTest, public ::testing::WithParamInterface<bool> {};

struct Looping : Component {
  int ticks = 0;
  bool ended = false;  // set when a routine's frame is destroyed
  // The loop never returns, so this destructor runs when the suspended coroutine is destroyed.
  // That shows the routine is really gone and not merely no longer resumed.
  struct Guard {
    bool& flag;
    ~Guard() { flag = true; }
  };
  // Each activation starts another routine, so an old one that survived would tick alongside the
  // new one.
  void OnEnable() override { StartCoroutine(Loop()); }
  Routine Loop() {
    Guard g{ended};
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

TEST_P(RoutinesOnDeactivation, RoutinesStopWhenTheObjectGoesInactiveInEitherPath) {
  auto* go = GameObject::Create("loop");
  auto* c = go->AddComponent<Looping>();
  go->SetActive(false);
  go->SetActive(true);  // a fresh routine; the first one must be gone
  // The first routine's guard has already set the flag; reset it so that it speaks for the second
  // routine.
  c->ended = false;
  engine.Frame(0.001f);
  const bool inBuild = GetParam();
  if (inBuild) engine.BeginBuild();
  go->SetActive(false);
  if (inBuild) engine.EndBuild();
  // Checked before another frame runs: the routine must be destroyed by SetActive itself, or by
  // EndBuild when the change was made in a build.
  EXPECT_TRUE(c->ended);
  int ticks = c->ticks;
  engine.Frame(0.001f);
  EXPECT_EQ(c->ticks, ticks);
}

INSTANTIATE_TEST_SUITE_P(Paths, RoutinesOnDeactivation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SceneBuild" : "Direct"; });

}  // namespace
