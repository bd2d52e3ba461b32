/*
 * Runs a menu of panels whose choices live in PlayerPrefs. Awake binds the handlers by name, then
 * Start loads the saved choices through defaults() and shows one panel. After that the handlers
 * either swap panels or step an index, save it and redraw its widget. The match buttons write
 * their keys first and load the next scene last. Quick match and tournament share the keys for the
 * player's team and the opponent, so the tournament keeps its own copy of the team and its four
 * drawn opponents, and copies them back into the shared keys.
 */
#include "game/frontend/Menu.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/CallArgs.h"
#include "game/match/Score.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

namespace {
constexpr int kMainMenuScene = 1;
constexpr int kLegacyTeams = 10;  // the older tournament draws from the first ten teams

// Scene objects may be left unset, so this and SetText quietly skip null and the handlers need no
// checks of their own.
void Show(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void SetText(eng::ui::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// With ten teams, a step of +1 from 1 while avoiding 2 gives 3. From 8 while avoiding 9 it reaches
// 10, which is outside, so the result stays 8. The range check must come after the skip, because
// the skip itself can leave the table.
int Menu::Step(int from, int dir, int avoid, int size) {
  int next = from + dir;
  if (next == avoid) next += dir;
  if (next < 0 || next >= size) return from;
  return next;
}

// Each loop redraws while the number equals the player's team or an earlier pick. At most four of
// the ten numbers are taken by the last loop, so a free one always remains and the loops can end.
std::array<int, 4> Menu::DrawLegacyList(int p) {
  auto draw = [] { return eng::Random::Range(0, kLegacyTeams); };
  int a = draw();
  while (a == p) a = draw();
  int b = 0;
  while (b == p || b == a) b = draw();
  int c = 0;
  while (c == p || c == a || c == b) c = draw();
  int d = 0;
  while (d == p || d == a || d == b || d == c) d = draw();
  return {a, b, c, d};
}

// A team needs both a flag and a name, so the shorter table sets the count: 32 flags and 30 names
// give 30. The floor of 1 keeps index 0 in range for the callers even when a table is empty.
int Menu::TeamCount() const { return std::max<int>(1, int(std::min(tex_Flag.size(), text_country.size()))); }

void Menu::ShowTeam(eng::ui::Image* flag, eng::ui::Text* name, int team) const {
  if (flag) flag->SetPicture(CheckedEntry(tex_Flag, team, "team"));
  SetText(name, CheckedEntry(text_country, team, "team"));
}

void Menu::Awake() {
  using eng::bindings::Args;
  using eng::bindings::Bind;
  // Only methods without arguments fit this table. A new button handler of that kind needs a row
  // here, or its "Menu." name will not be bound.
  const std::pair<const char*, void (Menu::*)()> ops[] = {
      {"Quick_Match", &Menu::Quick_Match},
      {"Setting", &Menu::Setting},
      {"S_to_menu", &Menu::S_to_menu},
      {"Q_to_menu", &Menu::Q_to_menu},
      {"q_in", &Menu::q_in},
      {"q_out", &Menu::q_out},
      {"pre_Time", &Menu::pre_Time},
      {"next_Time", &Menu::next_Time},
      {"pre_Type", &Menu::pre_Type},
      {"next_Type", &Menu::next_Type},
      {"pre_Sound", &Menu::pre_Sound},
      {"next_Sound", &Menu::next_Sound},
      {"soundonoff", &Menu::soundonoff},
      {"next_player", &Menu::next_player},
      {"back_player", &Menu::back_player},
      {"next_opponent", &Menu::next_opponent},
      {"back_opponent", &Menu::back_opponent},
      {"next_Tplayer", &Menu::next_Tplayer},
      {"back_Tplayer", &Menu::back_Tplayer},
      {"Btn_PlayQuickMatch", &Menu::Btn_PlayQuickMatch},
      {"Btn_playQMatch", &Menu::Btn_playQMatch},
      {"Btn_PlayTournament", &Menu::Btn_PlayTournament},
      {"T_To_Menu", &Menu::T_To_Menu},
      {"Btn_Playtounament_1", &Menu::Btn_Playtounament_1},
      {"Btn_NewTounament", &Menu::Btn_NewTounament},
      {"Play_Tmatch", &Menu::Play_Tmatch},
      {"Btn_playTMatch", &Menu::Btn_playTMatch},
      {"QuitGame", &Menu::QuitGame},
      {"Showinterstitial_fre", &Menu::Showinterstitial_fre},
  };
  // The method pointer is copied into the lambda, because the table is local and gone by the time
  // a button calls it.
  for (const auto& [name, fn] : ops) Bind(std::string("Menu.") + name, [this, fn = fn] { (this->*fn)(); }, this);
  // Bound apart from the table because it takes the address from the call's first argument.
  Bind("Menu.Openlink", [this](const Args& a) { Openlink(ArgString(a, 0)); }, this);
}

// Settings are loaded before a panel appears, so its texts and flags are already filled. All five
// panels are hidden first, whatever state the scene left them in, and then one is shown.
void Menu::Start() {
  defaults();
  eng::GameObject* panels[] = {m_Menu, m_Quickplay, m_Tounament, m_Tounament2, m_Setting};
  for (eng::GameObject* p : panels) Show(p, false);
  if (startPanel == "Quickplay") {
    Show(m_Quickplay, true);
  } else if (startPanel == "tounament_1") {
    // Whenever a tournament panel is shown it is also remembered, since T_To_Menu hides the
    // remembered one and not both.
    Show(shownTournamentPanel_ = m_Tounament, true);
  } else if (startPanel == "tounament_2") {
    Show(shownTournamentPanel_ = m_Tounament2, true);
  } else if (startPanel == "setting") {
    Show(m_Setting, true);
  } else {
    // The assignment sits in the second branch only, so opening on the plain menu leaves no
    // tournament panel remembered.
    Show(Score::is_menu_play ? m_Menu : (shownTournamentPanel_ = m_Tounament2), true);
  }
}

void Menu::defaults() {
  // A missing player key marks a first run. Teams 0 and 2 differ, which suits the arrows, as they
  // never step one side onto the other's team.
  if (!PlayerPrefs::HasKey(keys::kFlagPlayerNo)) {
    PlayerPrefs::SetInt(keys::kFlagPlayerNo, 0);
    PlayerPrefs::SetInt(keys::kFlagOplayerNo, 2);
    PlayerPrefs::SetInt(keys::kSound, 1);
  }
  PlayerPrefs::SetInt(keys::kSound, 1);
  if (sound_togle) sound_togle->SetIsOn(true, false);
  eng::AudioListener::volume = 1;
  PlayerPrefs::SetInt(keys::kIsMatchStart, 1);
  // Damaged settings fall back to the first entry rather than index past the tables.
  no_times = CheckedIndex(PlayerPrefs::GetInt(keys::kTimes), int(text_time.size()), keys::kTimes);
  SetText(time, text_time[size_t(no_times)]);
  no_mode = CheckedIndex(PlayerPrefs::GetInt(keys::kMode), int(text_type.size()), keys::kMode);
  SetText(Type, text_type[size_t(no_mode)]);
  flag_player_no = CheckedIndex(PlayerPrefs::GetInt(keys::kFlagPlayerNo), TeamCount(), keys::kFlagPlayerNo);
  flag_oplayer_no = CheckedIndex(PlayerPrefs::GetInt(keys::kFlagOplayerNo), TeamCount(), keys::kFlagOplayerNo);
  ShowTeam(flag_player, text_player, flag_player_no);
  ShowTeam(flag_oplayer, text_oplayer, flag_oplayer_no);
  if (Tounament_Status_image && !Tounament_status.empty())
    Tounament_Status_image->SetPicture(
        CheckedEntry(Tounament_status, PlayerPrefs::GetInt(keys::kTounamentStatus), keys::kTounamentStatus));
  // The value 2 is written by Play_Tmatch. The opponent is then taken from the drawn list at the
  // current step, so status 2 selects the entry under GroupT(2). This changes the saved key only;
  // flag_oplayer_no and the quick-match flag keep what was read above.
  if (PlayerPrefs::GetInt(keys::kIsTournament) == 2) {
    int step = CheckedIndex(PlayerPrefs::GetInt(keys::kTounamentStatus), 4, keys::kTounamentStatus);
    PlayerPrefs::SetInt(keys::kFlagOplayerNo, PlayerPrefs::GetInt(keys::GroupT(step)));
  }
  // Must follow the block above, because it reads the opponent back from the key just written.
  ShowTournamentWidgets();
}

// Reads the saved keys rather than flag_player_no and flag_oplayer_no, which belong to the arrows
// and can hold other teams.
void Menu::ShowTournamentWidgets() {
  const int player = PlayerPrefs::GetInt(keys::kFlagTplayerNo);
  const int opponent = PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  ShowTeam(Player_T_image, player_T_text, player);
  ShowTeam(oPlayer_T_image, oplayer_T_text, opponent);
}

void Menu::Quick_Match() {
  PlayerPrefs::SetInt(keys::kIsQuickmatch, 1);
  Show(m_Quickplay, true);
  Show(m_Menu, false);
}
void Menu::Setting() {
  Show(m_Setting, true);
  Show(m_Menu, false);
}
void Menu::S_to_menu() {
  Show(m_Setting, false);
  Show(m_Menu, true);
}
void Menu::Q_to_menu() {
  Show(m_Quickplay, false);
  Show(m_Menu, true);
}
void Menu::q_in() { Show(m_Menu, true); }
void Menu::q_out() { Show(m_Menu, false); }

// The length and difficulty arrows stop at the ends and do not wrap. The index is saved, not the
// label: index 3 stands for "30", and next_Time at index 4 stays on "50".
void Menu::pre_Time() {
  no_times = std::max(0, no_times - 1);
  SetText(time, text_time[size_t(no_times)]);
  PlayerPrefs::SetInt(keys::kTimes, no_times);
}
void Menu::next_Time() {
  no_times = std::min(int(text_time.size()) - 1, no_times + 1);
  SetText(time, text_time[size_t(no_times)]);
  PlayerPrefs::SetInt(keys::kTimes, no_times);
}
void Menu::pre_Type() {
  no_mode = std::max(0, no_mode - 1);
  SetText(Type, text_type[size_t(no_mode)]);
  PlayerPrefs::SetInt(keys::kMode, no_mode);
}
void Menu::next_Type() {
  no_mode = std::min(int(text_type.size()) - 1, no_mode + 1);
  SetText(Type, text_type[size_t(no_mode)]);
  PlayerPrefs::SetInt(keys::kMode, no_mode);
}

void Menu::pre_Sound() {
  PlayerPrefs::SetInt(keys::kSound, 1);
  if (sound_togle) sound_togle->SetIsOn(true, false);
  SetText(sound, "ON");
}
void Menu::next_Sound() {
  PlayerPrefs::SetInt(keys::kSound, 0);
  SetText(sound, "OFF");
}
// A missing toggle counts as off, which saves 0 and mutes the listener.
void Menu::soundonoff() {
  const bool on = sound_togle && sound_togle->isOn();
  PlayerPrefs::SetInt(keys::kSound, on ? 1 : 0);
  eng::AudioListener::volume = on ? 1.0f : 0.0f;
}

// Passes the opponent's team as the one to avoid, while the opponent arrows pass the player's, so
// neither side can step onto the other.
void Menu::next_player() {
  flag_player_no = Step(flag_player_no, +1, flag_oplayer_no, TeamCount());
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, flag_player_no);
  ShowTeam(flag_player, text_player, flag_player_no);
}
void Menu::back_player() {
  flag_player_no = Step(flag_player_no, -1, flag_oplayer_no, TeamCount());
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, flag_player_no);
  ShowTeam(flag_player, text_player, flag_player_no);
}
void Menu::next_opponent() {
  flag_oplayer_no = Step(flag_oplayer_no, +1, flag_player_no, TeamCount());
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, flag_oplayer_no);
  ShowTeam(flag_oplayer, text_oplayer, flag_oplayer_no);
}
void Menu::back_opponent() {
  flag_oplayer_no = Step(flag_oplayer_no, -1, flag_player_no, TeamCount());
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, flag_oplayer_no);
  ShowTeam(flag_oplayer, text_oplayer, flag_oplayer_no);
}
// No team is avoided here, as the opponents are drawn later around this choice. The -1 is
// harmless: stepping back from 0 gives -1, skips on to -2, and is refused as outside, so 0 stays.
// The index and key are the same ones the quick-match arrows use.
void Menu::next_Tplayer() {
  flag_player_no = Step(flag_player_no, +1, -1, TeamCount());
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, flag_player_no);
  ShowTeam(Player_T1_image, player_T1_text, flag_player_no);
}
void Menu::back_Tplayer() {
  flag_player_no = Step(flag_player_no, -1, -1, TeamCount());
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, flag_player_no);
  ShowTeam(Player_T1_image, player_T1_text, flag_player_no);
}

// Only writes the keys; Btn_playQMatch adds the scene load, and relies on them being set before
// it.
void Menu::Btn_PlayQuickMatch() {
  PlayerPrefs::SetInt(keys::kIsMatchStart, 1);
  PlayerPrefs::SetInt(keys::kIsQuickmatch, 1);
  PlayerPrefs::SetString(keys::kIsHalfTime, keys::kHalfTimeFalse);
}
void Menu::Btn_playQMatch() {
  Btn_PlayQuickMatch();
  eng::Engine::Get().scenes.LoadScene(kMainMenuScene);
}

void Menu::Btn_PlayTournament() {
  PlayerPrefs::SetInt(keys::kIsQuickmatch, 0);
  PlayerPrefs::SetInt(keys::kIsMatchStart, 1);
  Show(m_Menu, false);
  // Once a list has been drawn the player returns to it; otherwise the team choice comes first.
  shownTournamentPanel_ = PlayerPrefs::GetInt(keys::kIsTounamentTeamSet) != 0 ? m_Tounament2 : m_Tounament;
  Show(shownTournamentPanel_, true);
}
void Menu::T_To_Menu() {
  Show(shownTournamentPanel_, false);
  Show(m_Menu, true);
}

// Turns the chosen team into a tournament. The team is copied to its own key so later quick-match
// changes cannot alter it. With a draw of {7, 0, 5, 2}, those go to GroupT(0) to GroupT(3), the
// status starts at 0, and team 7 becomes the next opponent, matching GroupT(0).
void Menu::Btn_Playtounament_1() {
  const int p = PlayerPrefs::GetInt(keys::kFlagPlayerNo);
  PlayerPrefs::SetInt(keys::kFlagTplayerNo, p);
  std::array<int, 4> list = DrawLegacyList(p);
  eng::log::Info("  p1={}  p2={}  p3={}  p4={}  {}", list[0], list[1], list[2], list[3], p);
  for (int n = 0; n < 4; ++n) PlayerPrefs::SetInt(keys::GroupT(n), list[size_t(n)]);
  PlayerPrefs::SetInt(keys::kIsTounamentTeamSet, 1);
  PlayerPrefs::SetInt(keys::kTounamentStatus, 0);
  ShowTeam(Player_T_image, player_T_text, p);
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, list[0]);
  ShowTeam(oPlayer_T_image, oplayer_T_text, list[0]);
  Show(m_Tounament, false);
  Show(shownTournamentPanel_ = m_Tounament2, true);
}
// Clearing the flag sends Btn_PlayTournament back to the team choice. The old opponents stay saved
// until Btn_Playtounament_1 overwrites them.
void Menu::Btn_NewTounament() {
  PlayerPrefs::SetInt(keys::kIsTounamentTeamSet, 0);
  PlayerPrefs::SetInt(keys::kTounamentStatus, 0);
  Show(m_Tounament2, false);
  Show(shownTournamentPanel_ = m_Tounament, true);
}

void Menu::Play_Tmatch() {
  PlayerPrefs::SetString(keys::kIsHalfTime, keys::kHalfTimeFalse);
  PlayerPrefs::SetInt(keys::kIsTournament, 2);
  PlayerPrefs::SetInt(keys::kIsMatchStart, 1);
  eng::Engine::Get().scenes.LoadScene(kMainMenuScene);
}
// The arrows may have changed the shared player key since the draw, so the tournament's own team
// is put back before the scene loads.
void Menu::Btn_playTMatch() {
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, PlayerPrefs::GetInt(keys::kFlagTplayerNo));
  Play_Tmatch();
}

void Menu::Openlink(const std::string& url) { eng::Platform::OpenURL(url); }
void Menu::QuitGame() { eng::Application::Quit(); }

void Menu::WriteState(nlohmann::json& out) const {
  // Tests activeInHierarchy, so a panel under an inactive parent reports false, as does an unset
  // one.
  auto on = [](eng::GameObject* go) { return go && go->activeInHierarchy(); };
  out["m_Menu"] = on(m_Menu);
  out["m_Quickplay"] = on(m_Quickplay);
  out["m_Tounament"] = on(m_Tounament);
  out["m_Tounament2"] = on(m_Tounament2);
  out["m_Setting"] = on(m_Setting);
  out["no_times"] = no_times;
  out["no_mode"] = no_mode;
  out["time"] = time ? time->text : "";
  out["flag_player_no"] = flag_player_no;
  out["flag_oplayer_no"] = flag_oplayer_no;
  out["text_player"] = text_player ? text_player->text : "";
  out["text_oplayer"] = text_oplayer ? text_oplayer->text : "";
  out["oplayer_T_text"] = oplayer_T_text ? oplayer_T_text->text : "";
}

}  // namespace game
