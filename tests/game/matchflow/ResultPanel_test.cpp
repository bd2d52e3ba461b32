// The end-of-match panel of the match scene (its Next_half): the result and
// its reward, the buttons for a quick match and for the tournament list, and
// the result of a match challenge.
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/assets/Teams.h"
#include "game/matchflow/Next_half.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

using eng::PlayerPrefs;
using game::GameValues;

// Shared base for the three parameterised suites below. Each test gets a freshly looked-up panel,
// sets scores and saved flags, calls one panel method directly, then checks labels, effects,
// counters and stored values.
class ResultPanel : public MatchFixture {
 protected:
  void SetUp() override {
    // The base fixture has to run first, because the panel is looked up through ig. A failed
    // ASSERT here makes GoogleTest skip the test body, so the tests can use panel without checking
    // it for null.
    MatchFixture::SetUp();
    panel = ig->gameover->GetComponent<game::Next_half>();
    ASSERT_NE(panel, nullptr);
  }
  // The final score as the goal trigger leaves it.
  void FinalScore(int p, int o) {
    // The score is held twice, in the saved preferences and in the static counters. Both copies
    // are set to the same values so that a test cannot run on a half-updated score.
    PlayerPrefs::SetInt("score_player", p);
    PlayerPrefs::SetInt("score_opponent", o);
    game::Score::Goal_player = p;
    game::Score::Goal_oplayer = o;
  }
  // A missing label becomes a readable mismatch in the failure message instead of a null
  // dereference.
  static std::string Txt(eng::ui::Text* t) { return t ? t->text : "(no text)"; }
  game::Next_half* panel = nullptr;
};

// ---------------------------------------------------------------------------
// The result: headline, reward, statistics, tournament stage.
// ---------------------------------------------------------------------------

struct ResultCase {
  const char* name;
  int p, o;
  int tournamentStatus, isTournamentMatch;
  // Expected change in PlayerMoney, not a balance: 50 for a win, 35 for a draw, 20 for a loss.
  int coins;
  int headlineTeam;  // the winner's team index; -1 for a draw
  // Expected increments of the three counters, each 0 or 1. A draw moves none of them.
  int won, lost, stage;
  bool winEffect, failEffect;
};

class MatchResult : public ResultPanel, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(MatchResult, PaysAndRecordsTheResult) {
  const ResultCase& c = GetParam();
  FinalScore(c.p, c.o);
  GameValues::TournamentStatus = c.tournamentStatus;
  GameValues::IsTournamentMatch = c.isTournamentMatch;
  const int coins = GameValues::PlayerMoney, won = GameValues::TotalMatchWon, lost = GameValues::TotalMatchLose,
            stage = GameValues::TournamentStage;
  panel->winner();

  EXPECT_EQ(GameValues::PlayerMoney - coins, c.coins);
  EXPECT_EQ(Txt(panel->RewardText), " XP Reward: " + std::to_string(c.coins));
  EXPECT_EQ(Txt(panel->text_status),
            c.headlineTeam < 0 ? std::string("Match WithDraw !")
                               : std::string(game::TeamName(c.headlineTeam)) + "  WON THE MATCH");
  EXPECT_EQ(GameValues::TotalMatchWon - won, c.won);
  EXPECT_EQ(GameValues::TotalMatchLose - lost, c.lost);
  EXPECT_EQ(GameValues::TournamentStage - stage, c.stage);
  EXPECT_EQ(panel->is_player_winer, c.p > c.o);
  EXPECT_EQ(panel->WinEffect->activeSelf(), c.winEffect);
  EXPECT_EQ(panel->FailEffect->activeSelf(), c.failEffect);
  // The header shows the score once; no unlabelled goal numbers repeat it under the headline.
  EXPECT_EQ(panel->Text_Goal_player, nullptr);
  EXPECT_EQ(panel->Text_Goal_oplayer, nullptr);
  // Saved at once.
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), GameValues::PlayerMoney);
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentStage", -1), GameValues::TournamentStage);
}

// The user plays team 0 against team 5.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchResult,
    ::testing::Values(ResultCase{"Win", 2, 1, 0, 0, 50, 0, 1, 0, 0, true, false},
                      ResultCase{"WinInTournament", 1, 0, 1, 1, 50, 0, 1, 0, 1, true, false},
                      ResultCase{"WinTournamentOnButNotItsMatch", 1, 0, 1, 0, 50, 0, 1, 0, 0, true, false},
                      ResultCase{"WinTournamentMatchFlagOnly", 1, 0, 0, 1, 50, 0, 1, 0, 0, true, false},
                      ResultCase{"DrawInTournament", 1, 1, 1, 1, 35, -1, 0, 0, 0, false, false},
                      ResultCase{"GoallessDraw", 0, 0, 0, 0, 35, -1, 0, 0, 0, false, false},
                      ResultCase{"Loss", 0, 3, 1, 1, 20, 5, 0, 1, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The buttons: a quick match offers a replay; the tournament list goes on
// until the fourth win or the first later defeat.
// ---------------------------------------------------------------------------

struct WindowCase {
  const char* name;
  int quick;
  int p, o;
  // Value of tounament_status before the call; statusAfter is the value expected in the
  // preferences afterwards.
  int status;
  bool replayShown, nextShown;
  int statusAfter, teamSetAfter;
};

class EndButtons : public ResultPanel, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EndButtons, ShowReplayOrNextAndMoveTheList) {
  const WindowCase& c = GetParam();
  // All the preferences are written before manage_window runs. The team flag starts at 1 so that
  // clearing it to 0 at the end of a list shows up.
  PlayerPrefs::SetInt("is_Quickmatch", c.quick);
  PlayerPrefs::SetInt("tounament_status", c.status);
  PlayerPrefs::SetInt("is_tounament_team_set", 1);
  FinalScore(c.p, c.o);
  const int coins = GameValues::PlayerMoney;
  panel->manage_window();

  EXPECT_EQ(panel->replay_btn->activeSelf(), c.replayShown);
  EXPECT_EQ(panel->next_btn->activeSelf(), c.nextShown);
  // In list play a status of 2 with a win becomes 3 and next is shown; a status of 3 with a win
  // goes back to 0 and replay is shown. A quick match leaves the status as it was, for example 2
  // stays 2.
  EXPECT_EQ(PlayerPrefs::GetInt("tounament_status", -1), c.statusAfter);
  EXPECT_EQ(PlayerPrefs::GetInt("is_tounament_team_set", -1), c.teamSetAfter);
  // manage_window also pays the result, and exactly once per call. Only a rise in coins is checked
  // after this, since the exact amounts belong to MatchResult.
  EXPECT_EQ(panel->resultsPaid, 1);
  EXPECT_GT(GameValues::PlayerMoney, coins);
}

// At status 0 even a loss or a draw moves the list on to 1. From status 1 upwards anything but a
// win ends it, resetting both the status and the team flag.
INSTANTIATE_TEST_SUITE_P(
    Table, EndButtons,
    ::testing::Values(WindowCase{"Quick_Win", 1, 1, 0, 2, true, false, 2, 1},
                      WindowCase{"Quick_Loss", 1, 0, 1, 0, true, false, 0, 1},
                      WindowCase{"List_FirstWin", 0, 1, 0, 0, false, true, 1, 1},
                      WindowCase{"List_FirstLoss", 0, 0, 1, 0, false, true, 1, 1},
                      WindowCase{"List_FirstDraw", 0, 2, 2, 0, false, true, 1, 1},
                      WindowCase{"List_ThirdWin", 0, 1, 0, 2, false, true, 3, 1},
                      WindowCase{"List_FourthWin", 0, 1, 0, 3, true, false, 0, 0},
                      WindowCase{"List_LaterLoss", 0, 0, 1, 1, true, false, 0, 0},
                      WindowCase{"List_LaterDraw", 0, 1, 1, 2, true, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A match challenge decided: the next challenge unlocks, and the reward the
// panel shows is paid once and saved at once.
// ---------------------------------------------------------------------------

struct ChallengeCase {
  const char* name;
  int id;
  bool won;
  int unlocks;  // index unlocked, -1 for none
  const char* status;
  const char* reward;
  int paid;
};

class ChallengeResult : public ResultPanel, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeResult, UnlocksTheNextChallengeOnlyOnAWin) {
  const ChallengeCase& c = GetParam();
  GameValues::ChallangeID = c.id;
  const auto locks = GameValues::ChallangeLockStatus;
  // An unsaved change in memory shows whether the record was saved.
  GameValues::PlayerMoney += 7;
  const int coins = GameValues::PlayerMoney;
  const int won = GameValues::TotalMatchWon, lost = GameValues::TotalMatchLose;
  panel->ChallangeComplete(c.won);
  panel->ChallangeComplete(c.won);  // a second call pays nothing

  for (size_t i = 0; i < locks.size(); ++i)
    EXPECT_EQ(GameValues::ChallangeLockStatus[i], int(i) == c.unlocks ? 1 : locks[i]) << "challenge " << i;
  EXPECT_EQ(Txt(panel->text_status), c.status);
  EXPECT_EQ(Txt(panel->RewardText), c.reward);
  EXPECT_EQ(panel->WinEffect->activeSelf(), c.won);
  EXPECT_EQ(panel->FailEffect->activeSelf(), !c.won);
  EXPECT_EQ(GameValues::PlayerMoney, coins + c.paid);
  EXPECT_EQ(GameValues::TotalMatchWon, won);
  EXPECT_EQ(GameValues::TotalMatchLose, lost);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", -1), coins + c.paid);
  if (c.unlocks >= 0) {
    EXPECT_EQ(PlayerPrefs::GetInt("ChallangeLockStatus" + std::to_string(c.unlocks), -1), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChallengeResult,
    ::testing::Values(ChallengeCase{"WonFirst", 0, true, 1, "CHALLANGE COMPLETE", " XP Reward: 50", 50},
                      ChallengeCase{"WonNinth", 8, true, 9, "CHALLANGE COMPLETE", " XP Reward: 50", 50},
                      ChallengeCase{"WonTenth_UnlocksNothing", 9, true, -1, "CHALLANGE COMPLETE", " XP Reward: 50", 50},
                      ChallengeCase{"Lost", 3, false, -1, "CHALLANGE FAILED!", " XP Reward: 20", 20}),
    [](const auto& info) { return std::string(info.param.name); });

// The player hammering PASS or SHOOT at the whistle sees the result: the keys
// press nothing on the panel for a moment, then the focused button works again.
TEST_F(ResultPanel, KeysPressedAsTheWhistleGoesDoNotSkipTheResult) {
  auto* replay = panel->replay_btn->GetComponent<eng::ui::Button>();
  ASSERT_NE(replay, nullptr);
  int presses = 0;
  replay->onClick.AddListener([&presses] { ++presses; });
  auto& input = engine.GetModule<eng::Input>();
  auto key = [&](const char* k) {
    input.SetKey(k, true);
    Frames(1);
    input.SetKey(k, false);
    Frames(1);
  };
  game::InGameState_Script::is_halfmatch_complete = true;
  game::InGameState_Script::timer = 90 * ig->single_time;
  Frames(1);
  ASSERT_TRUE(ig->gameover->activeSelf());
  ASSERT_TRUE(panel->replay_btn->activeInHierarchy());

  for (const char* k : {"Space", "Return", "Space"}) key(k);
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(ig->gameover->activeSelf());

  Frames(40);  // a moment later the panel is the player's to use
  key("Return");
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace matchtest
