#pragma once
// Operating-system services the game asks for by name: opening a link in the
// user's browser or mail program, the data and cache folders, keeping the
// screen awake, the display scale and capturing the screen.
//
// Links: only http, https and mailto are opened, and the launcher is started
// directly (no shell), so a link can never run a command. Headless runs record
// links instead of opening them (openedUrls()), so automation can check them.
// Screen capture belongs to the renderer: it installs a handler at start-up;
// without one a capture logs an error and fails.
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct Platform {
  // True when `url` has an allowed scheme (http, https, mailto; any letter
  // case), a body after the scheme, and no control characters.
  static bool IsAllowedUrl(const std::string& url);
  // Opens `url` with `urlLauncher` (one argument, no shell). Refused links are
  // logged and return false; headless runs record the link and return true.
  static bool OpenURL(const std::string& url);
  // Links recorded by headless runs, oldest first, exactly as passed.
  static const std::vector<std::string>& openedUrls();
  static void ClearOpenedUrls();
  // The program that opens links, looked up on PATH.
  static inline std::string urlLauncher = "xdg-open";

  // The game's folder name inside the user's data and cache folders.
  static inline std::string appFolder = "soccer";
  // The user's data folder: $XDG_DATA_HOME/<appFolder>, else
  // ~/.local/share/<appFolder>, or the folder set with SetDataPath (command
  // line). Created if missing.
  static std::string DataPath();
  static void SetDataPath(const std::string& dir);  // "" restores the XDG default
  // $XDG_CACHE_HOME/<appFolder>, else ~/.cache/<appFolder>. Created if missing.
  static std::string TemporaryCachePath();

  // Stops the screen saver and display sleep while on. With a window this
  // talks to SDL at once; headless it is only remembered. The window owner
  // applies keepScreenAwake() when it opens the window.
  static void KeepScreenAwake(bool on);
  static bool keepScreenAwake();

  // Pixels per point: Screen::dpi / 96 (the window owner keeps Screen::dpi
  // to the window's display; headless it stays 96). Never below 0.5.
  static float DisplayScale();

  // Writes the current frame to `path` (PNG); false with `error` filled on failure.
  using CaptureHandler = std::function<bool(const std::string& path, std::string& error)>;
  static void SetCaptureHandler(CaptureHandler handler);  // empty removes it
  static bool CaptureScreenshot(const std::string& path);
  static bool CaptureScreenshot(const std::string& path, std::string& error);
};

}  // namespace eng
