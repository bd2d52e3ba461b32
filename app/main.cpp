// The game's entry point. The same executable runs in a window or headless:
//
//   soccer [--scene S] [--autoplay] [--data-dir DIR] [--seed N] [--fps N] [--size WxH] [--audio-out F.wav] [--verbose]
//          [--benchmark-frames N]
//   soccer --headless --script FILE|- [--data-dir DIR] [--seed N] [--fps N] [--pace X] [--fail-fast]
//          [--size WxH] [--audio-out F.wav] [--autoplay] [--scene S] [--verbose]
//
// Headless runs play an automation script (engine/automation/Runner.h lists
// the commands and exit codes). Windowed runs open the game window, load the
// first scene and run real-time frames, held to a steady rate (--fps, 60 by
// default), until the player quits; without a display they refuse with exit
// code 2. F3 in the window shows the recent frame times; --benchmark-frames N
// plays N frames, prints their percentiles and quits. Either way the
// preference store is flushed on the way out.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "engine/audio/AudioCapture.h"
#include "engine/automation/Autoplay.h"
#include "engine/automation/CrashGuard.h"
#include "engine/automation/ModuleInstaller.h"
#include "engine/automation/Runner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "game/GameMain.h"

#ifndef SOCCER_VERSION
#define SOCCER_VERSION "0.0.0"
#endif

namespace {

using eng::automation::RunOptions;

// Milliseconds since this process began (the kernel's start time, to its 10 ms
// tick), so a start-up figure includes loading the libraries and, run through
// ./play, the dependency check and build check before it. -1 if unknown.
double MsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');  // the program name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // After the name: state is field 3, the start time field 22.
  for (int i = 3; i < 22 && fields >> field; ++i) {}
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  double nowMs = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
  return nowMs - double(startTicks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

// Logs how long each scene's first frames took: the frame that built the scene
// and the first frame that drew it; the first scene also says how long after
// the process started its first frame was on screen.
class FirstFrameLog {
 public:
  explicit FirstFrameLog(const eng::SceneManager& scenes) : scenes_(scenes), loads_(scenes.loadCount()) {}
  void AfterFrame(double ms) {
    if (building_ >= 0) {
      double sinceStart = first_ ? MsSinceProcessStart() : -1;
      if (first_ && sinceStart >= 0)
        eng::log::Info("scene {}: first frame {:.1f} ms, after building it {:.1f} ms; on screen {:.0f} ms after the "
                       "process started", scenes_.active().name, ms, building_, sinceStart);
      else
        eng::log::Info("scene {}: first frame {:.1f} ms, after building it {:.1f} ms", scenes_.active().name, ms,
                       building_);
      first_ = false;
      building_ = -1;
    }
    if (scenes_.loadCount() != loads_) {
      loads_ = scenes_.loadCount();
      building_ = ms;
    }
  }

 private:
  const eng::SceneManager& scenes_;
  long long loads_;
  double building_ = -1;  // the time of the frame that built the scene, until its first drawn frame
  bool first_ = true;
};

// A window: real-time frames until the player closes it or the game quits.
int RunWindowed(const RunOptions& o, bool seeded, long long benchmarkFrames) {
  using namespace eng;
  log::SetConsoleLevel(o.verbose ? log::Level::Debug : log::Level::Info);
  Random::InitState(seeded ? o.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  Platform::SetDataPath(o.dataDir);
  DataFolderLock lock;
  if (lock.Acquire(Platform::DataPath()) == DataFolderLock::Result::Busy) {
    std::fprintf(stderr, "soccer: another copy of the game is using the data folder %s\n",
                 Platform::DataPath().c_str());
    return automation::kExitFolderInUse;
  }
  PlayerPrefs::Open(o.dataDir);

  int code = 0;
  {
    auto engine = std::make_unique<Engine>();
    engine->headless = false;
    Application::isHeadless = false;
    InstallModules(*engine);
    game::Install(*engine);
    // A bad first scene is refused before any window opens.
    int first = o.firstScene.empty() ? game::FirstScene() : automation::ResolveScene(engine->scenes, o.firstScene);
    if (first < 0) {
      std::fprintf(stderr, "soccer: --scene: no scene '%s'\n", o.firstScene.c_str());
      code = automation::kExitScriptError;
    } else if (!GraphicsDevice::Open(false)) {
      std::fprintf(stderr, "soccer: the game window could not be opened (no display?); "
                           "automation runs use --headless --script FILE\n");
      code = automation::kExitNoDisplay;
    } else {
      if (!o.audioOut.empty() && !audio::StartCapture(o.audioOut))
        log::Error("--audio-out: cannot write '{}'", o.audioOut);
      if (o.autoplay) {
        Autoplay::demo = true;
        Autoplay::Set(true);
      }
      engine->scenes.LoadScene(first);
      FramePacer pacer(o.fps);
      Time::targetFrameRate = pacer.target();
      auto last = std::chrono::steady_clock::now(), began = last;
      long long frames = 0;
      FrameTimes& times = FrameTimes::Window();
      FrameTimes benchmark(size_t(std::max(0LL, benchmarkFrames)));
      FirstFrameLog firstFrames(engine->scenes);
      while (!engine->quitRequested) {
        ++frames;
        auto now = std::chrono::steady_clock::now();
        // Real time, but a stall (a dragged window, a debugger) does not become one huge step.
        float dt = std::min(1.0f, std::chrono::duration<float>(now - last).count());
        last = now;
        engine->Frame(dt);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count();
        times.Record(ms);
        firstFrames.AfterFrame(ms);
        if (benchmarkFrames > 0) {
          benchmark.Record(ms);
          if (frames >= benchmarkFrames) {
            std::printf("frame times: %s\n", benchmark.Summary().c_str());
            if (auto* renderer = engine->FindModule<Renderer>())
              std::printf("last frame: %d draw calls, %lld triangles\n", renderer->stats().drawCalls,
                          renderer->stats().triangles);
            std::fflush(stdout);
            break;
          }
        }
        // A steady rate whether or not the display paces the swap; slower while out of sight.
        pacer.background = Application::isPaused;
        pacer.Wait();
      }
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      log::Info("window: {} frames in {:.1f} s ({:.1f} a second)", frames, seconds, frames / std::max(seconds, 1e-3));
      if (!o.audioOut.empty()) audio::StopCapture();
    }
    PlayerPrefs::Save();
    engine.reset();
  }
  PlayerPrefs::Close();
  SDL_Quit();
  return code;
}

int Main(int argc, char** argv) {
  CLI::App app{"A 3D football game. Without --headless it opens the game window.", "soccer"};
  app.set_version_flag("--version", std::string("soccer ") + SOCCER_VERSION);

  RunOptions o;
  std::string size, seed;
  bool headless = false;
  auto* headlessFlag = app.add_flag("--headless", headless, "Run without a window or sound device, driven by --script");
  auto* scriptOpt = app.add_option("--script", o.script, "Automation script to play (- reads standard input)");
  app.add_option("--data-dir", o.dataDir, "Folder of the preference store (default: the user's data folder)");
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator, 0..2^64-1 (headless default 0)");
  app.add_option("--pace", o.pace, "Headless: hold frames to this many times real time (default: as fast as possible)")
      ->check(CLI::Range(0.01, 10000.0));
  app.add_option("--fps", o.fps, "Frames per second: the window's steady rate, or the headless game clock's (default 60)")->check(CLI::Range(1, 1000));
  auto* failFast = app.add_flag("--fail-fast", o.failFast, "Stop at the first failed expectation");
  app.add_option("--size", size, "Screen size in pixels, WxH (default 1280x720)");
  app.add_option("--audio-out", o.audioOut, "Write the audio mix to this WAV file");
  app.add_flag("--autoplay", o.autoplay, "Let the autoplay bot play the user's side");
  app.add_option("--scene", o.firstScene, "First scene, by build index or name");
  app.add_flag("-v,--verbose", o.verbose, "Show info log lines as well as warnings and errors");
  long long benchmarkFrames = 0;
  auto* benchOpt = app.add_option("--benchmark-frames", benchmarkFrames,
                                  "Window: play this many frames, print their frame-time percentiles and quit")
                       ->check(CLI::Range(1LL, 10000000LL));
  benchOpt->excludes(headlessFlag);
  headlessFlag->needs(scriptOpt);
  scriptOpt->needs(headlessFlag);
  failFast->needs(scriptOpt);

  try {
    app.parse(argc, argv);
    if (seedOpt->count() > 0) {
      // Whole decimal digits only: a sign, a fraction or a value past 64 bits is refused, not wrapped.
      auto r = std::from_chars(seed.data(), seed.data() + seed.size(), o.seed);
      if (seed.empty() || r.ec != std::errc() || r.ptr != seed.data() + seed.size())
        throw CLI::ValidationError("--seed", "must be a whole number within 0..18446744073709551615, not '" + seed + "'");
    }
    if (!size.empty()) {
      std::smatch m;
      if (!std::regex_match(size, m, std::regex(R"((\d{1,5})x(\d{1,5}))")))
        throw CLI::ValidationError("--size", "must be WxH in pixels, like 1280x720, not '" + size + "'");
      o.width = std::stoi(m[1]);
      o.height = std::stoi(m[2]);
      if (o.width < 16 || o.height < 16 || o.width > 8192 || o.height > 8192)
        throw CLI::ValidationError("--size", "each side must be within 16..8192 pixels");
      eng::Screen::width = o.width;
      eng::Screen::height = o.height;
    }
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
    std::fprintf(stderr, "soccer: %s (see --help)\n", e.what());
    return eng::automation::kExitScriptError;
  }
  eng::Application::version = SOCCER_VERSION;

  if (headless) return eng::automation::RunHeadless(o, [](eng::Engine& e) { game::Install(e); });
  return RunWindowed(o, seedOpt->count() > 0, benchmarkFrames);
}

}  // namespace

int main(int argc, char** argv) {
  eng::automation::InstallCrashHandlers();
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fatal error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "fatal error: unknown exception\n");
  }
  return eng::automation::kExitFatal;
}
