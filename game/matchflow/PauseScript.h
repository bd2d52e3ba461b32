#pragma once
// PauseScript: the match's heads-up scoreboard and clock, the pause window, and
// the buttons that leave or reload the match scene (restart, menu, the
// half-time hand-over, next). Buttons reach it by the operation names
// "PauseScript.<operation>".
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class Tutorial;

struct Pause_window {
  eng::ui::Image* player_flage = nullptr;
  eng::ui::Image* oppoent_flage = nullptr;
  eng::ui::Text* player_txt = nullptr;
  eng::ui::Text* oppent_txt = nullptr;
  eng::ui::Text* PlayerScore = nullptr;
  eng::ui::Text* OPlayerScore = nullptr;
};

class PauseScript : public eng::Component {
 public:
  std::vector<std::string> flage;        // scene-set: flag picture path per team index
  std::vector<std::string> name_flages;  // scene-set: team name per team index
  std::vector<std::string> short_names;  // scene-set: the scoreboard's short name per team index (names when empty)
  eng::ui::Image* sp_Pflage = nullptr;
  eng::ui::Image* sp_oflage = nullptr;
  eng::ui::Text* text_player = nullptr;
  eng::ui::Text* text_oplayer = nullptr;
  eng::ui::Text* score_player = nullptr;
  eng::ui::Text* score_oplayer = nullptr;
  eng::ui::Text* Text_time = nullptr;
  eng::GameObject* LoadingScreen = nullptr;
  eng::GameObject* pauseWindow = nullptr;  // scene-set: the window Pause shows and Resume hides
  eng::GameObject* controlsPage = nullptr; // scene-set: the keys and buttons, opened from the pause window
  Tutorial* tutorial = nullptr;            // scene-set: the match's lessons, whose cards stop the match too
  Pause_window p;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  // The match waits while a full-screen ad covers it: time stops when one comes up over play and runs
  // again (at the pace it had) when it closes, unless something else stops the match by then.
  bool HeldForAd() const { return heldForAd_; }
  // Leaving the game (focus lost, minimised) pauses a running match.
  void OnApplicationPause(bool paused) override;

  void change_flages();
  void Pause();
  void Resume();
  void Restart();
  void Menu();
  void Next_half();
  void Next();
  void Controls();
  void CloseControls();

  // The clock text for a match time in minutes ("45.00", "03.50").
  static std::string FormatClock(float minutes);

  const char* StateName() const override { return "PauseScript"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  void LoadThroughLoader(int buildIndex);
  void HoldForAds();
  bool firstHalf_ = true;
  bool heldForAd_ = false;
  float shownClock_ = -1;  // the time Text_time shows, as shownClockText_
  std::string shownClockText_;
  float scaleBeforeAd_ = 1;
  const std::string& Name(int index, const char* key) const;
  const std::string& Flag(int index, const char* key) const;
};

}  // namespace game
