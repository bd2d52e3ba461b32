/*
 * Plays a parsed script against the engine and runs the whole headless start-up and shutdown
 * around it. RunHeadless refuses a bad script first, then takes the data folder, opens the
 * preferences, builds the engine and gives it to a Runner, and tears things down in the opposite
 * order. Runner::Run passes commands one by one to Exec, which sets input state and advances the
 * game through Step, the one place where a frame runs. Failed expectations are counted and decide
 * the exit code at the end, while a quit request cuts the frame loops short and then ends the
 * script.
 */
#include "engine/automation/Runner.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "engine/audio/AudioCapture.h"
#include "engine/automation/Autoplay.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/automation/StateQuery.h"
#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiQuery.h"

namespace eng::automation {

namespace fs = std::filesystem;

namespace {
// A scene load happens at the end of the frame that asked for it; a builder
// that fails leaves the request unanswered, so don't wait for ever.
constexpr int kSceneLoadFrames = 30;
// tap, touch and swipe share this finger, so a `touch down` still open when a tap begins is the
// same finger to the game.
constexpr int kFinger = 0;

std::ostream& ScriptErrorLine(std::ostream& err, int line) {
  err << "script error: ";
  if (line > 0) err << "line " << line << ": ";
  return err;
}
}  // namespace

// An fps of 0 or less counts as 1, which keeps the division defined. The options are copied, but
// the engine and both streams are held by reference and must outlive the runner.
Runner::Runner(Engine& engine, const RunOptions& options, std::ostream& out, std::ostream& err)
    : engine_(engine), options_(options), out_(out), err_(err), dt_(1.0f / float(std::max(1, options.fps))) {
  Time::targetFrameRate = std::max(1, options.fps);
}

void Runner::Step() {
  engine_.Frame(dt_);
  if (options_.pace <= 0) return;
  // Kept to a pace of real time: a process killed at a chosen moment is caught
  // in the part of the match that moment belongs to.
  if (stepped_++ == 0) paceStart_ = std::chrono::steady_clock::now();
  // Deadlines count from paceStart_, not from the previous frame, so a slow frame is made up by
  // the next ones: sleep_until returns at once for a time already past. At 60 fps and pace 2,
  // frame 120 is due 120 / 60 / 2 = 1 s after the start.
  auto due = paceStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(double(stepped_) * dt_ / options_.pace));
  std::this_thread::sleep_until(due);
}

// At 60 fps, 0.11 s is 6.6 frames, so 7 run; 0 s runs none. A quit request ends the loop early.
void Runner::RunFor(double seconds) {
  // Enough whole frames to cover the time (a little slack against rounding).
  long long frames = (long long)std::ceil(seconds / double(dt_) - 1e-6);
  for (long long i = 0; i < frames && !engine_.quitRequested; ++i) Step();
}

// Scripts count y down from the top while Input counts it up from the bottom: with a height of
// 720, a script's y of 20 becomes 700.
Vec2 Runner::ToScreen(double x, double y) const { return {float(x), float(Screen::height - y)}; }

// Counts the failure whatever the options say, so the exit code reports it even when the script
// goes on.
Runner::Next Runner::Fail(const Command& c, const std::string& what) {
  err_ << "expect failed: line " << c.line << ": " << what << std::endl;
  ++failures_;
  return options_.failFast ? Next::Stop : Next::Go;
}

// A load shows only as a change in loadCount, so the count is read before the request is made.
// Reading it afterwards could take a finished load for one still pending.
bool Runner::LoadScene(int index) {
  long long before = engine_.scenes.loadCount();
  if (!engine_.scenes.LoadScene(index)) return false;
  for (int i = 0; i < kSceneLoadFrames && engine_.scenes.loadCount() == before && !engine_.quitRequested; ++i)
    Step();
  if (engine_.scenes.loadCount() == before) return false;
  // The scene is built at the end of a frame; its components start in the next one.
  if (!engine_.quitRequested) Step();
  return true;
}

// A script error outranks failures counted before it. A quit is no failure by itself: the code
// then depends on the expectations that failed up to that line.
int Runner::Run(const Script& script) {
  for (const Command& c : script.commands) {
    Next next = Exec(c);
    if (next == Next::ScriptError) return kExitScriptError;
    if (next == Next::Stop) break;
    if (engine_.quitRequested) {
      log::Info("the game quit at line {}; the rest of the script is skipped", c.line);
      break;
    }
  }
  return failures_ > 0 ? kExitFailed : kExitOk;
}

// Names and arguments were checked by ParseLine, so the branches use them without checking again.
// The chain has no final else: a command added to ParseLine but not here would pass and do
// nothing.
Runner::Next Runner::Exec(const Command& c) {
  Input& input = engine_.GetModule<Input>();
  VirtualControls& controls = engine_.GetModule<VirtualControls>();
  const std::string& n = c.name;

  if (n == "scene") {
    int index = ResolveScene(engine_.scenes, c.target);
    if (index < 0 || !LoadScene(index)) return Fail(c, "scene " + c.target + " did not load");
  } else if (n == "frames") {
    for (long long i = 0; i < c.count && !engine_.quitRequested; ++i) Step();
  } else if (n == "wait") {
    RunFor(c.numbers[0]);
  } else if (n == "until") {
    const Condition& cond = c.condition;
    const StateQuery query(cond.pointer);
    double waited = 0;
    // The condition is tested before the first frame, so one that already holds costs no time and
    // a limit of 0 still gets one test. The 1e-9 absorbs rounding in the summed frame times.
    while (!Holds(BuildState(query), cond, query)) {
      if (waited + 1e-9 >= c.limit || engine_.quitRequested) {
        std::string got;
        // Evaluated once more only to fill `got` for the message; the loop itself doesn't need the
        // text.
        Holds(BuildState(query), cond, query, &got);
        return Fail(c, "until " + cond.pointer + " " + cond.opText + " " + cond.valueText + " within " +
                           fmt::format("{:g}", c.limit) + " s (got " + got + ")");
      }
      Step();
      waited += dt_;
    }
  } else if (n == "expect") {
    const Condition& cond = c.condition;
    std::string got;
    if (!Holds(BuildState(cond.pointer), cond, &got))
      return Fail(c, cond.pointer + " " + cond.opText + " " + cond.valueText + " (got " + got + ")");
  } else if (n == "click") {
    ui::WidgetHit hit = ui::QueryWidget(c.target);
    if (!hit.found || !hit.visible || !hit.interactable)
      return Fail(c, "click " + c.target + " (" + (hit.reason.empty() ? "cannot be clicked" : hit.reason) + ")");
    // The centre goes in as it is, without ToScreen, which is only for coordinates written in a
    // script. Press and release each get a frame, since setting both before one Step would leave
    // just the release to be seen.
    input.SetMousePosition(hit.centre);
    input.SetMouseButton(0, true);
    Step();
    input.SetMouseButton(0, false);
    Step();
  } else if (n == "tap") {
    Vec2 p = ToScreen(c.numbers[0], c.numbers[1]);
    input.SetTouch(kFinger, TouchPhase::Began, p);
    Step();
    input.SetTouch(kFinger, TouchPhase::Ended, p);
    Step();
  } else if (n == "touch") {
    TouchPhase phase = c.mode == "down" ? TouchPhase::Began : c.mode == "move" ? TouchPhase::Moved : TouchPhase::Ended;
    input.SetTouch(kFinger, phase, ToScreen(c.numbers[0], c.numbers[1]));
    Step();
  } else if (n == "swipe") {
    Vec2 a = ToScreen(c.numbers[0], c.numbers[1]), b = ToScreen(c.numbers[2], c.numbers[3]);
    // At least one move is sent, even for 0 seconds. At 60 fps, 0.5 s gives 30 moves, the 15th
    // halfway between a and b and the last on b; with the frames for touch down and up the swipe
    // takes 32.
    long long frames = std::max(1LL, (long long)std::ceil(c.numbers[4] / double(dt_) - 1e-6));
    input.SetTouch(kFinger, TouchPhase::Began, a);
    Step();
    for (long long i = 1; i <= frames && !engine_.quitRequested; ++i) {
      input.SetTouch(kFinger, TouchPhase::Moved, a + (b - a) * (float(i) / float(frames)));
      Step();
    }
    // Sent even when a quit ended the moves early, so the finger isn't left down.
    input.SetTouch(kFinger, TouchPhase::Ended, b);
    Step();
  } else if (n == "axis") {
    // Runs no frame, so several axis lines in a row take effect together in the next frame.
    controls.SetAxis(ControlSource::Script, c.target, float(c.numbers[0]));
  } else if (n == "button") {
    controls.SetButton(ControlSource::Script, c.target, true);
    Step();
    // No frame follows the release; the next command that runs one is the first to show it. The
    // same goes for hold, key and keyhold.
    controls.SetButton(ControlSource::Script, c.target, false);
  } else if (n == "hold") {
    controls.SetButton(ControlSource::Script, c.target, true);
    RunFor(c.numbers[0]);
    controls.SetButton(ControlSource::Script, c.target, false);
  } else if (n == "key") {
    input.SetKey(c.target, true);
    Step();
    input.SetKey(c.target, false);
  } else if (n == "keyhold") {
    input.SetKey(c.target, true);
    RunFor(c.numbers[0]);
    input.SetKey(c.target, false);
  } else if (n == "autoplay") {
    Autoplay::Set(c.mode == "on");
  } else if (n == "pref") {
    if (c.mode == "deleteall") {
      PlayerPrefs::DeleteAll();
    } else if (c.mode == "delete") {
      PlayerPrefs::DeleteKey(c.target);
    } else if (c.prefType == "int") {
      // stoi throws on text that doesn't fit an int; ParseLine has already refused such values.
      PlayerPrefs::SetInt(c.target, std::stoi(c.value));
    } else if (c.prefType == "float") {
      float v = 0;
      std::from_chars(c.value.data(), c.value.data() + c.value.size(), v);  // checked when parsed
      PlayerPrefs::SetFloat(c.target, v);
    } else {
      PlayerPrefs::SetString(c.target, c.value);
    }
  } else if (n == "call") {
    // Operations appear as scenes bind them, so this is only known when the line is reached.
    if (!bindings::Has(c.target)) {
      ScriptErrorLine(err_, c.line) << "no operation bound as '" << c.target << "'" << std::endl;
      return Next::ScriptError;
    }
    // The first entry of args is the operation's own name, already in target, so it is skipped.
    bindings::Call(c.target, bindings::Args(c.args.begin() + 1, c.args.end()));
  } else if (n == "screenshot") {
    std::string error;
    std::error_code ec;
    // A bare file name has an empty parent and needs no folder. The error code keeps
    // create_directories from throwing, and the capture below decides whether the command failed.
    fs::path parent = fs::path(c.target).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (!render::CaptureScreenshot(c.target, error)) return Fail(c, "screenshot " + c.target + " (" + error + ")");
  } else if (n == "state") {
    out_ << DumpLine(BuildState()) << std::endl;
  }
  return Next::Go;
}

// ---------------------------------------------------------------------------
// A whole headless run
// ---------------------------------------------------------------------------

int RunHeadless(const RunOptions& options, const InstallFn& install) {
  // SDL does not fall back by itself: name the drivers before anything starts SDL.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  log::SetConsoleLevel(options.verbose ? log::Level::Info : log::Level::Warn);
  // Seeded before the engine and the game's install step, so that random numbers drawn during
  // set-up follow the seed too.
  Random::InitState(options.seed);

  // The script is read and parsed before the data folder is touched, so a typo is reported without
  // locking the folder or opening the preferences.
  std::string text, error;
  if (!ReadScript(options.script, text, error)) {
    ScriptErrorLine(std::cerr, 0) << error << std::endl;
    return kExitScriptError;
  }
  Script script;
  ScriptError bad;
  if (!ParseScript(text, script, bad)) {
    ScriptErrorLine(std::cerr, bad.line) << bad.message << std::endl;
    return kExitScriptError;
  }

  Screen::width = options.width;
  Screen::height = options.height;
  Platform::SetDataPath(options.dataDir);
  // Declared outside the engine's block so that it lives until the function returns, after the
  // preferences are closed.
  DataFolderLock lock;
  if (lock.Acquire(Platform::DataPath()) == DataFolderLock::Result::Busy) {
    std::cerr << "soccer: another copy of the game is using the data folder " << Platform::DataPath() << std::endl;
    return kExitFolderInUse;
  }
  PlayerPrefs::Open(options.dataDir);

  int code = kExitOk;
  {
    auto engine = std::make_unique<Engine>();
    // Both flags are set before the modules are made, so code that runs during set-up can already
    // see them.
    engine->headless = true;
    Application::isHeadless = true;
    InstallModules(*engine);
    GraphicsDevice::Open(true);  // screenshots draw off-screen on demand
    if (install) install(*engine);

    int first = -1;
    // Scene names exist only once install has registered them, so this check can't be part of
    // ParseScript. The capture comes last in the chain, so a refused script starts no recording.
    if (!CheckScenes(script, engine->scenes, bad)) {
      ScriptErrorLine(std::cerr, bad.line) << bad.message << std::endl;
      code = kExitScriptError;
    } else if (!options.firstScene.empty() && (first = ResolveScene(engine->scenes, options.firstScene)) < 0) {
      std::cerr << "soccer: --scene: no scene '" << options.firstScene << "'" << std::endl;
      code = kExitScriptError;
    } else if (!options.audioOut.empty() && !audio::StartCapture(options.audioOut)) {
      std::cerr << "soccer: --audio-out: cannot write '" << options.audioOut << "'" << std::endl;
      code = kExitScriptError;
    }

    if (code == kExitOk) {
      if (options.autoplay) Autoplay::Set(true);
      Runner runner(*engine, options, std::cout, std::cerr);
      // A first scene that doesn't load is logged but not counted as a failure, and the script
      // still runs.
      if (first >= 0 && !runner.LoadScene(first)) log::Error("--scene: scene {} did not load", options.firstScene);
      code = runner.Run(script);
      // Ends the recording while the engine and its audio module still exist.
      if (!options.audioOut.empty()) audio::StopCapture();
    }
    // Components may still write preferences as they go, so the store closes after the engine.
    PlayerPrefs::Save();
    engine.reset();
  }
  PlayerPrefs::Close();
  SDL_Quit();
  return code;
}

}  // namespace eng::automation
