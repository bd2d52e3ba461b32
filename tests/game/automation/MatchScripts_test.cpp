// Whole matches driven through the automation runner, as a person with the
// autoplay bot would play them: the first half, the half-time hand-over, full
// time and the result, and the same seed giving the same match.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <string>

#include "ScriptRun.h"

namespace {

using scriptrun::kQuickMatch;
using scriptrun::Outcome;
using scriptrun::Slurp;
namespace fs = std::filesystem;

// Each test writes a script, has `Play` run the game binary on it in a folder made for that test
// alone, and then judges the result in two places: `expect` lines inside the script check values
// while the match runs, and the code here checks the parsed `state` lines afterwards. `Play` keeps
// just the first and last of those lines, so a script that prints two, one at half-time and one at
// full time, can compare the halves. Scripts that print none are judged by the exit code alone.
// The sound test builds its own command line, because `Play` has no way to pass `--audio-out`.
class MatchScripts : public scriptrun::ScriptTest {};

TEST_F(MatchScripts, FirstHalfStopsAtMinuteFortyFive) {
  Outcome r = Play(std::string(kQuickMatch) +
                   "scene GamePlay\n"
                   "autoplay on\n"
                   "until /InGameState_Script/is_halfmatch_complete == true\n"
                   "expect /Score/time == 45\n"
                   "expect /PauseScript/Text_time contains \"45.\"\n"
                   "expect /time/timeScale == 0\n"
                   "expect /prefs/is_game_over == 1\n"
                   "expect /GameValues/TotalMatchesStarted == 1\n"
                   "expect /prefs/TotalMatchesStarted == 1\n"
                   "state\n",
               1);
  ASSERT_EQ(r.code, 0) << r.err;
  double timer = r.last["InGameState_Script"]["timer"];
  // 45 minutes of 3 s are 135 s. The tolerance of 1/30 s is two frames at 60 per second, so the
  // half has to stop almost exactly on time.
  EXPECT_NEAR(timer, 135.0, 1.0 / 30);  // 45 match minutes of 3 s with GameTime 5
  EXPECT_LE(r.last["InGameState_Script"]["maxRestartSeconds"].get<double>(), 15.0);
}

// The script prints `state` exactly twice, which the checks below depend on: `r.first` is the
// half-time picture, taken before Continue is clicked, and `r.last` the one 30 frames after full
// time. Another `state` line placed before the half-time one would break the comparison of the
// halves.
TEST_F(MatchScripts, WholeMatchIsPaidOnceByTheStoredScore) {
  Outcome r = Play(std::string(kQuickMatch) +
                   "scene GamePlay\n"
                   "autoplay on\n"
                   "until /InGameState_Script/is_halfmatch_complete == true\n"
                   "state\n"
                   "click Canvas/HalfTime/Continue\n"
                   "frames 3\n"
                   "expect /prefs/isHalfTime == \"True\"\n"
                   "expect /InGameState_Script/total_timer >= 45\n"
                   "until /InGameState_Script/is_fullmatch_complete == true\n"
                   "frames 30\n"
                   "expect /Score/time == 90\n"
                   "expect /Next_half/resultsPaid == 1\n"
                   "state\n",
               2);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& s = r.last;
  int p = s["prefs"]["score_player"], o = s["prefs"]["score_opponent"];
  // A win pays 50, a loss 20 and a draw 35, so a 2-1 win leaves 550 coins in a fresh store. A draw
  // must raise neither the won nor the lost count.
  int reward = p > o ? 50 : p < o ? 20 : 35;
  EXPECT_EQ(s["GameValues"]["PlayerMoney"].get<int>(), 500 + reward);  // a fresh store starts at 500
  EXPECT_EQ(s["GameValues"]["TotalMatchWon"].get<int>(), p > o ? 1 : 0);
  EXPECT_EQ(s["GameValues"]["TotalMatchLose"].get<int>(), p < o ? 1 : 0);
  EXPECT_EQ(s["GameValues"]["TotalMatchesStarted"].get<int>(), 1);
  std::string headline = s["Next_half"]["text_status"];
  if (p == o)
    EXPECT_EQ(headline, "Match WithDraw !");
  else
    EXPECT_NE(headline.find("  WON THE MATCH"), std::string::npos) << headline;
  // Every goal was replayed in three passes and handed back to a kick-off
  // (each half counts in its own run of the scene).
  ASSERT_TRUE(r.first.is_object());
  for (const nlohmann::json* half : {&r.first, &r.last}) {
    const auto& ig = (*half)["InGameState_Script"];
    int goals = ig["score_local"].get<int>() + ig["score_visiting"].get<int>();
    // The score runs on through the whole match while the replay figures start again with each
    // half, so the first half's goals are taken off for the second. With 1-0 at half-time and 2-1
    // at the end, the second half has 3 - 1 = 2 goals: 2 replays, 6 passes and 2 kick-offs.
    if (half == &r.last) goals -= r.first["InGameState_Script"]["score_local"].get<int>() +
                                  r.first["InGameState_Script"]["score_visiting"].get<int>();
    EXPECT_EQ((*half)["ReplayPlayer"]["replaysFinished"].get<int>(), goals);
    EXPECT_EQ((*half)["ReplayPlayer"]["passesShown"].get<int>(), 3 * goals);
    // Equality with the goals also means that the kick-off opening a half is not counted, only
    // those that follow a goal.
    EXPECT_EQ(ig["kickOffsThisHalf"].get<int>(), goals);
  }
  // The restart counters count the whole match across the half-time reload:
  // the first half's figures plus the second half's own.
  const auto& h1 = r.first["InGameState_Script"];
  const auto& h2 = r.last["InGameState_Script"];
  for (const char* counter : {"throwIns", "corners", "goalKicks", "kickOffs", "restarts"}) {
    SCOPED_TRACE(counter);
    const std::string half = std::string(counter) + "ThisHalf";
    EXPECT_EQ(h1[counter].get<int>(), h1[half].get<int>());
    // For example, 4 throw-ins before the break and 3 after it must read 7 at the end, with 3 in
    // the half's own counter.
    EXPECT_EQ(h2[counter].get<int>(), h1[counter].get<int>() + h2[half].get<int>());
  }
  // Without a restart in the first half, the sums above would hold even if its figures were lost
  // at the reload. This line makes sure that seed 2 really puts the carry-over to the test.
  EXPECT_GT(h2["restarts"].get<int>(), h2["restartsThisHalf"].get<int>()) << "the first half had restarts too";
  // The longest restart is carried over as a maximum, not a sum. Taking a maximum does no
  // arithmetic on the values, so exact equality is fine here.
  EXPECT_EQ(h2["maxRestartSeconds"].get<double>(),
            std::max(h1["maxRestartSeconds"].get<double>(), h2["maxRestartSecondsThisHalf"].get<double>()));
  // The stored record matches what was paid (nothing lost at the end of the run).
  EXPECT_EQ(s["prefs"]["PlayerMoney"].get<int>(), 500 + reward);
}

TEST_F(MatchScripts, SameSeedAndScriptGiveTheSameMatch) {
  const std::string script = std::string(kQuickMatch) +
                             "scene GamePlay\n"
                             "autoplay on\n"
                             "wait 60\n"
                             "state\n";
  // Each run gets a data folder of its own, so the second starts from an empty store and not from
  // what the first one saved. The 60 s played reach about minute 20 at 3 s a minute, well inside
  // the first half.
  Outcome a = Play(script, 7, "a");
  Outcome b = Play(script, 7, "b");
  ASSERT_EQ(a.code, 0) << a.err;
  ASSERT_EQ(b.code, 0) << b.err;
  a.last.erase("log");  // mentions the store's folder
  b.last.erase("log");
  EXPECT_EQ(a.last.dump(), b.last.dump());
  Outcome c = Play(script, 8, "c");
  c.last.erase("log");
  EXPECT_NE(a.last.dump(), c.last.dump());  // and the seed matters
}

TEST_F(MatchScripts, MenuButtonsClickedByPathStartAMatch) {
  // The keys of `kQuickMatch` are left out on purpose: the clicks have to lead to the same launch,
  // and the later `expect` on `is_Quickmatch` shows that the menus set that key themselves. The
  // clicks follow the order of the screens.
  Outcome r = Play("pref set isFirstRun int 1\n"
                   "scene mainmenu\n"
                   "frames 3\n"
                   "click Canvas/MainMenuScreen/Play\n"
                   "click Canvas/PlayModeScreen/QuickMatchCard/Go\n"
                   "click Canvas/MatchViewScreen/Next\n"
                   "click Canvas/FieldPositionScreen/Next\n"
                   "click Canvas/UniformSelection/Next\n"
                   "click Canvas/BallSelectionScreen/Play\n"
                   "until /LoadingManager/_progress == 1 5\n"
                   "frames 2\n"
                   "click Canvas/LoadingScreen/TapToContinue\n"
                   "frames 3\n"
                   "expect /scene/name == \"GamePlay\"\n"
                   "expect /prefs/is_Quickmatch == 1\n"
                   "expect /InGameState_Script/state == \"PLAYING\"\n",
                   3);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(MatchScripts, GoalViewCelebratesThenSkipsToTheKickOff) {
  // Autoplay stays off and the goal is reported by a direct call, so the test does not depend on
  // the bot scoring. `isGoal` is still true after a second, which shows that the click ended the
  // celebration and that it had not already run out.
  Outcome r = Play(std::string(kQuickMatch) +
                       "scene GamePlay\n"
                       "frames 5\n"
                       "call replay.isGoalMade Player\n"
                       "wait 1\n"
                       "expect /replay/isGoal == true\n"
                       "click Canvas/GoalViewSkip\n"
                       "frames 2\n"
                       "expect /replay/isGoal == false\n"
                       "expect /InGameState_Script/kickOffs == 1\n",
                   4);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(MatchScripts, AudioOutHoldsTheMatchSound) {
  fs::path wav = dir / "mix.wav";
  std::string script = std::string(kQuickMatch) + "scene GamePlay\nautoplay on\nwait 3\n";
  fs::path file = dir / "audio.txt";
  std::ofstream(file) << script;
  // The single quotes keep each path one argument for the shell. The output is thrown away, since
  // only the exit status and the sound file are looked at.
  std::string cmd = "'" SOCCER_BIN "' --headless --data-dir '" + (dir / "data").string() + "' --audio-out '" +
                    wav.string() + "' --script '" + file.string() + "' >/dev/null 2>&1 </dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // 16-bit PCM after a 44-byte header: the crowd and the kicks are in it, not silence.
  std::string bytes = Slurp(wav);
  // 44100 * 4 * 2 is 352800 bytes, two seconds of 16-bit stereo at 44100 Hz, and the script waits
  // for three. Passing this also keeps the unsigned subtraction of the header size below from
  // wrapping round.
  ASSERT_GT(bytes.size(), 44u + 44100u * 4u * 2u);
  double sum = 0;
  size_t n = (bytes.size() - 44) / 2;
  for (size_t i = 0; i < n; ++i) {
    int16_t v;
    // Copying the two bytes avoids reading an `int16_t` through a `char` pointer, which the
    // language does not allow.
    std::memcpy(&v, bytes.data() + 44 + 2 * i, 2);
    sum += double(v) * v;
  }
  // Dividing by 32768 makes full scale 1.0, so the limit of 0.005 is a root mean square of about
  // 164 sample steps.
  double rms = std::sqrt(sum / double(n)) / 32768.0;
  EXPECT_GT(rms, 0.005);
}

}  // namespace
