// The career played from a fresh data folder by clicks only, as a player
// would: a tournament whose three group matches the autoplay bot plays, with
// the table filled from the results and the champion screen at the end; a
// match challenge and then a shoot-out challenge, each opening the next; a ball and a kit bought in the shop
// and worn and played in the next match; an upgrade bought.
#include <string>

#include "ScriptRun.h"

namespace {

using scriptrun::Outcome;

class CareerScripts : public scriptrun::ScriptTest {};

// The menu as a returning player sees it: the modes open, no tutorial over the match.
const char* kReturningPlayer =
    "pref set PeneltyLevel int 3\n"
    "pref set isFirstRun int 1\n"
    "pref set MatchTutorial int 0\n";

// From the ball screen, the match or shoot-out launched through the loader's tap.
std::string LaunchFromBallScreen(const std::string& scene) {
  return "click Canvas/BallSelectionScreen/Play\n"
         "frames 2\n"
         "click Canvas/LoadingScreen/TapToContinue\n"
         "until /scene/name == \"" +
         scene +
         "\" 10\n"
         "frames 3\n";
}

// From the end panel of a match back to the main menu through the loader's tap.
const char* kBackToMenu =
    "autoplay off\n"
    "click Canvas/EndPanel/Menu\n"
    "frames 3\n"
    "click Canvas/LoadingScreen/TapToContinue\n"
    "until /scene/name == \"mainmenu\" 10\n"
    "frames 3\n";

// From the tournament screen: the next match started, played by the bot and
// left for the menu through the end panel, and the tournament screen opened again.
const std::string kTournamentMatch = std::string(
                                          "click Canvas/TournamentScreen/Groups/Start\n"
                                          "click Canvas/TournamentMatchScreen/Match/NextMatch/Play\n"
                                          "frames 2\n"
                                          "click Canvas/LoadingScreen/TapToContinue\n"
                                          "until /scene/name == \"GamePlay\" 10\n"
                                          "frames 3\n"
                                          "autoplay on\n"
                                          "until /InGameState_Script/is_halfmatch_complete == true\n"
                                          "click Canvas/HalfTime/Continue\n"
                                          "frames 3\n"
                                          "until /InGameState_Script/is_fullmatch_complete == true\n"
                                          "frames 3\n") +
                                      kBackToMenu +
                                      "click Canvas/MainMenuScreen/Play\n"
                                      "click Canvas/PlayModeScreen/TournamentCard/Go\n"
                                      "state\n";

// One process per match, so the tournament and its table also survive every
// restart. A draw or a loss offers the same opponent again, so the number of
// matches depends on the bot; the title must come within six.
TEST_F(CareerScripts, TheBotWinsTheGroupTheTableFillsAndTheChampionIsCrowned) {
  const std::string start = std::string(kReturningPlayer) +
                            "pref set flag_player_no int 13\n"
                            "pref set Team13Speed int 100\n"
                            "pref set Team13Attack int 100\n"
                            "pref set Team13Power int 100\n"
                            "scene mainmenu\n"
                            "frames 3\n"
                            "click Canvas/MainMenuScreen/Play\n"
                            "click Canvas/PlayModeScreen/TournamentCard/Go\n";
  int matches = 0, wins = 0;
  nlohmann::json t;
  while (matches < 6) {
    Outcome r = Play(start + kTournamentMatch, 100 + matches);
    ASSERT_EQ(r.code, 0) << r.err;
    ++matches;
    t = r.last.at("TournamentManager");
    ASSERT_TRUE(t.at("TournamentStage").get<int>() >= wins) << "the stage never goes back";
    const bool won = t.at("TournamentStage").get<int>() > wins;
    wins = t.at("TournamentStage").get<int>();
    // The player's line counts every match; the beaten opponent's line shows the loss.
    const auto& table = t.at("table");
    EXPECT_EQ(table[3].at("team"), "Costa Rica");
    EXPECT_EQ(table[3].at("M"), std::to_string(matches));
    EXPECT_EQ(table[3].at("W"), std::to_string(wins));
    if (won) {
      EXPECT_EQ(table[wins - 1].at("L"), "1") << table[wins - 1].at("team");
    }
    if (t.at("champion").get<bool>()) break;
  }
  ASSERT_EQ(wins, 3) << "no title in " << matches << " matches";

  // The next start shows the title, and a new tournament begins with an empty table.
  Outcome r = Play(start +
                       "click Canvas/TournamentScreen/Groups/Start\n"
                       "expect /TournamentManager/ChampionScreen == true\n"
                       "expect /TournamentManager/MatchScreen == false\n"
                       "expect /MainManager/heading == \"CHAMPIONS\"\n"
                       "click Canvas/TournamentMatchScreen/Match/Champion/NewTournament\n"
                       "expect /TournamentManager/TournamentStage == 0\n"
                       "expect /TournamentManager/champion == false\n"
                       "expect /TournamentManager/MatchScreen == true\n"
                       "state\n",
                   1);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.last.at("TournamentManager").at("table")[3].at("M"), "0");
}

// Each challenge is played until it is completed (a failed one stays open to
// try again, and opens nothing), on one store, at most five tries each.
TEST_F(CareerScripts, AMatchChallengeAndThenAShootOutChallengeEachOpenTheNext) {
  const std::string toList = std::string(kReturningPlayer) +
                             "pref set PaneltyTutorial int 0\n"
                             "pref set Team0Speed int 100\n"
                             "pref set Team0Attack int 100\n"
                             "pref set Team0Power int 100\n"
                             "scene mainmenu\n"
                             "frames 3\n"
                             "click Canvas/MainMenuScreen/Play\n"
                             "click Canvas/PlayModeScreen/ChallengesCard/Go\n";
  const std::string match = toList +
                            "click Canvas/ChallangeScreen/List/Challenge0/Play\n"
                            "expect /GameValues/isChallangeMode == true\n"
                            "expect /GameValues/MatchChallange == true\n"
                            "expect /GameValues/GoalsRequired == 1\n"
                            "click Canvas/UniformSelection/Next\n" +
                            LaunchFromBallScreen("GamePlay") +
                            "autoplay on\n"
                            "until /InGameState_Script/isChallangeComplete == true\n"
                            "state\n";
  int tries = 0;
  nlohmann::json end;
  for (; tries < 5; ++tries) {
    Outcome r = Play(match, 1 + tries);
    ASSERT_EQ(r.code, 0) << r.err;
    end = r.last;
    const bool done = end.at("Next_half").at("text_status") == "CHALLANGE COMPLETE";
    // The panel pays what it shows: 50 for a completion, 20 for a failure; the lock follows.
    EXPECT_EQ(end.at("Next_half").at("RewardText"), done ? " XP Reward: 50" : " XP Reward: 20");
    EXPECT_EQ(end.at("prefs").at("ChallangeLockStatus1"), done ? 1 : 0);
    if (done) break;
  }
  ASSERT_LT(tries, 5) << "challenge 0 never completed";

  // The list now shows challenge 1 open and 2 locked; the shoot-out's bot takes the three penalties.
  const std::string shootout = toList +
                               "expect /ChallangeMode/challenges/1/open == true\n"
                               "expect /ChallangeMode/challenges/2/open == false\n"
                               "click Canvas/ChallangeScreen/List/Challenge1/Play\n"
                               "expect /GameValues/PaneltyChallange == true\n"
                               "expect /GameValues/GoalsRequired == 3\n"
                               "click Canvas/UniformSelection/Next\n" +
                               LaunchFromBallScreen("Penalty") +
                               "autoplay on\n"
                               "until /PaneltyGamePlay/isChallangeComplete == true 120\n"
                               "state\n";
  // Three goals in a row against a keeper who saves some: a run of tries, as a player would need.
  constexpr int kShootoutTries = 12;
  for (tries = 0; tries < kShootoutTries; ++tries) {
    Outcome r = Play(shootout, 2 + tries);
    ASSERT_EQ(r.code, 0) << r.err;
    end = r.last;
    const bool done = end.at("PaneltyGamePlay").at("result") == "Challange Completed";
    EXPECT_EQ(end.at("prefs").at("ChallangeLockStatus2"), done ? 1 : 0);
    if (done) break;
  }
  ASSERT_LT(tries, kShootoutTries) << "challenge 1 never completed";
  EXPECT_EQ(end.at("GameValues").at("ChallangeLockStatus")[3], 0);
}

TEST_F(CareerScripts, ABoughtBallAndKitArePlayedInTheNextMatchAndAnUpgradeIsBought) {
  Outcome r = Play(std::string(kReturningPlayer) +
                       "scene mainmenu\n"
                       "frames 3\n"
                       "click Canvas/MainMenuScreen/Shop\n"
                       "click Canvas/ShopScreen/BallShelf/Items/SelectBall3/Buy\n"
                       "expect /GameValues/SelectedBall == 3\n"
                       "expect /GameValues/PlayerMoney == 400\n"
                       "click Canvas/ShopScreen/KitShelf/Items/Uniform5/Buy\n"
                       "expect /GameValues/PlayerUniform == 5\n"
                       "expect /GameValues/PlayerMoney == 200\n"
                       "expect /Uniform0/shown == \"select\"\n"
                       "click Canvas/ShopScreen/Back\n"
                       "click Canvas/MainMenuScreen/Team\n"
                       "click Canvas/TeamSelectScreen/Attributes/SPEEDUpgrade\n"
                       "expect /GameValues/Speed/0 == 60\n"
                       "expect /GameValues/PlayerMoney == 100\n"
                       "click Canvas/TeamSelectScreen/Attributes/SPEEDUpgrade\n"
                       "expect /GameValues/Speed/0 == 70\n"
                       "expect /GameValues/PlayerMoney == 0\n"
                       "click Canvas/TeamSelectScreen/Attributes/SPEEDUpgrade\n"  // no coins left: the popup
                       "expect /GameValues/Speed/0 == 70\n"
                       "expect /Popup/open contains \"InsufficientCashDialog\"\n"
                       "state\n",
                   2);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.last.at("prefs").at("Team0Speed"), 70);
  EXPECT_EQ(r.last.at("prefs").at("BallLockStatus3"), 1);
  EXPECT_EQ(r.last.at("prefs").at("ClothLockStatus5"), 1);

  // The next run: a quick match from the menu with the bought kit and ball.
  r = Play(std::string(kReturningPlayer) +
               "scene mainmenu\n"
               "frames 3\n"
               "click Canvas/MainMenuScreen/Play\n"
               "click Canvas/PlayModeScreen/QuickMatchCard/Go\n"
               "click Canvas/MatchViewScreen/Next\n"
               "click Canvas/FieldPositionScreen/Next\n"
               "expect /ClothChange/worn == \"Kits/shop_5\"\n"
               "click Canvas/UniformSelection/Next\n" +
               LaunchFromBallScreen("GamePlay") + "state\n",
           2);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.last.at("GameValues").at("SelectedBall"), 3);
  EXPECT_EQ(r.last.at("GameValues").at("PlayerUniform"), 5);
  EXPECT_EQ(r.last.at("ClothChange").at("worn"), "Kits/shop_5");
}

// Damaged stored values: every career screen still opens and shows something
// sensible; nothing indexes past a table.
TEST_F(CareerScripts, ADamagedStoreOpensEveryCareerScreen) {
  Outcome r = Play(std::string(kReturningPlayer) +
                       "pref set TournamentStatus int 1\n"
                       "pref set TournamentStage int 9\n"
                       "pref set Group3 int 40\n"
                       "pref set GroupOpponentID1 int -7\n"
                       "pref set TournamentWon1 int 99\n"
                       "pref set SelectedBall int 40\n"
                       "pref set PlayerUniform int -3\n"
                       "pref set ClothLockStatus4 int 7\n"
                       "pref set ChallangeLockStatus3 int 7\n"
                       "pref set ProfileConfirm int 1\n"
                       "pref set SelectedFlagName string Flags/99\n"
                       "pref set SelectedPicName string nothing\n"
                       "scene mainmenu\n"
                       "frames 3\n"
                       "click Canvas/MainMenuScreen/Play\n"
                       "click Canvas/PlayModeScreen/TournamentCard/Go\n"
                       "click Canvas/TournamentScreen/Groups/Group3\n"
                       "click Canvas/TournamentScreen/Groups/Start\n"
                       "expect /TournamentManager/TournamentStage <= 3\n"
                       "click Canvas/TournamentMatchScreen/Back\n"
                       "click Canvas/TournamentScreen/Back\n"
                       "click Canvas/PlayModeScreen/ChallengesCard/Go\n"
                       "expect /ChallangeMode/challenges/0/open == true\n"
                       "expect /ChallangeMode/challenges/3/open == false\n"
                       "call MainManager.SelectChallange 3\n"  // a locked challenge is not chosen by name either
                       "call MainManager.SelectChallange 12\n"
                       "expect /GameValues/isChallangeMode == false\n"
                       "click Canvas/ChallangeScreen/Back\n"
                       "click Canvas/PlayModeScreen/Back\n"
                       "click Canvas/MainMenuScreen/Shop\n"
                       "expect /SelectBall0/shown == \"selected\"\n"
                       "expect /Uniform0/shown == \"selected\"\n"
                       "click Canvas/ShopScreen/Back\n"
                       "click Canvas/MainMenuScreen/Profile\n"
                       "expect /PlayerProfileScript/open == true\n"
                       "state\n",
                   4);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.last.at("TournamentManager").at("table")[1].at("M"), "0");  // the damaged row reads empty
}

}  // namespace
