/*
 * Serves the game's requests to the operating system: links, per-user folders, the screen saver
 * and screenshots. What calls must remember sits in one State reached through S(), so a folder set
 * with SetDataPath or a link recorded by a headless OpenURL is seen by later calls. Folder
 * requests work out a path from the override, the environment or the home folder, then go through
 * Ensure, which creates it. Links have to pass IsAllowedUrl before they are recorded or launched.
 * Screenshots are handed to the installed handler, and its failures are logged here.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

extern char** environ;

namespace eng {
namespace {

namespace fs = std::filesystem;

struct State {
  std::vector<std::string> openedUrls;
  std::string dataPathOverride;
  bool keepAwake = false;
  Platform::CaptureHandler capture;
};
// Built on first use, so it is ready even for a call made during static initialisation. Nothing
// locks the members, so calls that change them must not overlap.
State& S() {
  static State s;
  return s;
}

// A window exists when the game runs windowed and SDL's video is up.
bool HasWindow() { return !Application::isHeadless && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// An empty HOME counts as unset and the password database is asked next. The last resort "." makes
// the resulting folders relative to the working directory.
std::string HomeFolder() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// $VAR/<app> when VAR holds an absolute path (relative ones are invalid by the
// XDG rules), else ~/<fallback>/<app>.
fs::path XdgFolder(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  if (v && v[0] == '/') return fs::path(v) / Platform::appFolder;
  return fs::path(HomeFolder()) / fallback / Platform::appFolder;
}

// The link as it can go in a log line: control characters show as '?'.
std::string Printable(const std::string& s) {
  std::string out = s;
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative, count as
  // below 0x20 and turn into '?'.
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
  return out;
}

// Creates missing parents too. A failure is only logged and the path is still returned, so the
// caller notices it when it uses the folder.
std::string Ensure(const fs::path& dir, const char* what) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) log::Warn("platform: cannot create the {} folder {}: {}", what, dir.string(), ec.message());
  return dir.string();
}

}  // namespace

// ---------------------------------------------------------------------------
// Links
// ---------------------------------------------------------------------------

bool Platform::IsAllowedUrl(const std::string& url) {
  // Runs over the whole link first, which is also why OpenURL can log an accepted link without
  // Printable.
  for (unsigned char ch : url)
    if (ch < 0x20 || ch == 0x7f) return false;
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    unsigned char ch = url[i];
    bool ok = std::isalpha(ch) || (i > 0 && (std::isdigit(ch) || ch == '+' || ch == '-' || ch == '.'));
    if (!ok) return false;
    scheme += char(std::tolower(ch));
  }
  std::string rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.compare(0, 2, "//") == 0;
  if (scheme == "mailto") return !rest.empty();
  return false;
}

bool Platform::OpenURL(const std::string& url) {
  if (!IsAllowedUrl(url)) {
    log::Warn("platform: refused to open link '{}' (only http, https and mailto links open)", Printable(url));
    return false;
  }
  // Comes after the check above, so a refused link is not recorded in a headless run either.
  if (Application::isHeadless) {
    S().openedUrls.push_back(url);
    log::Info("platform: link recorded (headless): {}", url);
    return true;
  }
  // The link goes to the launcher as one argument: no shell ever parses it.
  std::string program = urlLauncher;
  // posix_spawnp wants mutable pointers but does not write to the strings; the null entry ends the
  // list.
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not in errno. Success means the launcher was
  // started, not that the link was shown.
  int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    log::Error("platform: cannot start {} to open '{}': {}", program, url, std::strerror(err));
    return false;
  }
  // Reap the launcher when it ends so it leaves no zombie behind.
  std::thread([pid] {
    int status = 0;
    // waitpid blocks until the launcher ends, hence the separate thread; a wait interrupted by a
    // signal is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  log::Info("platform: opening link {}", url);
  return true;
}

const std::vector<std::string>& Platform::openedUrls() { return S().openedUrls; }
void Platform::ClearOpenedUrls() { S().openedUrls.clear(); }

// ---------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------

std::string Platform::DataPath() {
  // The override is used as given, without appFolder added.
  if (!S().dataPathOverride.empty()) return Ensure(S().dataPathOverride, "data");
  return Ensure(XdgFolder("XDG_DATA_HOME", ".local/share"), "data");
}

void Platform::SetDataPath(const std::string& dir) { S().dataPathOverride = dir; }

std::string Platform::TemporaryCachePath() {
  return Ensure(XdgFolder("XDG_CACHE_HOME", ".cache"), "cache");
}

// ---------------------------------------------------------------------------
// Screen
// ---------------------------------------------------------------------------

void Platform::KeepScreenAwake(bool on) {
  // Stored before the window test, so a request made without a window can still be applied when
  // one opens.
  S().keepAwake = on;
  if (!HasWindow()) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool Platform::keepScreenAwake() { return S().keepAwake; }

// 144 dpi gives 1.5, while 24 dpi would give 0.25 and is raised to 0.5.
float Platform::DisplayScale() { return std::max(0.5f, Screen::dpi / 96.0f); }

// ---------------------------------------------------------------------------
// Screen capture
// ---------------------------------------------------------------------------

void Platform::SetCaptureHandler(CaptureHandler handler) { S().capture = std::move(handler); }

bool Platform::CaptureScreenshot(const std::string& path) {
  std::string error;
  return CaptureScreenshot(path, error);
}

bool Platform::CaptureScreenshot(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "no file name given";
  } else if (!S().capture) {
    // Has to be tested before the call below, because calling an empty std::function throws.
    error = "no renderer is running, so there is nothing to capture";
  } else if (S().capture(path, error)) {
    error.clear();
    return true;
  } else if (error.empty()) {
    // The handler's own message is kept; this one fills in when error is still empty.
    error = "the renderer could not capture the frame";
  }
  log::Error("platform: screenshot '{}' failed: {}", path, error);
  return false;
}

}  // namespace eng
