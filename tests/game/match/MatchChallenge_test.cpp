// A match challenge is decided the moment its target is met or the user falls
// behind; one still open at full time has failed. Its end panel pays what it
// shows, once, and the match stops under it (no half-time panel on top).
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/matchflow/Next_half.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using game::GameValues;

class MatchChallenge : public MatchFixture {
 protected:
  void BeforeInstall() override {
    GameValues::isChallangeMode = true;
    GameValues::MatchChallange = true;
    GameValues::ChallangeID = 2;
    GameValues::GoalsRequired = 2;
  }
  void SetUp() override {
    MatchFixture::SetUp();
    panel = ig->gameover->GetComponent<game::Next_half>();
    coins = GameValues::PlayerMoney;
  }
  void TearDown() override { GameValues::isChallangeMode = GameValues::MatchChallange = false; }
  // The score as the goal trigger leaves it, then one frame of the state machine.
  void Goals(int user, int computer) {
    ig->score_local = user;
    ig->score_visiting = computer;
    Frames(1);
  }
  std::string Status() const { return panel->text_status ? panel->text_status->text : ""; }
  game::Next_half* panel = nullptr;
  int coins = 0;
};

TEST_F(MatchChallenge, FailsTheMomentTheOpponentLeads) {
  Goals(0, 1);  // behind: fails at once
  EXPECT_TRUE(ig->isChallangeComplete);
  EXPECT_EQ(Status(), "CHALLANGE FAILED!");
  EXPECT_EQ(GameValues::PlayerMoney, coins + 20);
  EXPECT_EQ(GameValues::ChallangeLockStatus[3], 0);
  EXPECT_EQ(eng::Time::timeScale, 0);
  EXPECT_TRUE(panel->replay_btn->activeSelf());  // PLAY AGAIN alone: NEXT shares its place
  EXPECT_FALSE(panel->next_btn->activeSelf());
}

TEST_F(MatchChallenge, CompletesWhenTheTargetGoalCountsThoughTheOpponentScoredToo) {
  Goals(1, 0);
  Goals(1, 1);  // level: still open
  EXPECT_FALSE(ig->isChallangeComplete);
  EXPECT_FALSE(ig->gameover->activeSelf());
  Goals(2, 1);
  EXPECT_TRUE(ig->isChallangeComplete);
  EXPECT_TRUE(ig->gameover->activeSelf());
  EXPECT_EQ(Status(), "CHALLANGE COMPLETE");
  EXPECT_EQ(GameValues::ChallangeLockStatus[3], 1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("ChallangeLockStatus3"), 1);
  EXPECT_EQ(GameValues::PlayerMoney, coins + 50);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("PlayerMoney"), coins + 50);
  // Nothing more is paid while the panel stands, and no half-time panel comes over it.
  game::InGameState_Script::timer = 46 * ig->single_time;
  eng::Time::timeScale = 1;
  Frames(3);
  EXPECT_EQ(GameValues::PlayerMoney, coins + 50);
  EXPECT_FALSE(ig->nexthalf->activeSelf());
}

TEST_F(MatchChallenge, StillOpenAtFullTimeHasFailed) {
  game::InGameState_Script::is_halfmatch_complete = true;
  Goals(1, 1);
  game::InGameState_Script::timer = 90 * ig->single_time;
  Frames(1);
  EXPECT_TRUE(ig->isChallangeComplete);
  EXPECT_EQ(Status(), "CHALLANGE FAILED!");
  EXPECT_EQ(GameValues::PlayerMoney, coins + 20);  // the challenge's reward, not a draw's
  EXPECT_EQ(panel->resultsPaid, 1);
}

}  // namespace
}  // namespace matchtest
