// A damaged or hand-edited store played through the real binary: amounts at
// the largest int, team attributes that would fling the players off the pitch
// and a flag text of megabytes. The game repairs each once as it loads, pays
// within its ceiling, and plays the match as usual.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "ScriptRun.h"

namespace {

using scriptrun::kQuickMatch;
using scriptrun::Outcome;

class DamagedStore : public scriptrun::ScriptTest {};

int Lines(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(DamagedStore, AmountsAtTheLargestIntStayCappedAndPlayStaysOnThePitch) {
  const std::string big = std::to_string(INT_MAX);
  Outcome r = Play("pref set PlayerMoney int " + big + "\n"
                   "pref set TotalMatchesStarted int " + big + "\n"
                   "pref set Team0Speed int " + big + "\n"
                   "pref set Team0Attack int " + big + "\n"
                   "pref set Team0Power int " + big + "\n"
                   "pref set flag_player_no int 0\n"
                   "pref set isFirstRun int 1\n"
                   "scene mainmenu\n" +  // loads the record, as every run of the game does
                   kQuickMatch +
                   "scene GamePlay\n"
                   "autoplay on\n"
                   "until /InGameState_Script/is_halfmatch_complete == true\n"
                   "click Canvas/HalfTime/Continue\n"
                   "until /InGameState_Script/is_fullmatch_complete == true\n"
                   "frames 30\n"
                   "state\n",
                   5);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& gv = r.last["GameValues"];
  EXPECT_EQ(gv["PlayerMoney"].get<int>(), 1'000'000'000) << "a payment went past the ceiling or wrapped";
  EXPECT_EQ(r.last["prefs"]["PlayerMoney"].get<int>(), 1'000'000'000);
  EXPECT_EQ(gv["TotalMatchesStarted"].get<int>(), 1'000'000'000);
  EXPECT_EQ(gv["Speed"][0].get<int>(), 100);
  for (const auto& p : r.last["InGameState_Script"]["players"]) {
    const auto& pos = p["position"];
    EXPECT_LT(std::fabs(pos[0].get<double>()), 45.0) << p["name"];
    EXPECT_LT(std::fabs(pos[2].get<double>()), 65.0) << p["name"];
  }
  // One line for each repaired key, none later in the match.
  for (const char* key : {"\"PlayerMoney\"", "\"TotalMatchesStarted\"", "\"Team0Speed\"", "\"Team0Power\""})
    EXPECT_EQ(Lines(r.err, key), 1) << key << "\n" << r.err;
}

// A flag the match reads, holding megabytes: read as its default once the
// scene starts, repaired in the store, and never copied frame after frame.
TEST_F(DamagedStore, HugeHalfTimeTextIsReadAtSceneStartsNotEveryFrame) {
  Outcome r = Play(std::string(kQuickMatch) + "pref set isHalfTime string " + std::string(8 << 20, 'x') + "\n"
                   "scene GamePlay\n"
                   "autoplay on\n"
                   "wait 30\n"
                   "expect /prefs/isHalfTime == \"False\"\n"
                   "expect /InGameState_Script/state != \"REPLAY\"\n"
                   "state\n",
                   6);
  ASSERT_EQ(r.code, 0) << r.err.substr(0, 2000);
  EXPECT_EQ(Lines(r.err, "\"isHalfTime\""), 1) << r.err.substr(0, 2000);
  EXPECT_NEAR(r.last["InGameState_Script"]["timer"].get<double>(), 30.0, 1.0);
}

}  // namespace
