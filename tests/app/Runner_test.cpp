// The soccer executable as automation uses it: headless scripts, their exit
// codes and messages, the preference store across runs, and the command line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Each test runs the built executable as a child process and judges it by exit code, standard
// output and standard error. Script writes its text to a file and hands it to Exec, which sends
// both streams to files and reads them back into a Result. Runs within one test share the same
// data directory, which is how preferences are followed from run to run.
struct Result {
  int code = -1;
  std::string out, err;
  // The `state` lines printed on standard output.
  std::vector<nlohmann::json> States() const {
    std::vector<nlohmann::json> states;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') states.push_back(nlohmann::json::parse(line));
    return states;
  }
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string Slurp(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class SoccerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep tests running in parallel out of each other's files.
    // Clearing the directory first removes leftovers should a process id come round again.
    dir = fs::temp_directory_path() /
          ("soccer_app_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the binary with `args`; `prefix` goes before it (a wrapper like `timeout`).
  Result Exec(const std::string& args, const std::string& prefix = "") {
    fs::path out = dir / "out.txt", err = dir / "err.txt";
    std::string cmd = prefix + " '" SOCCER_BIN "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    int status = std::system(cmd.c_str());
    Result r;
    // A death by signal becomes 128 plus the signal number, as shells report it: signal 11 gives
    // 139, well clear of the program's own codes 0 to 3.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
  }
  // A headless run of `script` with this test's own preference store.
  Result Script(const std::string& script, const std::string& extra = "") {
    fs::path file = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the binary starts.
    std::ofstream(file) << script;
    return Exec("--headless --data-dir '" + (dir / "data").string() + "' --script '" + file.string() + "' " + extra);
  }

  fs::path dir;
};

TEST_F(SoccerRun, HeldExpectationsExitZero) {
  // Ten frames and then half a second (30 frames) bring the run to about frame 40, which leaves
  // `until` some 20 more to reach one second.
  Result r = Script(
      "# scenes by name and by build index\n"
      "scene mainmenu\n"
      "expect /scene/index == 1\n"
      "expect /log contains \"scene loaded: mainmenu (1)\"\n"
      "scene 1\n"
      "expect /scene/name == \"mainmenu\"\n"
      "frames 10\n"
      "wait 0.5\n"
      "until /time/unscaled >= 1\n"
      "expect /time/timeScale == 1.0\n"
      "state\n");
  EXPECT_EQ(r.code, 0) << r.err;
  auto states = r.States();
  ASSERT_EQ(states.size(), 1u) << r.out;
  // Fixed 1/60 s frames; `until` stops at the first frame where the condition holds.
  EXPECT_EQ(states[0]["frame"], 60);
  EXPECT_NEAR(states[0]["time"]["unscaled"].get<double>(), 1.0, 1e-4);
}

TEST_F(SoccerRun, FailedExpectReportsTheLineAndTheRunGoesOn) {
  const std::string script = "frames 3\nexpect /frame == 4\nexpect /nowhere == 1\nstate\n";
  Result r = Script(script);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("expect failed: line 2: /frame == 4 (got 3)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("expect failed: line 3: /nowhere == 1"), std::string::npos) << r.err;
  EXPECT_EQ(r.States().size(), 1u);

  Result fast = Script(script, "--fail-fast");
  EXPECT_EQ(fast.code, 1);
  EXPECT_EQ(fast.States().size(), 0u);
  EXPECT_EQ(fast.err.find("line 3"), std::string::npos) << fast.err;
}

TEST_F(SoccerRun, ScriptErrorsStopBeforeAnythingRuns) {
  const char* bad[] = {"jump 3",    "frames lots", "expect /scene/name == mainmenu", "scene nowhere", "key Bogus",
                       "wait 1e300", "tap 1e300 0"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    Result r = Script(std::string("state\nframes 1\n") + line + "\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "") << "line 1's state must not run";
    EXPECT_EQ(r.err.rfind("script error: line 3: ", 0), 0u) << r.err;
  }
  Result missing = Exec("--headless --data-dir '" + (dir / "data").string() + "' --script '" +
                        (dir / "no-such-script.txt").string() + "'");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("script error: cannot read script file"), std::string::npos) << missing.err;
}

TEST_F(SoccerRun, UnknownCallIsAScriptErrorWhenReached) {
  // Operation names are looked up when their line runs, unlike the errors above, so the first
  // `state` prints and the second does not.
  Result r = Script("state\ncall Nobody.Home 1\nstate\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.States().size(), 1u);
  EXPECT_NE(r.err.find("script error: line 2: no operation bound as 'Nobody.Home'"), std::string::npos) << r.err;
}

TEST_F(SoccerRun, UntilGivesUpAtItsLimit) {
  // The trailing 2 is the limit in seconds: 2 x 60 frames gives 120. Running out counts as a
  // failed expectation, so `state` still runs.
  Result r = Script("until /frame >= 100000 2\nstate\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("expect failed: line 1: until /frame >= 100000 within 2 s (got 120)"), std::string::npos)
      << r.err;
  ASSERT_EQ(r.States().size(), 1u);
  EXPECT_EQ(r.States()[0]["frame"], 120);
}

TEST_F(SoccerRun, PreferencesShowInTheStateAndPersistInTheDataDir) {
  // Keys of our own, so the game's saved values don't get in the way.
  Result first = Script(
      "pref set test.coins int 50\n"
      "pref set test.name string Ada Lovelace\n"
      "pref set test.speed float 1.5\n"
      "pref set test.gone int 1\n"
      "pref delete test.gone\n"
      "expect /prefs/test.coins == 50\n"
      "expect /prefs/test.name == \"Ada Lovelace\"\n"
      "expect /prefs/test.speed == 1.5\n");
  EXPECT_EQ(first.code, 0) << first.err;

  // A new process on the same data directory. The stored int 50 also equals 50.0, so numbers
  // compare by value. The deletion comes after `state`, and its effect is checked by the third
  // run.
  Result second = Script(
      "expect /prefs/test.coins == 50.0\n"
      "expect /prefs/test.name == \"Ada Lovelace\"\n"
      "state\n"
      "pref deleteall\n");
  EXPECT_EQ(second.code, 0) << second.err;
  ASSERT_EQ(second.States().size(), 1u);
  EXPECT_FALSE(second.States()[0]["prefs"].contains("test.gone"));

  Result third = Script("state\n");
  ASSERT_EQ(third.States().size(), 1u);
  for (const char* key : {"test.coins", "test.name", "test.speed"})
    EXPECT_FALSE(third.States()[0]["prefs"].contains(key)) << key;
}

TEST_F(SoccerRun, ScriptFromStandardInput) {
  std::ofstream(dir / "in.txt") << "frames 2\nexpect /frame == 2\n";
  Result r = Exec("--headless --data-dir '" + (dir / "data").string() + "' --script - <'" + (dir / "in.txt").string() + "'");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(SoccerRun, CommandLine) {
  Result help = Exec("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  Result version = Exec("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_TRUE(std::regex_search(version.out, std::regex(R"(\d+\.\d+\.\d+)"))) << version.out;

  // Seeds outside 0..2^64-1 are refused, not wrapped round.
  for (const char* args : {"--no-such-option", "--headless", "--fps 0 --headless --script -", "--size big",
                           "--seed -1 --headless --script -", "--seed 18446744073709551616 --headless --script -",
                           "--seed 1.5 --headless --script -", "--seed 0x10 --headless --script -"}) {
    SCOPED_TRACE(args);
    Result r = Exec(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  Result largest = Script("expect /frame == 0\n", "--seed 18446744073709551615");
  EXPECT_EQ(largest.code, 0) << largest.err;
}

// Without a display the window is refused at once, whatever driver SDL would
// settle for (it would otherwise run unseen, flat out); a bad first scene is
// refused before any window opens.
TEST_F(SoccerRun, WindowWithoutADisplayOrWithABadSceneRefuses) {
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY";
  const std::string data = " --data-dir '" + (dir / "data").string() + "'";
  for (const char* driver : {"", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
    SCOPED_TRACE(driver);
    Result r = Exec(data, "timeout 20 " + noDisplay + (*driver ? " " : " -u SDL_VIDEODRIVER") + driver);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no display?"), std::string::npos) << r.err;
  }
  Result scene = Exec(data + " --scene NoSuchStage", "timeout 20 " + noDisplay);
  EXPECT_EQ(scene.code, 2);
  EXPECT_NE(scene.err.find("no scene 'NoSuchStage'"), std::string::npos) << scene.err;
  EXPECT_EQ(scene.err.find("window"), std::string::npos) << scene.err;
}

// --pace holds the frames to real time (for kill tests): the run takes at
// least its game time, and plays exactly as an unpaced one.
TEST_F(SoccerRun, APacedRunPlaysTheSameAsAnUnpacedOne) {
  const std::string script = "scene 0\nframes 30\nstate\n";
  auto t0 = std::chrono::steady_clock::now();
  Result paced = Script(script, "--pace 1");
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  Result fast = Script(script);
  ASSERT_EQ(paced.code, 0) << paced.err;
  ASSERT_EQ(fast.code, 0) << fast.err;
  EXPECT_GE(seconds, 0.5);
  auto a = paced.States(), b = fast.States();
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  a[0].erase("log");
  b[0].erase("log");
  EXPECT_EQ(a[0].dump(), b[0].dump());
}

// A picture that cannot be written (here: a full disk) fails the run; it is
// never reported as taken.
TEST_F(SoccerRun, ScreenshotThatCannotBeWrittenFails) {
  Result r = Script("scene 0\nscreenshot /dev/full\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("expect failed: line 2: screenshot /dev/full"), std::string::npos) << r.err;
}

// Two copies on one data folder would mix their results: the second one says
// so and leaves the store alone. A run with a folder of its own is not held up.
TEST_F(SoccerRun, SecondCopyOnTheSameDataFolderExitsTwo) {
  fs::path data = dir / "data", script = dir / "long.txt", out = dir / "first.txt";
  std::ofstream(script) << "state\nuntil /frame < 0 100000\n";
  pid_t first = fork();
  if (first == 0) {
    freopen(out.c_str(), "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(SOCCER_BIN, SOCCER_BIN, "--headless", "--data-dir", data.c_str(), "--script", script.c_str(), nullptr);
    _exit(127);
  }
  for (int i = 0; i < 500 && Slurp(out).find('{') == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_NE(Slurp(out).find('{'), std::string::npos) << "the first copy never started";

  Result second = Script("pref set test.coins int 5\n");
  Result elsewhere = Exec("--headless --data-dir '" + (dir / "other").string() + "' --script '" + script.string() +
                          "'", "timeout 0.5");
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(second.code, 2);
  EXPECT_NE(second.err.find("another copy of the game is using the data folder " + data.string()), std::string::npos)
      << second.err;
  EXPECT_EQ(elsewhere.code, 124) << "a folder of its own runs: " << elsewhere.err;

  // Once the first copy is gone the folder is free, and the refused write never happened.
  Result after = Script("expect /prefs/test.coins == 0\nstate\n");
  EXPECT_EQ(after.code, 1) << after.err;
  ASSERT_EQ(after.States().size(), 1u);
  EXPECT_FALSE(after.States()[0]["prefs"].contains("test.coins"));
}

TEST_F(SoccerRun, CrashExitsThree) {
  // The condition can't hold and the limit is huge, so the run is still busy when the signal
  // arrives after one second.
  std::ofstream(dir / "long.txt") << "until /frame < 0 100000000\n";
  // The crash handler turns the signal into a message and exit code 3.
  Result r = Exec("--headless --data-dir '" + (dir / "data").string() + "' --script '" + (dir / "long.txt").string() + "'",
                  "timeout --preserve-status -s SEGV 1");
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("fatal error"), std::string::npos) << r.err;
}

}  // namespace
