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

}  // namespace
