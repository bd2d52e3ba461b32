#pragma once
// NewMainMenu: the start screen of the older menu. Each button shows the
// loading window and opens one of the older menu's scenes by name: the quick
// match ("Quickplay"), the tournament ("tounament_1" to draw a list,
// "tounament_2" once one is drawn) or the settings ("setting"). Two more open
// the game's and the developer's store pages.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class NewMainMenu : public eng::Component {
 public:
  eng::GameObject* loadingWindow = nullptr;
  std::string rateUsLink = "https://play.example.com/store/apps/details?id=com.kickoff.soccer";
  std::string moreLink = "https://play.example.com/store/apps/developer?id=Kickoff+Games";

  void Awake() override;
  void QuickMatch();
  void Tornament();
  void Settings();
  void RateUs();
  void More();

 private:
  void Open(const std::string& scene);
};

}  // namespace game
