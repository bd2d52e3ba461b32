#pragma once
// CutSceneHandler: labels the two teams of the cut-scene before a match and,
// when the cut-scene's timeline has played out, reveals the loading screen
// that takes the player into the match. In the first half ("isHalfTime" is
// "False") the player's team is the home side; otherwise the two swap.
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

class CutSceneTimeline;

class CutSceneHandler : public eng::Component {
 public:
  std::vector<std::string> flage;        // scene-set: flag picture per team index
  std::vector<std::string> name_flages;  // scene-set: team name per team index
  eng::ui::Image* sp_Pflage = nullptr;   // scene-set: home side
  eng::ui::Image* sp_oflage = nullptr;   // scene-set: away side
  eng::ui::Text* text_player = nullptr;
  eng::ui::Text* text_oplayer = nullptr;
  CutSceneTimeline* CutScene = nullptr;      // scene-set: the timeline
  eng::GameObject* LoadingScreen = nullptr;  // scene-set: shown when the cut-scene ends
  int homeTeam = -1, awayTeam = -1;

  void Start() override;
  const char* StateName() const override { return "CutSceneHandler"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  eng::Routine WaitForTimeline();
};

}  // namespace game
