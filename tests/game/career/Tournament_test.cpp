// The tournament: the fixed groups and the player's group for every team, the
// drawn lists, the stage moving only on a tournament win, the group table
// counted from real results and kept in the store, and the title.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/TournamentManager.h"
#include "tests/game/career/CareerFixture.h"

namespace careertest {
namespace {

using eng::PlayerPrefs;
using game::GameValues;
using game::TournamentManager;
namespace ui = eng::ui;

class Tournament : public CareerFixture {
 protected:
  // A manager with every widget of the two screens.
  TournamentManager* Screens() {
    ui::Canvas* c = ui::Canvas::Create("Canvas");
    auto* go = eng::GameObject::Create("TournamentManager", c->transform);
    auto* tm = go->AddComponent<TournamentManager>();
    auto text = [&](const std::string& n) { return ui::Text::Create(c->transform, n, "?", 20); };
    for (size_t k = 0; k < 4; ++k) {
      const std::string i = std::to_string(k + 1);
      tm->Flag[k] = ui::Image::Create(c->transform, "Flag_" + i);
      tm->Name[k] = text("Name_" + i);
      tm->Matches[k] = text("Matches_" + i);
      tm->Win[k] = text("Win_" + i);
      tm->Lose[k] = text("Lose_" + i);
      tm->Points[k] = text("Points_" + i);
      tm->GroupButtons.push_back(ui::Image::Create(c->transform, "Group" + i));
    }
    tm->SelectedColor = eng::Color(1, 0.8f, 0, 1);
    tm->PlayerFlag = ui::Image::Create(c->transform, "PlayerFlag");
    tm->OpponentFlag = ui::Image::Create(c->transform, "OpponentFlag");
    tm->PlayerStrength = ui::Image::Create(c->transform, "PlayerStrength");
    tm->OpponentStrength = ui::Image::Create(c->transform, "OpponentStrength");
    tm->PlayerName = text("PlayerName");
    tm->OpponentName = text("OpponentName");
    tm->MatchPanel = eng::GameObject::Create("Match", c->transform);
    tm->ChampionPanel = eng::GameObject::Create("Champion", c->transform);
    Frames(1);
    return tm;
  }
  // The table as "team M W L P" lines, in table order.
  static std::vector<std::string> Table(const TournamentManager* tm) {
    std::vector<std::string> rows;
    for (size_t k = 0; k < 4; ++k)
      rows.push_back(tm->Name[k]->text + " " + tm->Matches[k]->text + " " + tm->Win[k]->text + " " +
                     tm->Lose[k]->text + " " + tm->Points[k]->text);
    return rows;
  }
  // A finished tournament match as the result screen reports it.
  static void Play(int p, int o) { TournamentManager::RecordResult(p, o); }
  static void Running(int team) {
    GameValues::SelectedTeam = team;
    GameValues::TournamentStatus = 1;
    GameValues::IsTournamentMatch = 1;
  }
};

TEST_F(Tournament, EveryTeamPlaysTheOtherThreeOfItsGroupInTableOrder) {
  TournamentManager* tm = Screens();
  for (int team = 0; team < game::kTeamCount; ++team) {
    GameValues::SelectedTeam = team;
    GameValues::TournamentStatus = 0;
    tm->SetupGroups();
    const int p = TournamentManager::GroupValueOf(team);
    const auto& group = TournamentManager::kGroups[size_t(p)];
    // Group g < 4 holds i < 16 with i % 4 == g; g >= 4 holds i >= 16 with i % 4 == g - 4.
    EXPECT_EQ(p, team < 16 ? team % 4 : 4 + team % 4) << team;
    std::vector<int> others;
    for (int t : group)
      if (t != team) others.push_back(t);
    EXPECT_EQ(std::vector<int>(GameValues::GroupOpponentID.begin(), GameValues::GroupOpponentID.end()), others);
    EXPECT_EQ(tm->PlayGroups[0], group);
    EXPECT_EQ(GameValues::PlayerGroup, p);
    EXPECT_EQ(GameValues::Group1, p);
    std::set<int> shown{GameValues::Group1, GameValues::Group2, GameValues::Group3, GameValues::Group4};
    EXPECT_EQ(shown.size(), 4u) << "displayed groups repeat for team " << team;
    for (int g : {GameValues::Group2, GameValues::Group3, GameValues::Group4}) EXPECT_TRUE(g >= 0 && g < 8);
    EXPECT_EQ(tm->PlayGroups[1], TournamentManager::kGroups[size_t(GameValues::Group2)]);
    // The player's group is on the table, with the first button coloured.
    EXPECT_EQ(tm->Name[0]->text, game::TeamName(group[0]));
    EXPECT_EQ(tm->Flag[3]->path, "Flags/" + std::to_string(group[3]));
    EXPECT_EQ(tm->GroupButtons[0]->color, tm->SelectedColor);
    EXPECT_EQ(tm->GroupButtons[1]->color, eng::Color::White());
  }
}

TEST_F(Tournament, CostaRicaMeetsCroatiaNetherlandsAndGreeceWithGroupZeroShownSecond) {
  TournamentManager* tm = Screens();
  GameValues::SelectedTeam = 13;
  tm->SetupGroups();
  EXPECT_EQ(GameValues::PlayerGroup, 1);
  EXPECT_EQ(GameValues::GroupOpponentID, (std::array<int, 3>{1, 5, 9}));
  EXPECT_EQ(GameValues::Group2, 0);  // the first group shown beside the player's is group 0
  EXPECT_EQ(PlayerPrefs::GetInt("flag_Tplayer_no"), 13);

  // The other groups' buttons show their teams; 5 is no group and changes no team.
  tm->UpdateMatchStatus(1);
  EXPECT_EQ(tm->Name[0]->text, game::TeamName(0));
  EXPECT_EQ(tm->GroupButtons[1]->color, tm->SelectedColor);
  tm->UpdateMatchStatus(5);
  EXPECT_EQ(tm->Name[0]->text, game::TeamName(0));
  EXPECT_EQ(tm->GroupButtons[1]->color, tm->SelectedColor);

  // Played against the group opponent on the match screen, in order.
  GameValues::PlayerMoney = 0;
  EXPECT_TRUE(tm->StartNewTournament());
  EXPECT_EQ(PlayerPrefs::GetInt("flag_oplayer_no"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("is_match_start"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("isHalfTime"), "False");
  EXPECT_EQ(PlayerPrefs::GetInt("is_Quickmatch", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentStatus"), 1);  // saved
  EXPECT_EQ(PlayerPrefs::GetInt("IsTournamentMatch"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("is_tounament_team_set"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("tounament_status", -1), 0);
  Play(2, 0);
  tm->OpenTournamentMatchScreen();
  EXPECT_EQ(tm->OpponentName->text, game::TeamName(5));
  EXPECT_FLOAT_EQ(tm->OpponentStrength->fillAmount, 110.0f / 300);
}

TEST_F(Tournament, DrawnListsNeverHoldThePlayersTeamOrARepeat) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    eng::Random::InitState(seed);
    for (int team = 0; team < game::kTeamCount; ++team) {
      auto list = TournamentManager::DrawOpponentList(team);
      std::set<int> seen(list.begin(), list.end());
      EXPECT_EQ(seen.size(), 4u) << "seed " << seed << " team " << team;
      EXPECT_EQ(seen.count(team), 0u) << "seed " << seed << " team " << team;
      for (int t : list) EXPECT_TRUE(t >= 0 && t < game::kTeamCount);
      // The second entry is team 0 unless the player or the first draw took it.
      if (team != 0 && list[0] != 0) {
        EXPECT_EQ(list[1], 0);
      }
      auto groups = TournamentManager::DrawOtherGroups(TournamentManager::GroupValueOf(team));
      std::set<int> g(groups.begin(), groups.end());
      g.insert(TournamentManager::GroupValueOf(team));
      EXPECT_EQ(g.size(), 4u);
    }
  }
}

struct StageCase {
  const char* name;
  int status, isTournamentMatch, stage;
  int p, o;
  int stageAfter;
};

class TournamentStage : public Tournament, public ::testing::WithParamInterface<StageCase> {};

TEST_P(TournamentStage, MovesOnlyOnATournamentWin) {
  const StageCase& c = GetParam();
  GameValues::TournamentStatus = c.status;
  GameValues::IsTournamentMatch = c.isTournamentMatch;
  GameValues::TournamentStage = c.stage;
  Play(c.p, c.o);
  EXPECT_EQ(GameValues::TournamentStage, c.stageAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, TournamentStage,
                         ::testing::Values(StageCase{"Win", 1, 1, 0, 2, 1, 1}, StageCase{"Draw", 1, 1, 1, 1, 1, 1},
                                           StageCase{"Loss", 1, 1, 1, 0, 3, 1},
                                           StageCase{"QuickMatchWin", 1, 0, 1, 3, 0, 1},
                                           StageCase{"NoTournamentWin", 0, 1, 0, 3, 0, 0},
                                           StageCase{"ThirdWin", 1, 1, 2, 1, 0, 3},
                                           StageCase{"NothingPastThree", 1, 1, 3, 4, 0, 3},
                                           StageCase{"DamagedStageHeldAtThree", 1, 1, 9, 4, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tournament, TableCountsRealResultsAndSurvivesARestart) {
  TournamentManager* tm = Screens();
  GameValues::SelectedTeam = 13;  // group 1 in table order: 1, 5, 9, 13
  tm->SetupGroups();
  EXPECT_EQ(Table(tm)[3], "Costa Rica 0 0 0 0");
  Running(13);
  Play(2, 1);  // beats Croatia
  Play(1, 1);  // draws with the Netherlands: the same opponent again
  Play(0, 2);  // loses to them
  Play(3, 0);  // beats them
  GameValues::Save();

  // A restart: the record reloads and a new screen reads the table from the store.
  GameValues::ResetToInitial();
  GameValues::LoadValues();
  tm->gameObject->SetActive(false);
  TournamentManager* again = Screens();
  again->SetupGroups();
  EXPECT_EQ(GameValues::TournamentStage, 2);
  EXPECT_EQ(Table(again), (std::vector<std::string>{"Croatia 1 0 1 0", "Netherlands 3 1 1 4", "Greece 0 0 0 0",
                                                    "Costa Rica 4 2 1 7"}));
  // Another group's table reads zeros: its teams play no matches.
  again->UpdateMatchStatus(2);
  for (const std::string& row : Table(again)) EXPECT_EQ(row.substr(row.size() - 8), " 0 0 0 0") << row;

  // A damaged row reads empty, with a clear line in the log.
  PlayerPrefs::SetInt("TournamentWon1", 9);
  again->UpdateMatchStatus(0);
  EXPECT_EQ(Table(again)[1], "Netherlands 0 0 0 0");
  EXPECT_TRUE(eng::log::Contains("damaged"));
}

TEST_F(Tournament, ThreeWinsCrownTheChampionAndANewTournamentStartsAfresh) {
  TournamentManager* tm = Screens();
  GameValues::SelectedTeam = 0;
  tm->SetupGroups();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(tm->StartNewTournament());
    Play(1, 0);
  }
  tm->OpenTournamentMatchScreen();
  EXPECT_TRUE(TournamentManager::IsChampion());
  EXPECT_TRUE(tm->ChampionPanel->activeSelf());
  EXPECT_FALSE(tm->MatchPanel->activeSelf());
  // No fourth match against anyone.
  PlayerPrefs::SetInt("is_match_start", 0);
  EXPECT_FALSE(tm->StartNewTournament());
  EXPECT_EQ(PlayerPrefs::GetInt("is_match_start"), 0);

  tm->NewTournament();
  EXPECT_EQ(GameValues::TournamentStatus, 0);
  EXPECT_EQ(GameValues::TournamentStage, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("TournamentStage", -1), 0);
  EXPECT_FALSE(tm->ChampionPanel->activeSelf());
  EXPECT_TRUE(tm->MatchPanel->activeSelf());
  for (const std::string& row : Table(tm)) EXPECT_EQ(row.substr(row.size() - 8), " 0 0 0 0") << row;
}

TEST_F(Tournament, CreateResultMirrorsItsDraws) {
  TournamentManager* tm = Screens();
  for (int i = 0; i < 40; ++i) {
    tm->CreateResult();
    EXPECT_TRUE(tm->Wins[0] == 0 || tm->Wins[0] == 1);
    EXPECT_EQ(tm->Wins[2], 1 - tm->Wins[0]);
    EXPECT_EQ(tm->Wins[3], 1 - tm->Wins[1]);
  }
}

TEST_F(Tournament, DamagedStoredGroupsAndOpponentsNeverIndexPastATable) {
  PlayerPrefs::SetInt("TournamentStatus", 1);
  PlayerPrefs::SetInt("Group3", 40);
  PlayerPrefs::SetInt("GroupOpponentID1", -7);
  PlayerPrefs::SetInt("TournamentStage", 1);
  GameValues::LoadValues();
  TournamentManager* tm = Screens();
  tm->SetupGroups();
  tm->UpdateMatchStatus(2);
  EXPECT_EQ(tm->PlayGroups[2], TournamentManager::kGroups[2]);
  tm->OpenTournamentMatchScreen();
  EXPECT_EQ(tm->OpponentName->text, game::TeamName(1));  // the damaged opponent loads as its default, team 1
  EXPECT_TRUE(eng::log::Contains("Group3"));
  EXPECT_TRUE(eng::log::Contains("GroupOpponentID"));
}

}  // namespace
}  // namespace careertest
