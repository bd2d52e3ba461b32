/*
 * Turns SDL window and app events into one pause state, and passes each change first to the
 * pauseChanged listeners and then to the live components. Quitting only sets a flag on the engine.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void Application::RaisePause(bool paused) {
  // Minimising a window can also take its focus; the second event finds the state already set and
  // notifies nobody twice.
  if (paused == isPaused) return;
  isPaused = paused;
  log::Info("application {}", paused ? "paused" : "resumed");
  pauseChanged.Raise(paused);
  if (!Engine::Exists()) return;
  auto comps = Engine::Get().AllComponents();
  // Tested just before each call, since an earlier handler may have destroyed or disabled this
  // component.
  for (Component* c : comps)
    if (!c->destroyed() && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Application::HandlePlatformEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: RaisePause(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: RaisePause(false); break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: RaisePause(true); break;  // phones
    case SDL_APP_DIDENTERFOREGROUND: RaisePause(false); break;
    default: break;
  }
}

void Application::Quit() {
  if (Engine::Exists()) Engine::Get().quitRequested = true;
}

bool Application::quitRequested() { return Engine::Exists() && Engine::Get().quitRequested; }

}  // namespace eng
