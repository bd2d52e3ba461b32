// Misuse the engine cannot recover from stops the program with a message that
// names it, in every build (the default build defines NDEBUG).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace eng;

namespace {

struct Probe : Component {};
struct Other : Module {};
// Asks for a module that does not exist yet while the engine takes its modules down.
struct GreedyAtShutdown : Module {
  ~GreedyAtShutdown() override { Engine::Get().GetModule<Other>(); }
};

struct Misuse {
  const char* name;
  std::function<void()> run;
  const char* message;
};
void PrintTo(const Misuse& c, std::ostream* os) { *os << c.name; }


class EngineAssertDeathTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(EngineAssertDeathTest, StopsWithAMessageThatNamesIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(GetParam().run(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Misuses, EngineAssertDeathTest,
    ::testing::Values(
        Misuse{"TwoEngines", [] { Engine a, b; }, "engine assertion failed: two engines"},
        Misuse{"NoEngine", [] { GameObject::Create("orphan"); }, "engine assertion failed: no engine"},
        Misuse{"ComponentOnADestroyedObject",
               [] {
                 Engine e;
                 GameObject* go = GameObject::Create("gone");
                 GameObject::Destroy(go);
                 go->AddComponent<Probe>();
               },
               "component added to 'gone', an object already destroyed"},
        Misuse{"ModuleAskedForDuringShutdown",
               [] {
                 Engine e;
                 e.GetModule<GreedyAtShutdown>();
               },
               "asked for while the engine shuts its modules down"},
        Misuse{"UnmatchedEndBuild",
               [] {
                 Engine e;
                 e.EndBuild();
               },
               "EndBuild without a matching BeginBuild"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
