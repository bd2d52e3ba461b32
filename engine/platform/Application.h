#pragma once
// Application-level services: quitting, the application pause and resume
// notification (window focus lost or minimised, and back), and the window's
// raw platform events for the layers that read them (input reads keys, mouse,
// touches, text and game controllers from here).
#include <string>

#include "engine/core/Notification.h"

union SDL_Event;

namespace eng {

struct Application {
  // Raised with true when the game loses focus or is minimised, false when it comes back.
  // Also calls OnApplicationPause(paused) on every live component.
  static void RaisePause(bool paused);
  static inline Notification<bool> pauseChanged;
  static inline bool isPaused = false;

  // Every platform event the window polls, before the engine handles it.
  static inline Notification<const SDL_Event&> platformEvent;
  // The window owner passes each polled event here: focus lost, minimised or
  // sent to the background pauses; focus regained, restored or back in front
  // resumes. Other events are ignored.
  static void HandlePlatformEvent(const SDL_Event& e);

  // Asks the run to end after this frame (the preference store is flushed on the way out).
  static void Quit();
  static bool quitRequested();

  static inline bool isHeadless = true;
  static inline std::string version = "0.1.0";
};

}  // namespace eng
