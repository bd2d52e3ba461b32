/*
 * Shows lesson cards one at a time and stops the clock under each. Start takes the one-shot
 * `armed` flag and, if the saved flag is still 1, leads to ActivateScreen, at once or after a
 * delay. Close restarts the clock, hides the cards and schedules ActivateScreen for the next one.
 * The saved flag is read again at every activation, so clearing it also stops a card that is
 * already scheduled.
 */
#include "game/loading/Tutorial.h"

#include <nlohmann/json.hpp>

#include "engine/core/Bindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/frontend/CallArgs.h"
#include "game/state/GameValues.h"

namespace game {

void Tutorial::Awake() {
  eng::bindings::Bind("Tutorial.ActivateScreen", [this] { ActivateScreen(); }, this);
  eng::bindings::Bind("Tutorial.Close", [this] { Close(); }, this);
  eng::bindings::Bind("Tutorial.Skipp", [this](const eng::bindings::Args& a) { Skipp(ArgBool(a, 0)); }, this);
  BindMethod("ActivateScreen", [this] { ActivateScreen(); });
}

bool Tutorial::Pending() const {
  return (MatchTutorial && GameValues::MatchTutorial == 1) || (PaneltyTutorial && GameValues::PaneltyTutorial == 1);
}

// Asks for activity in the hierarchy, so a card that is itself active under a hidden panel does
// not count as shown.
bool Tutorial::ScreenShown() const {
  for (eng::GameObject* s : TutorialScreens)
    if (s && s->activeInHierarchy()) return true;
  return false;
}

void Tutorial::SetFlag(int value) {
  if (MatchTutorial) GameValues::MatchTutorial = value;
  if (PaneltyTutorial) GameValues::PaneltyTutorial = value;
}

void Tutorial::Start() {
  // The flag is static and outlives the scene, so it is cleared even when nothing is pending;
  // otherwise a later scene would inherit it.
  armedHere_ = armed;
  armed = false;
  if (!armedHere_ || !Pending()) return;
  // The match's first lesson comes up with the first frame, before the clock has run; the
  // shoot-out lets its scene settle for half a second first.
  if (MatchTutorial) ActivateScreen();
  else Invoke("ActivateScreen", 0.5f);
}

void Tutorial::ActivateScreen() {
  if (!Pending() || TutorialScreens.empty()) return;
  if (currentScreen < 0 || currentScreen >= int(TutorialScreens.size())) currentScreen = 0;
  for (eng::GameObject* s : TutorialScreens)
    if (s) s->SetActive(false);
  eng::GameObject* screen = TutorialScreens[size_t(currentScreen)];
  if (!screen) return;
  // The cards' shared parent goes on first, because Close turns it off and a card under an
  // inactive parent stays invisible.
  if (eng::Transform* panel = screen->transform.parent()) panel->gameObject->SetActive(true);
  screen->SetActive(true);
  shownAny = true;
  eng::Time::timeScale = 0;
}

void Tutorial::Close() {
  eng::Time::timeScale = 1;
  // With three cards, closing card 0 moves to 1 and schedules it; closing card 2 schedules
  // nothing, since 3 < 3 fails. Both cases go on to hide the cards and their panel.
  if (currentScreen + 1 < int(TutorialScreens.size())) {
    ++currentScreen;
    Invoke("ActivateScreen", 1);
  }
  for (eng::GameObject* s : TutorialScreens)
    if (s) s->SetActive(false);
  if (!TutorialScreens.empty() && TutorialScreens[0])
    if (eng::Transform* panel = TutorialScreens[0]->transform.parent()) panel->gameObject->SetActive(false);
}

void Tutorial::Skipp(bool value) {
  eng::log::Info("Tutorial: skip {}", value);
  SetFlag(value ? 1 : 0);
  GameValues::Save();
}

void Tutorial::OnDisable() {
  if (!shownAny) return;
  SetFlag(0);
  GameValues::Save();
  eng::log::Info("Tutorial: disabled");
}

void Tutorial::WriteState(nlohmann::json& out) const {
  int visible = -1;
  for (size_t i = 0; i < TutorialScreens.size(); ++i)
    if (TutorialScreens[i] && TutorialScreens[i]->activeInHierarchy()) visible = int(i);
  out["visibleScreen"] = visible;
  out["currentScreen"] = currentScreen;
  out["screens"] = TutorialScreens.size();
  out["armed"] = armedHere_;
  out["kind"] = MatchTutorial ? "match" : PaneltyTutorial ? "penalty" : "";
}

}  // namespace game
