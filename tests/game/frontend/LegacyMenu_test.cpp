// The older menu: team arrows that skip the other side's team and stop at the
// ends, settings that stop at the ends of their tables, its own drawn list of
// opponents, and the keys it shares with the rest of the game.
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frontend/Menu.h"
#include "game/scenes/UiKit.h"
#include "tests/game/career/CareerFixture.h"

namespace careertest {
namespace {

using eng::PlayerPrefs;
using game::Menu;

class LegacyMenu : public CareerFixture {
 protected:
  Menu* Make() {
    auto* c = eng::ui::Canvas::Create("Canvas");
    auto* m = eng::GameObject::Create("Menu", c->transform)->AddComponent<Menu>();
    m->tex_Flag = game::uikit::FlagTable();
    m->text_country = game::uikit::NameTable();
    m->time = eng::ui::Text::Create(c->transform, "Time", "", 20);
    Frames(1);
    return m;
  }
};

TEST_F(LegacyMenu, StepsSkipTheOtherSidesTeamAndStopAtTheEnds) {
  struct Row {
    int from, dir, avoid, size, to;
  };
  const Row rows[] = {
      {3, +1, 9, 32, 4},   {3, +1, 4, 32, 5},   {30, +1, 31, 32, 30},  // onto the last team, which is the opponent
      {31, +1, 0, 32, 31}, {0, -1, 5, 32, 0},   {1, -1, 0, 32, 1},     // onto the first, which is the opponent
      {2, -1, 1, 32, 0},   {5, +1, -1, 32, 6},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Menu::Step(r.from, r.dir, r.avoid, r.size), r.to) << r.from << " " << r.dir << " avoiding " << r.avoid;

  Menu* m = Make();
  m->flag_player_no = 30;
  m->flag_oplayer_no = 31;
  m->next_player();
  EXPECT_EQ(m->flag_player_no, 30);
  EXPECT_EQ(PlayerPrefs::GetInt("flag_player_no"), 30);
  m->back_opponent();
  EXPECT_EQ(m->flag_oplayer_no, 29);  // jumps over the player's team
}

TEST_F(LegacyMenu, MatchLengthStopsAtBothEndsAndIsStoredAgain) {
  Menu* m = Make();
  EXPECT_EQ(m->time->text, "5");
  m->pre_Time();
  EXPECT_EQ(m->time->text, "5");
  EXPECT_EQ(PlayerPrefs::GetInt("times", -1), 0);
  for (int i = 0; i < 6; ++i) m->next_Time();
  EXPECT_EQ(m->time->text, "50");
  EXPECT_EQ(PlayerPrefs::GetInt("times"), 4);
  m->next_Type();
  m->next_Type();
  m->next_Type();
  EXPECT_EQ(m->no_mode, 2);
}

TEST_F(LegacyMenu, ItsDrawnListComesFromTheFirstTenTeamsWithoutThePlayerOrARepeat) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    eng::Random::InitState(seed);
    for (int p = 0; p < 10; ++p) {
      auto list = Menu::DrawLegacyList(p);
      std::set<int> seen(list.begin(), list.end());
      EXPECT_EQ(seen.size(), 4u);
      EXPECT_EQ(seen.count(p), 0u);
      for (int t : list) EXPECT_TRUE(t >= 0 && t < 10);
      if (p != 0 && list[0] != 0) {
        EXPECT_EQ(list[1], 0);
      }
    }
  }
  Menu* m = Make();
  PlayerPrefs::SetInt("flag_player_no", 4);
  m->Btn_Playtounament_1();
  EXPECT_EQ(PlayerPrefs::GetInt("flag_Tplayer_no"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("is_tounament_team_set"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("tounament_status", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("flag_oplayer_no"), PlayerPrefs::GetInt("group_t_0"));
}

TEST_F(LegacyMenu, StartWritesTheSharedKeysAndFallsBackFromDamagedOnes) {
  PlayerPrefs::SetInt("times", 12);  // damaged
  PlayerPrefs::SetInt("is_tournament", 2);
  PlayerPrefs::SetInt("tounament_status", 2);
  PlayerPrefs::SetInt("group_t_2", 7);
  Menu* m = Make();
  EXPECT_EQ(PlayerPrefs::GetInt("flag_player_no", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("is_match_start"), 1);
  EXPECT_EQ(m->time->text, "5");
  EXPECT_TRUE(eng::log::Contains("times"));
  EXPECT_EQ(PlayerPrefs::GetInt("flag_oplayer_no"), 7);  // the legacy tournament's next opponent

  m->Btn_playTMatch();
  EXPECT_EQ(PlayerPrefs::GetInt("is_tournament"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("isHalfTime"), "False");
  Frames(2);
  EXPECT_EQ(engine.scenes.active().buildIndex, 1);  // its match buttons lead to the main menu
}

}  // namespace
}  // namespace careertest
