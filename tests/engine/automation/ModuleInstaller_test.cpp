// The start-ups' one module installer and the frame's module table.
#include "engine/automation/ModuleInstaller.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/automation/CrashGuard.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {

TEST(ModuleInstaller, InstallsEveryRowOfTheTableOnceInTableOrder) {
  Engine engine;
  InstallModules(engine);
  InstallModules(engine);  // a second call adds nothing
  auto modules = engine.Modules();
  std::vector<std::string> rows;
  for (Module* m : *modules) rows.push_back(ModuleSlotName(m->Slot()));
  std::vector<std::string> table(kModuleSlotNames.begin(), kModuleSlotNames.end() - 1);  // all but Other
  EXPECT_EQ(rows, table);
}

TEST(CrashGuardDeathTest, AFailedEngineAssertionExitsWithCodeThree) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        automation::InstallCrashHandlers();
        ENG_ASSERT(1 + 1 == 3, "arithmetic went {}", "wrong");
      },
      ::testing::ExitedWithCode(3), "engine assertion failed: arithmetic went wrong.*\n.*the game crashed");
}

}  // namespace
}  // namespace eng
