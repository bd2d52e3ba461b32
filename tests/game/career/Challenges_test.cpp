// The challenge chain: what the list shows open, what selecting one sets and
// launches, and the ten records rising in difficulty.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/career/ChallangeMode.h"
#include "tests/game/career/CareerFixture.h"

namespace careertest {
namespace {

using game::ChallangeMode;
using game::GameValues;
namespace ui = eng::ui;

// Checks the chain from two sides. `List` builds the list screen by hand and `OpenOnes` boils it
// down to a string of ten marks, while the selection tests call the static `Select`, `LaunchFor`
// and `Cancel` with no screen at all. Both sides meet in the static fields of `GameValues`, which
// the fixture resets before each test, so a test can open a challenge by writing its lock status
// directly.
class Challenges : public CareerFixture {
 protected:
  ChallangeMode* List() {
    ui::Canvas* c = ui::Canvas::Create("Canvas");
    auto* cm = eng::GameObject::Create("ChallangeMode", c->transform)->AddComponent<ChallangeMode>();
    // The index ties the three lists together: button, lock and description `i` belong to
    // challenge `i`. All are filled before the frame runs, so the component has its parts by then.
    for (int i = 0; i < 10; ++i) {
      const std::string n = std::to_string(i);
      cm->ChallangeButtons.push_back(ui::Button::Create(c->transform, "Challenge" + n, "PLAY"));
      cm->Locks.push_back(eng::GameObject::Create("Lock" + n, c->transform));
      cm->Descriptions.push_back(ui::Text::Create(c->transform, "Description" + n, "", 20));
    }
    Frames(1);
    return cm;
  }
  static std::string OpenOnes(const ChallangeMode* cm) {
    std::string s;
    for (size_t i = 0; i < 10; ++i)
      s += (cm->ChallangeButtons[i]->interactable && !cm->Locks[i]->activeSelf()) ? 'o' : '-';
    return s;
  }
};

TEST_F(Challenges, AFreshStoreOpensOnlyTheFirstAndTheChainOpensOneAtATime) {
  ChallangeMode* cm = List();
  EXPECT_EQ(OpenOnes(cm), "o---------");
  EXPECT_EQ(cm->Descriptions[0]->text, "Score 1 goal in a match before the opponent takes the lead");
  EXPECT_EQ(cm->Descriptions[1]->text, "Score 3 penalties in a shoot-out");
  GameValues::ChallangeLockStatus[1] = 1;
  GameValues::ChallangeLockStatus[2] = 7;  // a damaged lock is no open lock
  // No frame is run between these calls and the check, so the refresh has to happen on activation
  // itself.
  cm->gameObject->SetActive(false);
  cm->gameObject->SetActive(true);  // reopening the list shows the stored chain
  EXPECT_EQ(OpenOnes(cm), "oo--------");
}

TEST_F(Challenges, TheTenRecordsMixBothKindsAndRise) {
  int lastMatch = 0, lastShootout = 0, shootouts = 0;
  for (const game::Challange& c : ChallangeMode::kChallanges) {
    ASSERT_NE(c.isMatchMode, c.isPaneltyMode);
    // Each kind is compared with its own last target, so a match may ask for fewer goals than the
    // shoot-out before it. Starting from 0 makes every target at least 1.
    int& last = c.isMatchMode ? lastMatch : lastShootout;
    EXPECT_GT(c.GoalsRequired, last);
    last = c.GoalsRequired;
    if (c.isPaneltyMode) {
      ++shootouts;
      EXPECT_LE(c.GoalsRequired, 5);  // a shoot-out has five kicks
    }
  }
  // Together with the first shoot-out's target of 3, checked in the selection test, the strict
  // rise and the limit of five leave only 3, 4 and 5 for the three.
  EXPECT_EQ(shootouts, 3);
  EXPECT_TRUE(ChallangeMode::kChallanges[0].isMatchMode);
  EXPECT_TRUE(ChallangeMode::kChallanges[1].isPaneltyMode);
}

TEST_F(Challenges, SelectingSetsTheTargetAndOnlyOpenOnesCanBeChosen) {
  EXPECT_FALSE(ChallangeMode::Select(1));  // locked
  EXPECT_FALSE(ChallangeMode::Select(10));
  EXPECT_FALSE(ChallangeMode::Select(-1));
  // A refused choice must leave no trace, or a later launch would start a challenge nobody holds.
  EXPECT_FALSE(GameValues::isChallangeMode);
  EXPECT_EQ(ChallangeMode::LaunchFor(), ChallangeMode::Launch::None);

  GameValues::ChallangeLockStatus[1] = 1;
  ASSERT_TRUE(ChallangeMode::Select(1));
  EXPECT_EQ(GameValues::ChallangeID, 1);
  EXPECT_TRUE(GameValues::isChallangeMode);
  EXPECT_TRUE(GameValues::PaneltyChallange);
  EXPECT_FALSE(GameValues::MatchChallange);
  EXPECT_EQ(GameValues::GoalsRequired, 3);
  EXPECT_EQ(ChallangeMode::LaunchFor(), ChallangeMode::Launch::Shootout);

  // Chosen without a `Cancel` in between, so `Select` itself has to clear the shoot-out flag left
  // by the previous choice.
  ASSERT_TRUE(ChallangeMode::Select(0));
  EXPECT_TRUE(GameValues::MatchChallange);
  EXPECT_FALSE(GameValues::PaneltyChallange);
  EXPECT_EQ(ChallangeMode::LaunchFor(), ChallangeMode::Launch::Match);

  ChallangeMode::Cancel();
  EXPECT_FALSE(GameValues::isChallangeMode || GameValues::MatchChallange || GameValues::PaneltyChallange);
  EXPECT_EQ(GameValues::GoalsRequired, 0);
  EXPECT_EQ(ChallangeMode::LaunchFor(), ChallangeMode::Launch::None);
}

}  // namespace
}  // namespace careertest
