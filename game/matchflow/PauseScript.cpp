#include "game/matchflow/PauseScript.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualControls.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/Tutorial.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdCalls.h"
#include "game/match/Score.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"

namespace game {

using eng::PlayerPrefs;

namespace {
void SetText(eng::ui::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

std::string PauseScript::FormatClock(float minutes) {
  // As printf's "%05.2f" writes it, made by the much cheaper to_chars (same
  // rounding), with the zeros put in front by hand; printf for what to_chars
  // cannot write (not a number, infinities).
  const double v = double(minutes);
  char buf[64];
  if (std::isfinite(v)) {
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    if (ec == std::errc()) {
      std::string s(buf, end);
      if (s.size() < 5) s.insert(s[0] == '-' ? 1 : 0, 5 - s.size(), '0');
      return s;
    }
  }
  std::snprintf(buf, sizeof buf, "%05.2f", v);
  return buf;
}

const std::string& PauseScript::Name(int index, const char* key) const { return CheckedEntry(name_flages, index, key); }
const std::string& PauseScript::Flag(int index, const char* key) const { return CheckedEntry(flage, index, key); }

void PauseScript::Awake() {
  // The half only changes with the hand-over, which reloads the scene: read it once here, not every frame.
  firstHalf_ = Launch::IsFirstHalf();
  change_flages();
  const char* ops[] = {"Pause", "Resume", "Restart", "Menu", "Next_half", "Next", "Controls", "CloseControls"};
  for (const char* op : ops) {
    std::string name = op;
    eng::bindings::Bind("PauseScript." + name, [this, name] {
      if (name == "Pause") Pause();
      else if (name == "Resume") Resume();
      else if (name == "Restart") Restart();
      else if (name == "Menu") Menu();
      else if (name == "Next_half") Next_half();
      else if (name == "Controls") Controls();
      else if (name == "CloseControls") CloseControls();
      else Next();
    }, this);
  }
}

void PauseScript::Update() {
  // The clock's text is made again only when the time it shows has moved
  // (it stands still through replays and at half time).
  if (Text_time && (Score::fTime != shownClock_ || Text_time->text != shownClockText_)) {
    shownClock_ = Score::fTime;
    shownClockText_ = FormatClock(shownClock_);
    Text_time->text = shownClockText_;
  }
  if (!pauseWindow) return;
  // The pause control (the on-screen button, P, controller Start) and Q open
  // the window and close it again; Escape or controller B opens it when no
  // button on screen takes them (in the window, Escape is its Resume button).
  if (adcalls::AdOnScreen()) return;  // the keys belong to the ad over the window
  bool toggle = eng::VirtualControls::GetButtonUp("pause") || eng::Input::GetKeyDown("Q");
  if (pauseWindow->activeSelf()) {
    if (toggle) Resume();
    return;
  }
  // While time already stands (a result panel is up) the keys leave it alone.
  if ((toggle || eng::ui::UiSystem::BackPressed()) && eng::Time::timeScale > 0) Pause();
}

void PauseScript::OnApplicationPause(bool paused) {
  if (paused && pauseWindow && !pauseWindow->activeSelf() && eng::Time::timeScale > 0) Pause();
}

void PauseScript::Controls() {
  if (controlsPage) controlsPage->SetActive(true);
}

void PauseScript::CloseControls() {
  if (controlsPage) controlsPage->SetActive(false);
}

void PauseScript::HoldForAds() {
  const bool adUp = adcalls::AdOnScreen();
  if (adUp) {
    if (!heldForAd_ && eng::Time::timeScale > 0) {
      heldForAd_ = true;
      scaleBeforeAd_ = eng::Time::timeScale;
    }
    // Held even when something under the ad asks for time again (a slow motion ending, say).
    if (heldForAd_) eng::Time::timeScale = 0;
    return;
  }
  if (!heldForAd_) return;
  heldForAd_ = false;
  // Play goes on only where nothing else stopped it meanwhile: the pause window, a result panel, a lesson card.
  bool stoppedElsewhere = (pauseWindow && pauseWindow->activeSelf()) || PlayerPrefs::GetInt(keys::kIsGameOver) == 1 ||
                          (tutorial && tutorial->ScreenShown());
  if (!stoppedElsewhere) eng::Time::timeScale = scaleBeforeAd_;
}

void PauseScript::LateUpdate() {
  HoldForAds();
  bool first = firstHalf_;
  SetText(score_player, std::to_string(first ? Score::Goal_player : Score::Goal_oplayer));
  SetText(score_oplayer, std::to_string(first ? Score::Goal_oplayer : Score::Goal_player));
}

void PauseScript::change_flages() {
  const char* pKey = keys::kFlagPlayerNo;
  const char* oKey = keys::kFlagOplayerNo;
  int p = PlayerPrefs::GetInt(pKey), o = PlayerPrefs::GetInt(oKey);
  if (!firstHalf_) {  // the teams change ends for the second half
    std::swap(p, o);
    std::swap(pKey, oKey);
  }
  auto shortName = [&](int i, const char* key) {
    return short_names.empty() ? Name(i, key) : CheckedEntry(short_names, i, key);
  };
  SetText(text_player, shortName(p, pKey));
  SetText(text_oplayer, shortName(o, oKey));
  if (sp_Pflage) sp_Pflage->SetPicture(Flag(p, pKey));
  if (sp_oflage) sp_oflage->SetPicture(Flag(o, oKey));
}

void PauseScript::Pause() {
  int p = PlayerPrefs::GetInt(keys::kFlagPlayerNo), o = PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  SetText(this->p.player_txt, Name(p, keys::kFlagPlayerNo));
  SetText(this->p.oppent_txt, Name(o, keys::kFlagOplayerNo));
  if (this->p.player_flage) this->p.player_flage->SetPicture(Flag(p, keys::kFlagPlayerNo));
  if (this->p.oppoent_flage) this->p.oppoent_flage->SetPicture(Flag(o, keys::kFlagOplayerNo));
  SetText(this->p.PlayerScore, std::to_string(Score::Goal_player));
  SetText(this->p.OPlayerScore, std::to_string(Score::Goal_oplayer));
  if (pauseWindow) pauseWindow->SetActive(true);
  eng::Time::timeScale = 0;
  adcalls::ShowSequence(0);
}

void PauseScript::Resume() {
  eng::Time::timeScale = 1;
  if (adcalls::ShowAdsForTimeCheck()) adcalls::HideRectBanner();
  CloseControls();
  if (pauseWindow) pauseWindow->SetActive(false);
}

void PauseScript::Restart() {
  eng::Time::timeScale = 1;
  if (PlayerPrefs::GetInt(keys::kIsQuickmatch) == 1) {
    Launch::Restart();
    eng::Engine::Get().scenes.LoadScene("CutScene");
    Score::is_menu_play = true;
    if (LoadingScreen) LoadingScreen->SetActive(true);
    return;
  }
  // A tournament or challenge match starts again the way its mode launches it: a new match against the same side.
  Launch::Restart();
  Score::is_menu_play = true;
  LoadThroughLoader(2);
}

void PauseScript::Menu() {
  eng::Time::timeScale = 1;
  Launch::BackToMenu();
  Score::is_menu_play = true;
  LoadThroughLoader(1);
}

// Shows the loading screen and has its loader bring up the scene (straight away when it has none).
void PauseScript::LoadThroughLoader(int buildIndex) { LoadingManager::LoadThrough(LoadingScreen, buildIndex); }

void PauseScript::Next_half() {
  change_flages();
  eng::Time::timeScale = 1;
  adcalls::HideRectBanner();
  Launch::SecondHalf();
  eng::Engine::Get().scenes.LoadScene("GamePlay");
  if (LoadingScreen) LoadingScreen->SetActive(true);
}

void PauseScript::Next() {
  eng::Time::timeScale = 1;
  Launch::BackToMenu();
  Score::is_menu_play = false;
  eng::Engine::Get().scenes.LoadScene("mainmenu");
}

void PauseScript::WriteState(nlohmann::json& out) const {
  out["Text_time"] = Text_time ? Text_time->text : "";
  out["score_player"] = score_player ? score_player->text : "";
  out["score_oplayer"] = score_oplayer ? score_oplayer->text : "";
  out["text_player"] = text_player ? text_player->text : "";
  out["text_oplayer"] = text_oplayer ? text_oplayer->text : "";
  out["paused"] = pauseWindow && pauseWindow->activeSelf();
  out["controlsShown"] = controlsPage && controlsPage->activeInHierarchy();
  out["heldForAd"] = heldForAd_;
}

}  // namespace game
