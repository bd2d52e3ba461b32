#pragma once
// Next_half: the controller of a result panel. The end-of-match panel carries
// one (the state machine calls manage_window at full time, ChallangeComplete
// when a match challenge is decided); the half-time panel shows the same header
// of flags, names and score. The result is paid once per end panel.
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

class Next_half : public eng::Component {
 public:
  eng::ui::Image* Player_flage = nullptr;
  eng::ui::Image* oplayer_flage = nullptr;
  std::vector<std::string> flage;    // scene-set: flag picture path per team index
  eng::ui::Text* player_text = nullptr;
  eng::ui::Text* oplayer_text = nullptr;
  eng::ui::Text* text_status = nullptr;
  eng::ui::Text* Text_Goal_player = nullptr;
  eng::ui::Text* Text_Goal_oplayer = nullptr;
  eng::ui::Text* RewardText = nullptr;
  eng::ui::Text* Score_player = nullptr;
  eng::ui::Text* Score_oponent = nullptr;
  eng::ui::Text* Text_Match_between = nullptr;
  std::vector<std::string> country;  // scene-set: team name per team index
  eng::GameObject* WinEffect = nullptr;
  eng::GameObject* FailEffect = nullptr;
  bool is_player_winer = true;
  eng::GameObject* replay_btn = nullptr;
  eng::GameObject* next_btn = nullptr;
  // scene-set: seconds the panel's buttons ignore Return, Space and A once it
  // shows, so the passes the player was pressing at the whistle do not skip it
  float holdPresses = 0;

  void Awake() override;
  void OnEnable() override;
  void winner();
  void manage_window();
  void ChallangeComplete(bool isPlayerWon);

  int resultsPaid = 0;
  bool challengePaid = false;  // a match challenge's reward, paid once
  const char* StateName() const override;
  void WriteState(nlohmann::json& out) const override;
  std::string stateName = "Next_half";  // scene-set: name in the automation state

 private:
  // Pays the result's coins and shows them on the panel.
  void Pay(int coins);
  const std::string& CountryName(int index, const char* key) const;
  const std::string& FlagPath(int index, const char* key) const;
};

}  // namespace game
