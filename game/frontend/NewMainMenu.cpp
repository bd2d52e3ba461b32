/*
 * Turns the start screen's buttons into preference writes and scene loads. Awake binds the
 * handlers to named operations; the two match handlers store their mode flags first and then go
 * through Open, which shows the loading window and asks for the scene. The store buttons bypass
 * Open and leave the preferences alone.
 */
#include "game/frontend/NewMainMenu.h"

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void NewMainMenu::Awake() {
  using eng::bindings::Bind;
  Bind("NewMainMenu.QuickMatch", [this] { QuickMatch(); }, this);
  Bind("NewMainMenu.Tornament", [this] { Tornament(); }, this);
  Bind("NewMainMenu.Settings", [this] { Settings(); }, this);
  Bind("NewMainMenu.RateUs", [this] { RateUs(); }, this);
  Bind("NewMainMenu.More", [this] { More(); }, this);
}

void NewMainMenu::Open(const std::string& scene) {
  // The window is optional: with none set, the scene still loads.
  if (loadingWindow) loadingWindow->SetActive(true);
  eng::Engine::Get().scenes.LoadScene(scene);
}

void NewMainMenu::QuickMatch() {
  PlayerPrefs::SetInt(keys::kIsQuickmatch, 1);
  Open("Quickplay");
}

void NewMainMenu::Tornament() {
  // Both flags are written before Open, so they are in place when the next scene starts.
  PlayerPrefs::SetInt(keys::kIsQuickmatch, 0);
  PlayerPrefs::SetInt(keys::kIsMatchStart, 1);
  Open(PlayerPrefs::GetInt(keys::kIsTounamentTeamSet) != 0 ? "tounament_2" : "tounament_1");
}

void NewMainMenu::Settings() { Open("setting"); }
void NewMainMenu::RateUs() { eng::Platform::OpenURL(rateUsLink); }
void NewMainMenu::More() { eng::Platform::OpenURL(moreLink); }

}  // namespace game
