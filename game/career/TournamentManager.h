#pragma once
// TournamentManager: the controller of the main menu's two tournament screens.
// The player's team sits in one of eight fixed groups of four and beats the
// three others one after another in full matches. The group screen shows the
// player's group and three more (flags, names, the table's four columns); the
// match screen shows the next opponent with both teams' strength bars; once
// all three are beaten the champion screen offers a new tournament.
//
// Progress lives in GameValues (TournamentStatus, TournamentStage, the groups,
// GroupOpponentID) and the table in the store keys "TournamentPlayed" + j,
// "TournamentWon" + j and "TournamentLost" + j (j = the opponent's place in
// GroupOpponentID), so a tournament and its table survive a restart. The
// result screen calls RecordResult after a tournament match.
//
// Widgets are set by the scene builder; any of them may be missing.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace game {

class TournamentManager : public eng::Component {
 public:
  using Group = std::array<int, 4>;
  // The eight groups by group value: g < 4 holds the teams i < 16 with i % 4 == g,
  // g >= 4 the teams i >= 16 with i % 4 == g - 4.
  static constexpr std::array<Group, 8> kGroups{{{0, 4, 8, 12},
                                                 {1, 5, 9, 13},
                                                 {2, 6, 10, 14},
                                                 {3, 7, 11, 15},
                                                 {16, 20, 24, 28},
                                                 {17, 21, 25, 29},
                                                 {18, 22, 26, 30},
                                                 {19, 23, 27, 31}}};

  // One line of the group table.
  struct Row {
    int played = 0, won = 0, lost = 0;
    int drawn() const { return played - won - lost; }
    int points() const { return 3 * won + drawn(); }
  };

  // ---- Widgets (scene-set) ----
  std::array<eng::ui::Image*, 4> Flag{};
  std::array<eng::ui::Text*, 4> Name{}, Matches{}, Win{}, Lose{}, Points{};
  std::vector<eng::ui::Image*> GroupButtons;
  eng::Color SelectedColor = eng::Color::White();
  eng::ui::Image *PlayerFlag = nullptr, *OpponentFlag = nullptr;
  eng::ui::Image *PlayerStrength = nullptr, *OpponentStrength = nullptr;
  eng::ui::Text *PlayerName = nullptr, *OpponentName = nullptr;
  eng::GameObject* MatchPanel = nullptr;     // next opponent and the play control
  eng::GameObject* ChampionPanel = nullptr;  // shown instead once all three are beaten
  eng::ui::Text* ChampionText = nullptr;

  // The four displayed groups, the player's first (PlayGroup1 .. PlayGroup4).
  std::array<Group, 4> PlayGroups{{kGroups[0], kGroups[1], kGroups[2], kGroups[3]}};
  std::array<int, 4> Wins{}, Loses{}, PointsTable{}, MatchesTable{};
  int shownGroup = -1;  // displayed group 0..3 on the table, -1 before the first
  bool prepareWhenShown = false;  // on the group screen: showing it prepares or restores the groups

  void Awake() override;
  void OnEnable() override;
  // Binds "TournamentManager.<operation>" for buttons and scripts (also before the screen first shows).
  void BindOperations();

  void ChangeColor(int ID);
  void SetupGroups();
  void AssignGroups(int groupNumber, int GroupValue);
  void UpdateMatchStatus(int GroupID);
  void OpenTournamentMatchScreen();
  // Starts the next tournament match; false (nothing changes) once the title is won.
  bool StartNewTournament();
  void CreateResult();
  // After the title: status, stage and table back to zero and new groups drawn.
  void NewTournament();

  // ---- Rules, usable without the screens ----
  // The group value 0..7 holding `team`; 0 (logged) for a team outside the tables.
  static int GroupValueOf(int team);
  // The three other teams of the team's group, in table order.
  static std::array<int, 3> OpponentsOf(int team);
  // Group values of the three other displayed groups, drawn so none repeats or equals p.
  static std::array<int, 3> DrawOtherGroups(int p);
  // The four opponents of the tournament launch's list: never `team`, never a repeat.
  static std::array<int, 4> DrawOpponentList(int team);
  // The main menu's tournament launch: writes the drawn list's keys and loads the match.
  static void StartTournament();
  // The result of a finished tournament match: the table row of the opponent
  // played and, on a win, the stage (never past 3). Other matches change nothing.
  static void RecordResult(int playerGoals, int opponentGoals);
  // The stored row against opponent j (0..2); a damaged row reads empty (logged).
  static Row OpponentRow(int j);
  static void ClearTable();
  // Ends any tournament (a change of team): status, stage, the match flag and the table.
  static void EndTournament();
  static bool IsChampion();
  // The opponent of the next tournament match (checked against the tables).
  static int NextOpponent();
  // (Speed + Attack + Power) / 300 of a team.
  static float Strength(int team);

  const char* StateName() const override { return "TournamentManager"; }
  void WriteState(nlohmann::json& out) const override;

 private:
  bool bound_ = false;
  void ShowTable();
  void ShowRow(int slot, const Row& r);
};

}  // namespace game
