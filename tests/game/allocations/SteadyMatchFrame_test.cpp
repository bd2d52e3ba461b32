// A match in open play allocates nothing on the heap a frame, outside the
// physics step (its contact lists are counted apart). This program counts
// every allocation through its own operator new; two probe modules, one just
// before the physics row and one just after it, stop and restart the count
// around each physics step.
#include <gtest/gtest.h>

#include "engine/automation/Autoplay.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameMain.h"
#include "game/match/InGameState_Script.h"
#include "tests/HeapCount.h"
#include "tests/game/FreshGameState.h"

namespace {

bool g_measuring = false;  // in a measured frame

// Sits in the row before physics: the count pauses for the physics step.
struct PauseBeforePhysics : eng::Module {
  eng::ModuleSlot Slot() const override { return eng::ModuleSlot::Prefs; }
  void FixedStep(float) override { heapcount::counting = false; }
};
// Sits in the row after physics: the count goes on.
struct ResumeAfterPhysics : eng::Module {
  eng::ModuleSlot Slot() const override { return eng::ModuleSlot::Animation; }
  void FixedStep(float) override { heapcount::counting = g_measuring; }
};

TEST(SteadyMatchFrame, OpenPlayAllocatesNothingOutsidePhysics) {
  heapcount::counting = false;
  gametest::FreshGameState(3);
  eng::Engine engine;
  engine.headless = true;
  eng::PlayerPrefs::SetInt("is_match_start", 1);
  eng::PlayerPrefs::SetInt("flag_oplayer_no", 5);
  eng::InstallModules(engine);
  game::Install(engine);
  engine.GetModule<PauseBeforePhysics>();
  engine.GetModule<ResumeAfterPhysics>();
  engine.scenes.LoadScene("GamePlay");
  engine.Frame(1.0f / 60);
  eng::Autoplay::Set(true);
  // Lists reach their working sizes in the first minute of play.
  for (int i = 0; i < 3600; ++i) engine.Frame(1.0f / 60);
  auto* match = eng::FindObjectOfType<game::InGameState_Script>();
  ASSERT_NE(match, nullptr);

  int openPlayFrames = 0, allocatingFrames = 0;
  long long allocations = 0;
  for (int i = 0; i < 3600; ++i) {
    bool openPlay = match->state == game::InGameState::PLAYING;
    long long before = heapcount::allocations;
    heapcount::counting = g_measuring = openPlay;
    engine.Frame(1.0f / 60);
    heapcount::counting = g_measuring = false;
    if (!openPlay) continue;
    long long made = heapcount::allocations - before;
    ++openPlayFrames;
    allocations += made;
    allocatingFrames += made > 0;
  }
  eng::Autoplay::Set(false);
  EXPECT_GT(openPlayFrames, 1000);
  EXPECT_EQ(allocations, 0) << allocatingFrames << " of " << openPlayFrames << " open-play frames allocated";
}

}  // namespace
