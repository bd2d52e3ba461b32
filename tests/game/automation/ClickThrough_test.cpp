// The two first plays a new player makes, from a fresh data folder and by
// clicks on object paths only: a quick match played to its result and a
// shoot-out, each from the consent panel to the menu again, checked in the
// menu's texts and in the store; the quit dialog leaving a store that the
// next launch reads; and the same road by keys alone.
#include <sstream>
#include <string>

#include "game/frontend/MainManager.h"
#include "tests/game/automation/ScriptRun.h"

namespace {

class ClickThrough : public scriptrun::ScriptTest {};

// Coins for a match or a shoot-out: a win, a draw, a defeat.
int ResultPay(int mine, int theirs) { return mine > theirs ? 50 : mine < theirs ? 20 : 35; }

TEST_F(ClickThrough, AFirstQuickMatchFromConsentToTheResultAndBack) {
  const std::string script = scriptrun::Slurp(SOCCER_SOURCE_DIR "/tests/game/automation/clickthrough_match.txt");
  ASSERT_FALSE(script.empty());
  scriptrun::Outcome r = Play(script, 3);
  ASSERT_EQ(r.code, 0) << r.err;  // every expectation held and the game quit before the script's last line
  // The opponent drawn on the match view is the one the match is played against.
  const std::string drawn = r.first["MainManager"]["opponent"];
  EXPECT_NE(drawn, "France");
  // The state at full time and in the menu afterwards (the three `state` lines: ball screen, result, menu).
  nlohmann::json result;
  {
    std::istringstream in(r.out);
    int n = 0;
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{' && ++n == 2) result = nlohmann::json::parse(line);
  }
  ASSERT_TRUE(result.is_object());
  const int mine = std::stoi(result["Next_half"]["Score_player"].get<std::string>());
  const int theirs = std::stoi(result["Next_half"]["Score_oponent"].get<std::string>());
  const std::string headline = result["Next_half"]["text_status"];
  if (mine == theirs)
    EXPECT_EQ(headline, "Match WithDraw !");
  else
    EXPECT_EQ(headline, (mine > theirs ? std::string("France") : drawn) + "  WON THE MATCH");
  // 500 to start, 100 for the upgrade, the match's pay: in the record, the store and the menu's coin text.
  const int coins = 400 + ResultPay(mine, theirs);
  const auto& menu = r.last;
  EXPECT_EQ(menu["scene"]["name"], "mainmenu");
  EXPECT_EQ(menu["GameValues"]["PlayerMoney"], coins);
  EXPECT_EQ(menu["prefs"]["PlayerMoney"], coins);
  EXPECT_EQ(menu["MainManager"]["cash"], std::to_string(coins));
  // The statistics screen shows the match.
  const int won = mine > theirs, lost = mine < theirs;
  EXPECT_EQ(menu["prefs"]["TotalMatchesStarted"], 1);
  EXPECT_EQ(menu["prefs"]["TotalMatchWon"], won);
  EXPECT_EQ(menu["prefs"]["TotalMatchLose"], lost);
  EXPECT_EQ(menu["prefs"]["TotalGolsMade"], mine);
  EXPECT_EQ(menu["prefs"]["TotalGoalsRecieved"], theirs);
  EXPECT_EQ(menu["MainManager"]["matchesStarted"], "1");
  EXPECT_EQ(menu["MainManager"]["winChance"], std::to_string(game::MainManager::WinChance(won, lost)));
  EXPECT_EQ(menu["MainManager"]["gameTime"], "5 MINs");
  EXPECT_EQ(menu["MainManager"]["difficulty"], "NORMAL");

  // The next launch finds what the quit left: no consent panel, the team, the coins, the options.
  scriptrun::Outcome again = Play("scene 0\nframes 2\nstate\n", 3);
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(again.last["GDPRScript"]["panel"], false);
  EXPECT_EQ(again.last["GDPRScript"]["loading"], true);
  EXPECT_EQ(again.last["prefs"]["PlayerMoney"], coins);
  EXPECT_EQ(again.last["prefs"]["flag_player_no"], 18);
  EXPECT_EQ(again.last["prefs"]["GameDifficulity"], 1);
  EXPECT_EQ(again.last["prefs"]["Team18Speed"], 60);
}

TEST_F(ClickThrough, AFirstShootOutFromConsentToTheResultAndBack) {
  const std::string script = scriptrun::Slurp(SOCCER_SOURCE_DIR "/tests/game/automation/clickthrough_shootout.txt");
  ASSERT_FALSE(script.empty());
  scriptrun::Outcome r = Play(script, 5);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& pg = r.first["PaneltyGamePlay"];
  EXPECT_EQ(pg["PlayerTries"], 5);
  EXPECT_EQ(pg["OpponentTries"], 5);
  EXPECT_EQ(pg["PlayerTeamNumber"], 9);
  EXPECT_NE(pg["O_PlayerTeamNumber"], 9);
  const int goals = pg["PlayerGoals"], against = pg["OpponentGoals"];
  // A declined consent writes no welcome gift; each goal pays 50 and the result its own pay.
  const int coins = 500 + 50 * goals + ResultPay(goals, against);
  const auto& menu = r.last;
  EXPECT_EQ(menu["scene"]["name"], "mainmenu");
  EXPECT_FALSE(menu["prefs"].contains("Welcomegift"));
  EXPECT_EQ(menu["prefs"]["PlayerMoney"], coins);
  EXPECT_EQ(menu["MainManager"]["cash"], std::to_string(coins));
}

TEST_F(ClickThrough, TheMenusAndAMatchByKeysAlone) {
  // Every step is checked in the script itself; it ends with the double back press that quits.
  const std::string script = scriptrun::Slurp(SOCCER_SOURCE_DIR "/tests/game/automation/menu_by_keys.txt");
  ASSERT_FALSE(script.empty());
  scriptrun::Outcome r = Play(script, 4);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(ClickThrough, TheProfilePanelClosesByEscapeAndByBackWithoutStoring) {
  const std::string script = R"(scene 0
frames 3
click Canvas/PrivacyPanel/Card/Accept
until /scene/name == "mainmenu" 12
frames 3
click Canvas/TeamSelectScreen/TeamList/Team18
click Canvas/TeamSelectScreen/Attributes/Done
frames 2
click Canvas/MainMenuScreen/Profile
frames 2
expect /PlayerProfileScript/open == true
key Escape
frames 3
expect /PlayerProfileScript/open == false
click Canvas/MainMenuScreen/Profile
frames 2
click Canvas/ProfilePanel/Card/Back
frames 2
expect /PlayerProfileScript/open == false
expect /PlayerProfileScript/PlayerName == ""
)";
  scriptrun::Outcome r = Play(script, 4);
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
