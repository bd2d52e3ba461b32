// Modules first asked for in the middle of a frame, from every kind of game
// callback. The frame must go on without touching freed memory (run this under
// valgrind or AddressSanitizer to see it), and the new modules must join from
// the next phase, in the module table's order.
#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>

#include "PhysicsFixture.h"
#include "engine/core/Routine.h"

namespace physics_test {
namespace {

std::vector<std::string> g_hooks;

// Nine modules on rows spread over the table, made in an order unlike it,
// enough to make any list that grows in place move its storage.
constexpr ModuleSlot kRows[] = {ModuleSlot::Overlay,  ModuleSlot::Window, ModuleSlot::Other,
                                ModuleSlot::Audio,    ModuleSlot::Input,  ModuleSlot::Scene,
                                ModuleSlot::Tweens,   ModuleSlot::Prefs,  ModuleSlot::UiPointer};

template <int N>
struct Made : Module {
  ModuleSlot Slot() const override { return kRows[N]; }
  void Note(const char* hook) { g_hooks.push_back(std::string(hook) + ":" + std::to_string(N)); }
  void BeginFrame() override { Note("BeginFrame"); }
  void FixedStep(float) override { Note("FixedStep"); }
  void Animate(float) override { Note("Animate"); }
  void EndFrame() override { Note("EndFrame"); }
};

template <int... N>
void MakeAll(std::integer_sequence<int, N...>) {
  (Engine::Get().GetModule<Made<N>>(), ...);
}
void MakeNine() { MakeAll(std::make_integer_sequence<int, 9>{}); }

// A module already in the frame after physics, as the game's drawing and sound
// modules are: the loop reads the list again once physics has called back.
struct AlreadyThere : Module {
  ModuleSlot Slot() const override { return ModuleSlot::Audio; }
  void FixedStep(float) override { g_hooks.push_back("FixedStep:there"); }
};

enum class Hook { Trigger, FixedUpdate, Update, Routine, LateUpdate, EndOfFrameRoutine };

struct Maker : Component {
  Hook hook = Hook::Update;
  bool done = false;
  void Once(Hook h) {
    if (h != hook || done) return;
    done = true;
    g_hooks.push_back("made");
    MakeNine();
  }
  void Start() override {
    if (hook == Hook::Routine) StartCoroutine(AfterAFrame());
    if (hook == Hook::EndOfFrameRoutine) StartCoroutine(AtTheEndOfTheFrame());
  }
  void OnTriggerEnter(Collider*) override { Once(Hook::Trigger); }
  void FixedUpdate() override { Once(Hook::FixedUpdate); }
  void Update() override { Once(Hook::Update); }
  void LateUpdate() override { Once(Hook::LateUpdate); }
  Routine AfterAFrame() {
    co_await NextFrame();
    Once(Hook::Routine);
  }
  Routine AtTheEndOfTheFrame() {
    co_await WaitForEndOfFrame();
    Once(Hook::EndOfFrameRoutine);
  }
};

struct Case {
  const char* name;
  Hook hook;
  const char* joinsAt;  // the first hook the new modules run
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }


class ModulesMadeMidFrame : public PhysicsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ModulesMadeMidFrame, JoinFromTheNextPhaseInTableOrder) {
  g_hooks.clear();
  engine.GetModule<AlreadyThere>();
  // A ball falling through a trigger, which makes the modules when it enters.
  auto* zone = MakeBox("Zone", {0, 0, 0}, {4, 1, 4}, true);
  auto* maker = zone->AddComponent<Maker>();
  maker->hook = GetParam().hook;
  MakeBall({0, 0.8f, 0})->GetComponent<Rigidbody>()->SetVelocity({0, -20, 0});

  for (int i = 0; i < 20 && !maker->done; ++i) engine.Frame(kStep);  // one physics step a frame
  ASSERT_TRUE(maker->done);
  engine.Frame(kStep);  // a whole frame with the new modules in it

  auto made = std::find(g_hooks.begin(), g_hooks.end(), "made");
  ASSERT_NE(made, g_hooks.end());
  auto first = std::find_if(made, g_hooks.end(), [](const std::string& h) { return std::isdigit(h.back()); });
  ASSERT_NE(first, g_hooks.end());
  EXPECT_EQ(first->substr(0, first->find(':')), GetParam().joinsAt);

  // In every hook after that, the nine run by their rows, ties in creation order.
  std::vector<int> expected(9);
  for (int i = 0; i < 9; ++i) expected[size_t(i)] = i;
  std::stable_sort(expected.begin(), expected.end(), [](int a, int b) { return kRows[a] < kRows[b]; });
  std::vector<int> beginFrame;
  for (auto it = made; it != g_hooks.end(); ++it)
    if (it->rfind("BeginFrame:", 0) == 0) beginFrame.push_back(std::stoi(it->substr(11)));
  EXPECT_EQ(beginFrame, expected);
  // The rest of the frame they were made in, and the whole next one.
  EXPECT_EQ(std::count_if(made, g_hooks.end(), [](auto& h) { return h.rfind("EndFrame:", 0) == 0; }), 18);
}

INSTANTIATE_TEST_SUITE_P(Hooks, ModulesMadeMidFrame,
                         ::testing::Values(Case{"TriggerCallback", Hook::Trigger, "Animate"},
                                           Case{"FixedUpdate", Hook::FixedUpdate, "FixedStep"},
                                           Case{"Update", Hook::Update, "Animate"},
                                           Case{"Routine", Hook::Routine, "Animate"},
                                           Case{"LateUpdate", Hook::LateUpdate, "EndFrame"},
                                           Case{"EndOfFrameRoutine", Hook::EndOfFrameRoutine, "EndFrame"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
