// A whole shoot-out played by a script on the game binary from a fresh data
// folder: swipes and keeper buttons, the icons and scores, the result and its
// coins in the record and the store, and the steps put back on leaving.
#include <algorithm>
#include <string>

#include "tests/game/automation/ScriptRun.h"

namespace {

class PenaltyScript : public scriptrun::ScriptTest {};

TEST_F(PenaltyScript, AWholeShootoutWithSwipesAndKeeperButtons) {
  const std::string script = scriptrun::Slurp(SOCCER_SOURCE_DIR "/tests/game/automation/shootout.txt");
  ASSERT_FALSE(script.empty());
  scriptrun::Outcome r = Play(script, 1);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& atResult = r.first;
  const auto& pg = atResult["PaneltyGamePlay"];
  EXPECT_EQ(pg["PlayerTries"], 5);
  EXPECT_EQ(pg["OpponentTries"], 5);
  const std::string mine = pg["playerIcons"], theirs = pg["opponentIcons"];
  EXPECT_EQ(mine.find('.'), std::string::npos);
  EXPECT_EQ(theirs.find('.'), std::string::npos);
  const int goals = pg["PlayerGoals"], against = pg["OpponentGoals"];
  EXPECT_EQ(int(std::count(mine.begin(), mine.end(), 'o')), goals);
  EXPECT_EQ(int(std::count(theirs.begin(), theirs.end(), 'o')), against);
  EXPECT_GE(goals, 1);  // the scripted kicks score and miss
  EXPECT_LE(goals, 4);
  const int pay = goals > against ? 50 : goals < against ? 20 : 35;
  EXPECT_EQ(pg["coinsPaid"], pay);
  EXPECT_EQ(atResult["GoalDetermine"]["coinsPaid"], 50 * goals);
  // A fresh save starts with 500 coins; the goals and the result are in the record and the store.
  const int coins = 500 + 50 * goals + pay;
  EXPECT_EQ(atResult["GameValues"]["PlayerMoney"], coins);
  EXPECT_EQ(r.last["prefs"]["PlayerMoney"], coins);
  EXPECT_EQ(r.last["scene"]["index"], 1);
  EXPECT_EQ(r.last["time"]["timeScale"], 1.0);
}

TEST_F(PenaltyScript, KeysAimTheRingAndKickTheBallToIt) {
  scriptrun::Outcome r = Play(
      "scene Penalty\n"
      "wait 1.6\n"
      "keyhold Right 0.4\n"  // from 1.5 m right of centre to 2.7 m, clear of the keeper
      "keyhold Up 0.25\n"    // and higher, toward the top corner
      "expect /KeyAim/ringShown == true\n"
      "key K\n"
      "expect /Shoot/swipeKicks == 1\n"
      "expect /KeyAim/ringShown == false\n"
      "until /Shoot/position/2 > -0.4 3\n"
      "state\n",
      2);
  ASSERT_EQ(r.code, 0) << r.err;
  const float aimX = r.last["KeyAim"]["aim"][0], aimY = r.last["KeyAim"]["aim"][1];
  EXPECT_NEAR(aimX, 1.5f + 3 * 0.4f, 0.1f);
  EXPECT_NEAR(aimY, 1.0f + 3 * 0.25f, 0.1f);
  EXPECT_NEAR(float(r.last["Shoot"]["position"][0]), aimX, 0.4f);
  EXPECT_NEAR(float(r.last["Shoot"]["position"][1]), aimY, 0.4f);
}

}  // namespace
