// Links, folders, screen capture and the application pause notification.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Makes an empty folder for one test. The process id in the name keeps test binaries running at
// the same time apart, and clearing first drops whatever an earlier run with the same id left. A
// second call with the same name in one process therefore wipes the first folder. The caller
// removes it at the end.
fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("soccer-platform-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Reads in binary mode so the bytes compare exactly. A file that can't be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Platform and Application keep their state in statics that outlive a test, so the fixture starts
// each one headless with no recorded links. TearDown undoes the two settings that the windowed
// tests change.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::isHeadless = true;
    Platform::ClearOpenedUrls();
  }
  void TearDown() override {
    Application::isHeadless = true;
    Platform::urlLauncher = "xdg-open";
  }
};

TEST_F(PlatformTest, OnlyWebAndMailLinksAreOpened) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme matches in any letter case, and a scheme with nothing after it is refused.
  const Case cases[] = {
      {"https://example.org/page?q=1", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:someone@example.org?subject=hi", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org/file", false},
      {"data:text/html,<b>x</b>", false},
      {"example.org", false},
      {"", false},
      {"https:", false},
      {"mailto:", false},
      {" https://example.org", false},     // leading blank: not a scheme
      {"-https://example.org", false},     // could read as a launcher option
      {"https://example.org/\nrm -rf", false},  // control characters never belong in a link
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Platform::IsAllowedUrl(c.url), c.allowed);
    // OpenURL has to agree with IsAllowedUrl on every row. Its accepted calls also fill the record
    // compared after the loop.
    EXPECT_EQ(Platform::OpenURL(c.url), c.allowed);
  }
  // Headless runs record exactly the allowed ones, in order.
  std::vector<std::string> expected;
  for (const Case& c : cases)
    if (c.allowed) expected.push_back(c.url);
  // Four links are left, spelled as given: the upper-case one isn't normalised.
  EXPECT_EQ(Platform::openedUrls(), expected);
}

TEST_F(PlatformTest, RefusedLinkIsLoggedWithItsText) {
  // Emptied first, so a match below can't come from an earlier test's log line.
  log::ClearRecent();
  EXPECT_FALSE(Platform::OpenURL("javascript:void(0)"));
  EXPECT_TRUE(log::Contains("javascript:void(0)"));
  EXPECT_TRUE(Platform::openedUrls().empty());
}

TEST_F(PlatformTest, LinkWithShellCharactersIsRecordedVerbatimHeadless) {
  // Blanks, quotes and shell operators are printable, so they pass the filter that refuses a
  // newline.
  const std::string url = "https://example.org/a b?x=$(touch pwned)&y=`id`;z='q' \"w\" | cat > out";
  EXPECT_TRUE(Platform::OpenURL(url));
  ASSERT_EQ(Platform::openedUrls().size(), 1u);
  EXPECT_EQ(Platform::openedUrls()[0], url);
}

// Windowed, the launcher gets the link as its single argument and no shell
// ever sees it: a stand-in launcher writes down what it received.
TEST_F(PlatformTest, LauncherReceivesTheLinkAsOneArgumentWithoutAShell) {
  fs::path dir = TempDir("launcher");
  fs::path script = dir / "fake-open";
  fs::path out = dir / "received";
  {
    // The inner block closes the script before it is launched: Linux refuses to execute a file
    // that is still open for writing, and buffered text might not be on disk yet.
    std::ofstream s(script);
    // The script writes its argument count, then the first argument without a trailing newline. It
    // writes to a temporary name and renames it, so the polling loop below can't find a
    // half-written file.
    s << "#!/bin/sh\n"
      << "cd '" << dir.string() << "'\n"
      << "{ printf '%s\\n' \"$#\"; printf '%s' \"$1\"; } > received.tmp\n"
      << "mv received.tmp received\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  Application::isHeadless = false;
  Platform::urlLauncher = script.string();
  const std::string url = "https://example.org/a b?x=$(touch pwned)&y=`touch pwned2`;touch pwned3";
  ASSERT_TRUE(Platform::OpenURL(url));
  // The launcher runs as its own process and may finish after OpenURL returns, so this waits up to
  // 500 × 10 ms = 5 s and stops as soon as the file appears.
  for (int i = 0; i < 500 && !fs::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(out));
  EXPECT_EQ(ReadFile(out), "1\n" + url);
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned2"));
  EXPECT_FALSE(fs::exists(dir / "pwned3"));
  EXPECT_TRUE(Platform::openedUrls().empty());  // opened, not recorded
  fs::remove_all(dir);
}

TEST_F(PlatformTest, MissingLauncherFailsWithALogLine) {
  Application::isHeadless = false;
  Platform::urlLauncher = "no-such-launcher-for-soccer";
  log::ClearRecent();
  EXPECT_FALSE(Platform::OpenURL("https://example.org"));
  EXPECT_TRUE(log::Contains("no-such-launcher-for-soccer"));
}

TEST_F(PlatformTest, FoldersFollowXdgAndAreCreated) {
  fs::path root = TempDir("xdg");
  // Copied into strings because setenv may invalidate the pointer that getenv returned.
  std::string oldData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string oldCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  // TempDir made just the root, so the folders checked below exist because asking for the path
  // creates them.
  EXPECT_EQ(Platform::DataPath(), (root / "data" / "soccer").string());
  EXPECT_EQ(Platform::TemporaryCachePath(), (root / "cache" / "soccer").string());
  EXPECT_TRUE(fs::is_directory(root / "data" / "soccer"));
  EXPECT_TRUE(fs::is_directory(root / "cache" / "soccer"));

  // Unset or relative XDG variables fall back to the home folder.
  unsetenv("XDG_DATA_HOME");
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  setenv("HOME", (root / "home").c_str(), 1);
  EXPECT_EQ(Platform::DataPath(), (root / "home" / ".local/share/soccer").string());
  EXPECT_EQ(Platform::TemporaryCachePath(), (root / "home" / ".cache/soccer").string());

  // The command line's folder wins over XDG.
  Platform::SetDataPath((root / "cli").string());
  // This folder is used as given, with no "soccer" appended.
  EXPECT_EQ(Platform::DataPath(), (root / "cli").string());
  EXPECT_TRUE(fs::is_directory(root / "cli"));
  // An empty path drops the override, which would otherwise send later tests to a folder removed
  // below.
  Platform::SetDataPath("");

  // An empty saved value removes the variable instead of setting it to empty text.
  auto restore = [](const char* var, const std::string& v) {
    v.empty() ? unsetenv(var) : setenv(var, v.c_str(), 1);
  };
  restore("XDG_DATA_HOME", oldData);
  restore("XDG_CACHE_HOME", oldCache);
  restore("HOME", oldHome);
  fs::remove_all(root);
}

TEST_F(PlatformTest, ScreenAwakeIsRememberedHeadless) {
  Platform::KeepScreenAwake(true);
  EXPECT_TRUE(Platform::keepScreenAwake());
  Platform::KeepScreenAwake(false);
  EXPECT_FALSE(Platform::keepScreenAwake());
  // The scale is dpi over 96: 192 / 96 = 2. Setting 96 afterwards also puts the static back to a
  // scale of 1 for later tests.
  Screen::dpi = 192;  // what a window on a dense display reports
  EXPECT_EQ(Platform::DisplayScale(), 2.0f);
  Screen::dpi = 96;
  EXPECT_EQ(Platform::DisplayScale(), 1.0f);
}

TEST_F(PlatformTest, CaptureWithoutARendererFailsClearly) {
  // An empty handler stands for having no renderer.
  Platform::SetCaptureHandler({});
  log::ClearRecent();
  std::string error;
  EXPECT_FALSE(Platform::CaptureScreenshot("/tmp/shot.png", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(log::Contains("/tmp/shot.png"));

  std::string seen;
  // The handler holds a reference to a local, so it must be replaced before this test returns.
  Platform::SetCaptureHandler([&](const std::string& path, std::string&) {
    seen = path;
    return true;
  });
  EXPECT_TRUE(Platform::CaptureScreenshot("/tmp/shot.png"));
  EXPECT_EQ(seen, "/tmp/shot.png");

  // The handler's own error text has to reach both the caller and the log.
  Platform::SetCaptureHandler([](const std::string&, std::string& err) {
    err = "disk full";
    return false;
  });
  log::ClearRecent();
  EXPECT_FALSE(Platform::CaptureScreenshot("/tmp/shot.png", error));
  EXPECT_EQ(error, "disk full");
  EXPECT_TRUE(log::Contains("disk full"));
  Platform::SetCaptureHandler({});
}

// ---------------------------------------------------------------------------
// Application pause and resume
// ---------------------------------------------------------------------------

struct PauseProbe : Component {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(ApplicationPause, ReachesComponentsOncePerChange) {
  Engine engine;
  // The flag is static and RaisePause reacts to changes, so a leftover true would swallow the
  // first pause.
  Application::isPaused = false;
  auto* probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
  auto* off = GameObject::Create("off")->AddComponent<PauseProbe>();
  off->SetEnabled(false);
  std::vector<bool> notified;
  int id = Application::pauseChanged.Subscribe([&](bool p) { notified.push_back(p); });

  Application::RaisePause(true);
  Application::RaisePause(true);  // still paused: no news
  EXPECT_TRUE(Application::isPaused);
  Application::RaisePause(false);
  Application::RaisePause(false);
  Application::RaisePause(true);

  // Five calls make three changes: the second true and the second false repeat the current state.
  const std::vector<bool> expected{true, false, true};
  EXPECT_EQ(probe->calls, expected);
  EXPECT_EQ(notified, expected);
  EXPECT_TRUE(off->calls.empty());  // a disabled component hears nothing

  // The subscriber refers to a local vector and pauseChanged outlives the test, so it is removed
  // before the last RaisePause, which leaves the application unpaused for later tests.
  Application::pauseChanged.Unsubscribe(id);
  Application::RaisePause(false);
}

TEST(ApplicationPause, WindowEventsPauseAndResume) {
  Engine engine;
  Application::isPaused = false;
  auto* probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
  // Window events share one type and carry their kind in window.event; the application events
  // built below are told apart by type alone.
  auto window = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  };
  auto app = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  const SDL_Event events[] = {
      window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),  // one pause
      window(SDL_WINDOWEVENT_MOVED),                                          // no news
      window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED), // one resume
      app(SDL_APP_WILLENTERBACKGROUND), app(SDL_APP_DIDENTERFOREGROUND),
  };
  for (const SDL_Event& e : events) Application::HandlePlatformEvent(e);
  // Seven events give four calls: the focus and minimise pair pauses once, the move adds nothing,
  // the restore and focus pair resumes once, and the background and foreground events add one call
  // each.
  EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(Application::isPaused);
}

}  // namespace
