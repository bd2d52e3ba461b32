#include "engine/platform/Application.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void Application::RaisePause(bool paused) {
  if (paused == isPaused) return;
  isPaused = paused;
  log::Info("application {}", paused ? "paused" : "resumed");
  pauseChanged.Raise(paused);
  if (!Engine::Exists()) return;
  auto comps = Engine::Get().AllComponents();
  for (Component* c : comps)
    if (!c->destroyed() && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Application::Quit() {
  if (Engine::Exists()) Engine::Get().quitRequested = true;
}

bool Application::quitRequested() { return Engine::Exists() && Engine::Get().quitRequested; }

}  // namespace eng
