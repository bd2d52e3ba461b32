#pragma once
// Tournament_status: a small marker on a screen of the drawn-list tournament.
// When its scene starts it reads a team from the store: the player's team, or
// (is_player_team off) the next opponent of the drawn list, which it also
// makes the opponent of the next match. The flag and name widgets are shown
// for that team when present.
#include "engine/core/Component.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace game {

class Tournament_status : public eng::Component {
 public:
  bool is_player_team = true;
  int teamno = 0;
  int group_set = 0;
  eng::ui::Image* Flag = nullptr;
  eng::ui::Text* country_name = nullptr;

  void Awake() override;
};

}  // namespace game
