#pragma once
// Menu: the older one-screen-at-a-time menu. Its panels are the menu itself,
// the quick-match screen (both teams, stepped with arrows), the two
// tournament screens (the drawn list of four opponents from the first ten
// teams, and the next match of that list) and the settings (match length,
// difficulty, sound). Its match buttons lead to the main menu (build index 1).
// It shares the team and match keys with the rest of the game and keeps its
// own settings under "times", "mode", "sound" and "is_tournament".
//
// Every handler is bound as "Menu.<name>" for buttons and scripts.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Image;
class Text;
class Toggle;
}  // namespace eng::ui

namespace game {

class Menu : public eng::Component {
 public:
  eng::GameObject *m_Canvas = nullptr, *m_Menu = nullptr, *m_Quickplay = nullptr, *m_Tounament = nullptr,
                  *m_Tounament2 = nullptr, *m_Setting = nullptr;
  eng::ui::Text *time = nullptr, *sound = nullptr, *Type = nullptr;
  eng::ui::Image *flag_player = nullptr, *flag_oplayer = nullptr;
  eng::ui::Text *text_player = nullptr, *text_oplayer = nullptr;
  eng::ui::Text *player_T_text = nullptr, *oplayer_T_text = nullptr, *player_T1_text = nullptr;
  eng::ui::Image *Player_T_image = nullptr, *oPlayer_T_image = nullptr, *Player_T1_image = nullptr;
  std::vector<std::string> Tounament_status;  // one picture per step of the list
  eng::ui::Image* Tounament_Status_image = nullptr;
  eng::ui::Toggle* sound_togle = nullptr;
  std::vector<std::string> tex_Flag;      // flag picture per team index
  std::vector<std::string> text_country;  // name per team index

  std::array<std::string, 5> text_time{"5", "10", "15", "30", "50"};
  std::array<std::string, 3> text_type{"Easy", "MEDIUM", "HARD"};
  int no_times = 0, no_mode = 0;
  int flag_player_no = 0, flag_oplayer_no = 0;
  // The panel a named scene opens on ("" = as the menu decides at start).
  std::string startPanel;

  void Awake() override;
  void Start() override;
  void defaults();

  void Quick_Match();
  void Setting();
  void S_to_menu();
  void Q_to_menu();
  void q_in();
  void q_out();
  void pre_Time();
  void next_Time();
  void pre_Type();
  void next_Type();
  void pre_Sound();
  void next_Sound();
  void soundonoff();
  void next_player();
  void back_player();
  void next_opponent();
  void back_opponent();
  void next_Tplayer();
  void back_Tplayer();
  void Btn_PlayQuickMatch();
  void Btn_playQMatch();
  void Btn_PlayTournament();
  void T_To_Menu();
  void Btn_Playtounament_1();
  void Btn_NewTounament();
  void Play_Tmatch();
  void Btn_playTMatch();
  void Openlink(const std::string& url);
  void QuitGame();
  void Showinterstitial_fre() {}

  // One step from `from` by `dir` through a table of `size` teams, skipping
  // `avoid`: onto it jumps one further when that stays inside, and a step
  // that would leave the table changes nothing.
  static int Step(int from, int dir, int avoid, int size);
  // The legacy draw from the first ten teams: four opponents, never `player`, never a repeat.
  static std::array<int, 4> DrawLegacyList(int player);

  const char* StateName() const override { return "Menu"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void ShowTeam(eng::ui::Image* flag, eng::ui::Text* name, int team) const;
  void ShowTournamentWidgets();
  int TeamCount() const;
  eng::GameObject* shownTournamentPanel_ = nullptr;
};

}  // namespace game
