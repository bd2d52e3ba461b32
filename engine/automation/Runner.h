#pragma once
// The headless automation runner: builds the engine with no window and no
// sound device, installs the game, and plays a script against it. Frames
// advance by a fixed 1/fps seconds of unscaled time as fast as the machine
// allows, so the same seed and script play out the same way every time.
//
// Commands (see Script.h for how lines are split). Screen coordinates are
// pixels of the headless screen with the origin at the top-left, as in a
// screenshot; scripted touches use finger 0.
//   scene <index|name>          load it as the game does, run until its components have started
//   frames <n>                  run n frames
//   wait <seconds>              run frames for that much unscaled time
//   until <ptr> <op> <value> [<seconds>]   run frames until it holds (default limit 600 s)
//   click <object path>         press and release the mouse on the widget's centre (2 frames)
//   tap <x> <y>                 touch down, a frame, up, a frame
//   touch down|move|up <x> <y>  one touch event, then a frame
//   swipe <x1> <y1> <x2> <y2> <seconds>   a touch moving over frames
//   axis <name> <value>         Horizontal/Vertical of the Script source, held until set again
//   button <name>               pass/shoot/pause pressed for a frame, released for the next
//   hold <name> <seconds>       a button held that long
//   key <name>                  a key pressed for a frame (SDL names: Escape, Q, Space, Left)
//   keyhold <name> <seconds>    a key held that long
//   autoplay on|off             the autoplay bot
//   pref set <key> int|float|string <value>, pref delete <key>, pref deleteall
//   call <Class.operation> [args...]   run a bound operation as a button wired to it would
//   screenshot <file.png>       draw the frame off-screen and write it
//   state                       print the state as one JSON line on standard output
//   expect <ptr> <op> <value>   ops == != < <= > >= contains; values are JSON
//
// Exit codes: 0 every expectation held; 1 an expectation (or until, click,
// screenshot) failed; 2 a script error: caught before anything runs, or an
// unknown `call` when it is reached; also 2 when another copy of the game is
// using the data folder; 3 a crash or fatal error.
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/automation/Script.h"
#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace eng::automation {

enum ExitCode {
  kExitOk = 0,
  kExitFailed = 1,
  kExitScriptError = 2,
  kExitFolderInUse = 2,
  kExitNoDisplay = 2,
  kExitFatal = 3
};

struct RunOptions {
  std::string script;        // a file, or "-" for standard input
  std::string dataDir;       // the preference store's folder; "" = the user's XDG data folder
  uint64_t seed = 0;
  int fps = 60;
  bool failFast = false;
  int width = 1280, height = 720;
  std::string audioOut;      // a WAV file for the mix; "" = none
  bool autoplay = false;
  std::string firstScene;    // loaded before the script runs; "" = none
  bool verbose = false;      // info lines on standard error too
  double pace = 0;           // > 0: frames held to this many times real time (the game clock is unchanged)
};

// The game's part of start-up: registers scenes, records, the bot.
using InstallFn = std::function<void(Engine&)>;

// A whole headless run; returns the exit code. Prints script errors and failed
// expectations on standard error and `state` lines on standard output.
int RunHeadless(const RunOptions& options, const InstallFn& install);

// Plays parsed commands against an engine that is already set up.
class Runner {
 public:
  Runner(Engine& engine, const RunOptions& options, std::ostream& out, std::ostream& err);
  int Run(const Script& script);
  // Runs frames until `scene` is loaded and its components have started; false when it never loads.
  bool LoadScene(int index);
  int failures() const { return failures_; }

 private:
  enum class Next { Go, Stop, ScriptError };
  Next Exec(const Command& c);
  void Step();
  void RunFor(double seconds);
  Next Fail(const Command& c, const std::string& what);
  Vec2 ToScreen(double x, double y) const;

  Engine& engine_;
  RunOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  float dt_;
  int failures_ = 0;
  long long stepped_ = 0;
  std::chrono::steady_clock::time_point paceStart_;
};

}  // namespace eng::automation
