/*
 * Leads the player through three group opponents, one per stage, and shows groups, table and match
 * screen. Stage, status and opponents live in GameValues, the results per opponent in PlayerPrefs.
 * SetupGroups fills the groups, OpenTournamentMatchScreen shows the next pairing, and
 * StartNewTournament launches it through StartTournament. RecordResult then takes the score and
 * moves the stage on after a win. At stage 3 the tournament is won, and NewTournament has to reset
 * it before another match can start.
 */
#include "game/career/TournamentManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Bindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/assets/Teams.h"
#include "game/frontend/CallArgs.h"
#include "game/loading/LoadingManager.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

namespace {

constexpr int kMatchScene = 2;

using keys::Indexed;
// ClearTable resets these counters for each opponent; OpponentRow and RecordResult name the same
// keys one by one, so a new counter must be added there too.
constexpr const char* kTableKeys[] = {keys::kTournamentPlayed, keys::kTournamentWon, keys::kTournamentLost};

void SetText(eng::ui::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void ShowTeam(eng::ui::Image* flag, eng::ui::Text* name, int team) {
  if (flag) flag->SetPicture("Flags/" + std::to_string(team));
  SetText(name, TeamName(team));
}

int StoredTeam() { return CheckedIndex(GameValues::SelectedTeam, kTeamCount, keys::kFlagPlayerNo); }

}  // namespace

// ---------------------------------------------------------------------------
// Rules

int TournamentManager::GroupValueOf(int team) {
  for (int g = 0; g < int(kGroups.size()); ++g)
    if (std::find(kGroups[g].begin(), kGroups[g].end(), team) != kGroups[g].end()) return g;
  eng::log::Warn("team {} is in no tournament group; using group 0", team);
  return 0;
}

// Returns the group's other teams in group order. That is also the order of play, because
// NextOpponent uses the stage as index into this list. The n < 3 test keeps the array in bounds
// when the team is not in the group, as after the fallback to group 0.
std::array<int, 3> TournamentManager::OpponentsOf(int team) {
  const Group& g = kGroups[size_t(GroupValueOf(team))];
  std::array<int, 3> out{};
  int n = 0;
  for (int t : g)
    if (t != team && n < 3) out[size_t(n++)] = t;
  return out;
}

// Gives three groups that differ from each other and from p. Each starts at 0 and is drawn only
// while it clashes: with p = 2, g2 stays 0, and g3 is drawn until it is neither 0 nor 2. The last
// loop can end only if there are at least four groups.
std::array<int, 3> TournamentManager::DrawOtherGroups(int p) {
  auto draw = [] { return eng::Random::Range(0, kGroupCount); };
  int g2 = 0;
  while (g2 == p) g2 = draw();
  int g3 = 0;
  while (g3 == g2 || g3 == p) g3 = draw();
  int g4 = 0;
  while (g4 == g3 || g4 == g2 || g4 == p) g4 = draw();
  return {g2, g3, g4};
}

// The four teams differ from each other and from the player's; each loop repeats until its team
// clashes with none chosen before it.
std::array<int, 4> TournamentManager::DrawOpponentList(int team) {
  auto draw = [] { return eng::Random::Range(0, kTeamCount); };
  int a = draw();
  while (a == team) a = draw();
  int b = 0;
  while (b == a || b == team) b = draw();
  int c = 0;
  while (c == b || c == a || c == team) c = draw();
  int d = 0;
  while (d == c || d == b || d == a || d == team) d = draw();
  return {a, b, c, d};
}

int TournamentManager::NextOpponent() {
  // Stage 3, reached after the last win, is clamped to 2, so the match screen still has an
  // opponent to show.
  int stage = std::clamp(GameValues::TournamentStage, 0, 2);
  return CheckedIndex(GameValues::GroupOpponentID[size_t(stage)], kTeamCount, keys::kGroupOpponentID);
}

// RecordResult adds 1 to the stage per win, so three wins lead from stage 0 to 3.
bool TournamentManager::IsChampion() { return GameValues::TournamentStatus == 1 && GameValues::TournamentStage >= 3; }

float TournamentManager::Strength(int team) {
  size_t t = size_t(CheckedIndex(team, kTeamCount, "team"));
  // Three attributes of up to 100 each give a bar value from 0 to 1: 80 + 70 + 60 becomes 0.7.
  return float(GameValues::Speed[t] + GameValues::Attack[t] + GameValues::Power[t]) / 300.0f;
}

// The preferences are written before the scene load at the end, which is requested at once when
// there is no loading overlay.
void TournamentManager::StartTournament() {
  const int team = StoredTeam();
  PlayerPrefs::SetInt(keys::kFlagTplayerNo, team);
  std::array<int, 4> list = DrawOpponentList(team);
  for (int n = 0; n < 4; ++n) PlayerPrefs::SetInt(keys::GroupT(n), list[size_t(n)]);
  PlayerPrefs::SetInt(keys::kIsTounamentTeamSet, 1);
  PlayerPrefs::SetInt(keys::kTounamentStatus, 0);
  // The match is played against the group opponent the match screen shows; the
  // drawn list only steps the result screen's buttons. Outside a tournament
  // match the list's first team is the opponent.
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, GameValues::IsTournamentMatch == 1 ? NextOpponent() : list[0]);
  // A tournament match is not a quick match: its result screen offers NEXT, not a replay.
  PlayerPrefs::SetInt(keys::kIsQuickmatch, 0);
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, team);
  eng::log::Info("tournament launch: list {} {} {} {}, opponent {}", list[0], list[1], list[2], list[3],
                 PlayerPrefs::GetInt(keys::kFlagOplayerNo));
  // Through the loading overlay when the menu has one (it waits for a tap), else at once.
  if (auto* loader = eng::FindObjectOfType<LoadingManager>(true))
    loader->OnLoadLevelClick(kMatchScene);
  else
    eng::Engine::Get().scenes.LoadScene(kMatchScene);
}

TournamentManager::Row TournamentManager::OpponentRow(int j) {
  Row r;
  if (j < 0 || j > 2) return r;
  r.played = PlayerPrefs::GetInt(Indexed(keys::kTournamentPlayed, j));
  r.won = PlayerPrefs::GetInt(Indexed(keys::kTournamentWon, j));
  r.lost = PlayerPrefs::GetInt(Indexed(keys::kTournamentLost, j));
  // Draws are not stored; they are what remains of played after won and lost. So 2 won and 1 lost
  // in 2 matches is damaged, and a negative played count fails the same test.
  if (r.won < 0 || r.lost < 0 || r.won + r.lost > r.played || r.played > 100000) {
    eng::log::Warn("stored tournament row {} ({} played, {} won, {} lost) is damaged; showing it empty", j, r.played,
                   r.won, r.lost);
    return Row{};
  }
  return r;
}

void TournamentManager::ClearTable() {
  for (int j = 0; j < 3; ++j)
    for (const char* k : kTableKeys) PlayerPrefs::SetInt(Indexed(k, j), 0);
}

void TournamentManager::EndTournament() {
  GameValues::TournamentStatus = 0;
  GameValues::TournamentStage = 0;
  GameValues::IsTournamentMatch = 0;
  ClearTable();
}

void TournamentManager::RecordResult(int playerGoals, int opponentGoals) {
  if (GameValues::TournamentStatus != 1 || GameValues::IsTournamentMatch != 1) return;
  if (GameValues::TournamentStage < 0 || GameValues::TournamentStage > 2) {
    eng::log::Warn("tournament stage {} has no opponent left; the result counts for nothing",
                   GameValues::TournamentStage);
    // Keeps a finished tournament at 3, so that IsChampion still holds, and brings a negative
    // stage back to 0.
    GameValues::TournamentStage = std::clamp(GameValues::TournamentStage, 0, 3);
    return;
  }
  // Copied before the stage moves on, so that the counters and the log refer to the opponent just
  // played.
  const int j = GameValues::TournamentStage;
  Row r = OpponentRow(j);
  r.played += 1;
  if (playerGoals > opponentGoals) r.won += 1;
  if (playerGoals < opponentGoals) r.lost += 1;
  PlayerPrefs::SetInt(Indexed(keys::kTournamentPlayed, j), r.played);
  PlayerPrefs::SetInt(Indexed(keys::kTournamentWon, j), r.won);
  PlayerPrefs::SetInt(Indexed(keys::kTournamentLost, j), r.lost);
  // Only a win leads to the next opponent; after a 1:1 the played count rises and the same team is
  // met again.
  if (playerGoals > opponentGoals) GameValues::TournamentStage += 1;
  eng::log::Info("tournament result {}:{} against {}; stage {}", playerGoals, opponentGoals,
                 GameValues::GroupOpponentID[size_t(j)], GameValues::TournamentStage);
}

// ---------------------------------------------------------------------------
// Screens

void TournamentManager::Awake() {
  BindOperations();
  ChangeColor(0);
}

void TournamentManager::BindOperations() {
  // A second call returns here, so the names are bound once even if this ran before Awake.
  if (bound_) return;
  bound_ = true;
  using eng::bindings::Args;
  using eng::bindings::Bind;
  Bind("TournamentManager.ChangeColor", [this](const Args& a) { ChangeColor(ArgInt(a, 0)); }, this);
  Bind("TournamentManager.SetupGroups", [this] { SetupGroups(); }, this);
  Bind("TournamentManager.AssignGroups",
       [this](const Args& a) { AssignGroups(ArgInt(a, 0), ArgInt(a, 1)); }, this);
  Bind("TournamentManager.UpdateMatchStatus", [this](const Args& a) { UpdateMatchStatus(ArgInt(a, 0)); },
       this);
  Bind("TournamentManager.OpenTournamentMatchScreen", [this] { OpenTournamentMatchScreen(); }, this);
  Bind("TournamentManager.StartNewTournament", [this] { StartNewTournament(); }, this);
  Bind("TournamentManager.CreateResult", [this] { CreateResult(); }, this);
  Bind("TournamentManager.NewTournament", [this] { NewTournament(); }, this);
}

void TournamentManager::OnEnable() {
  if (prepareWhenShown) SetupGroups();
}

void TournamentManager::ChangeColor(int ID) {
  // The buttons all turn white first, so an ID outside the list leaves none marked.
  for (eng::ui::Image* b : GroupButtons)
    if (b) b->color = eng::Color::White();
  if (ID >= 0 && ID < int(GroupButtons.size()) && GroupButtons[size_t(ID)])
    GroupButtons[size_t(ID)]->color = SelectedColor;
}

// groupNumber counts from 1 but GroupValue from 0: AssignGroups(2, 3) copies kGroups[3] into
// PlayGroups[1]. Values out of range change nothing.
void TournamentManager::AssignGroups(int groupNumber, int GroupValue) {
  if (groupNumber < 1 || groupNumber > 4 || GroupValue < 0 || GroupValue >= kGroupCount) return;
  PlayGroups[size_t(groupNumber - 1)] = kGroups[size_t(GroupValue)];
}

void TournamentManager::SetupGroups() {
  // Choosing the tournament ends any challenge selected before.
  GameValues::isChallangeMode = GameValues::MatchChallange = GameValues::PaneltyChallange = false;
  GameValues::GoalsRequired = 0;
  // Reopening the screen during a tournament must not reach the other branch, which draws new
  // groups and clears the results so far.
  if (GameValues::TournamentStatus != 0) {
    // A running tournament: the saved groups (a damaged value falls back to the defaults).
    AssignGroups(1, CheckedIndex(GameValues::Group1, kGroupCount, keys::kGroup1, 0));
    AssignGroups(2, CheckedIndex(GameValues::Group2, kGroupCount, keys::kGroup2, 1));
    AssignGroups(3, CheckedIndex(GameValues::Group3, kGroupCount, keys::kGroup3, 2));
    AssignGroups(4, CheckedIndex(GameValues::Group4, kGroupCount, keys::kGroup4, 3));
  } else {
    const int team = StoredTeam();
    PlayerPrefs::SetInt(keys::kFlagTplayerNo, team);
    const int p = GroupValueOf(team);
    // The player's group goes into slot 0; ShowTable relies on this when it treats shown group 0
    // as the player's.
    PlayGroups[0] = kGroups[size_t(p)];
    GameValues::GroupOpponentID = OpponentsOf(team);
    for (int t : GameValues::GroupOpponentID) eng::log::Info("Opponent ID: {}", t);
    eng::log::Info("Player Team Group: {}", p);
    auto [g2, g3, g4] = DrawOtherGroups(p);
    AssignGroups(2, g2);
    AssignGroups(3, g3);
    AssignGroups(4, g4);
    GameValues::PlayerGroup = GameValues::Group1 = p;
    GameValues::Group2 = g2;
    GameValues::Group3 = g3;
    GameValues::Group4 = g4;
    ClearTable();  // a tournament not yet under way has an empty table
  }
  UpdateMatchStatus(0);
}

void TournamentManager::UpdateMatchStatus(int GroupID) {
  // An ID out of range keeps the group on screen, but its table is still refreshed below.
  if (GroupID >= 0 && GroupID <= 3) {
    for (size_t k = 0; k < 4; ++k) ShowTeam(Flag[k], Name[k], PlayGroups[size_t(GroupID)][k]);
    ChangeColor(GroupID);
    shownGroup = GroupID;
  }
  ShowTable();
}

// Sets the texts and the number arrays from the same row, so the two agree.
void TournamentManager::ShowRow(int slot, const Row& r) {
  SetText(Matches[size_t(slot)], std::to_string(r.played));
  SetText(Win[size_t(slot)], std::to_string(r.won));
  SetText(Lose[size_t(slot)], std::to_string(r.lost));
  SetText(Points[size_t(slot)], std::to_string(r.points()));
  MatchesTable[size_t(slot)] = r.played;
  PointsTable[size_t(slot)] = r.points();
  Loses[size_t(slot)] = r.lost;
}

void TournamentManager::ShowTable() {
  // The player's group shows the real results: each opponent's line mirrors the
  // player's matches against it, the player's line sums them. The computer's
  // teams play no matches of their own, so every other group reads zeros.
  const bool playersGroup = shownGroup == 0 && GameValues::TournamentStatus == 1;
  const int team = StoredTeam();
  Row total;
  std::array<Row, 3> rows{};
  if (playersGroup)
    for (int j = 0; j < 3; ++j) {
      rows[size_t(j)] = OpponentRow(j);
      total.played += rows[size_t(j)].played;
      total.won += rows[size_t(j)].won;
      total.lost += rows[size_t(j)].lost;
    }
  for (int slot = 0; slot < 4; ++slot) {
    Row shown;
    if (playersGroup) {
      int t = PlayGroups[0][size_t(slot)];
      if (t == team) {
        shown = total;
      } else {
        // Won and lost change places here: if the player has 2 played, 1 won and 0 lost against
        // this team, its line reads 2 played, 0 won and 1 lost.
        for (int j = 0; j < 3; ++j)
          if (GameValues::GroupOpponentID[size_t(j)] == t) shown = {rows[size_t(j)].played, rows[size_t(j)].lost, rows[size_t(j)].won};
      }
    }
    ShowRow(slot, shown);
  }
}

void TournamentManager::OpenTournamentMatchScreen() {
  const int team = StoredTeam();
  const bool champion = IsChampion();
  if (MatchPanel) MatchPanel->SetActive(!champion);
  if (ChampionPanel) ChampionPanel->SetActive(champion);
  if (champion) SetText(ChampionText, std::string(TeamName(team)) + " ARE THE CHAMPIONS");
  const int opponent = NextOpponent();
  ShowTeam(PlayerFlag, PlayerName, team);
  ShowTeam(OpponentFlag, OpponentName, opponent);
  if (PlayerStrength) PlayerStrength->fillAmount = Strength(team);
  if (OpponentStrength) OpponentStrength->fillAmount = Strength(opponent);
}

// Returns false, with nothing changed, once the last opponent is beaten. Otherwise the launch
// values are set and saved before StartTournament, because that call reads IsTournamentMatch to
// choose the opponent and then leaves for the match scene.
bool TournamentManager::StartNewTournament() {
  if (IsChampion() || GameValues::TournamentStage > 2) {
    eng::log::Info("the tournament is won; start a new one first");
    return false;
  }
  GameValues::TournamentStage = std::max(0, GameValues::TournamentStage);
  Launch::TournamentMatch(NextOpponent());
  GameValues::Save();
  StartTournament();
  return true;
}

// Slots 0 and 2 form one pair, 1 and 3 the other, with one win in each: Wins[0] = 1 makes Wins[2]
// = 0.
void TournamentManager::CreateResult() {
  Wins[0] = eng::Random::Range(0, 2);
  Wins[1] = eng::Random::Range(0, 2);
  Wins[2] = 1 - Wins[0];
  Wins[3] = 1 - Wins[1];
}

// EndTournament has to come first: with the status at 0 SetupGroups draws new groups, and with the
// stage at 0 the match screen takes the place of the champion panel.
void TournamentManager::NewTournament() {
  EndTournament();
  GameValues::Save();
  SetupGroups();
  OpenTournamentMatchScreen();
}

void TournamentManager::WriteState(nlohmann::json& out) const {
  out["TournamentStatus"] = GameValues::TournamentStatus;
  out["TournamentStage"] = GameValues::TournamentStage;
  out["champion"] = IsChampion();
  out["shownGroup"] = shownGroup;
  out["PlayGroups"] = PlayGroups;
  out[keys::kGroupOpponentID] = GameValues::GroupOpponentID;
  out["Wins"] = Wins;
  nlohmann::json table = nlohmann::json::array();
  // Reports the texts of the widgets rather than the number arrays, so it gives what the table
  // displays; a missing widget yields an empty string.
  for (size_t k = 0; k < 4; ++k)
    table.push_back({{"team", Name[k] ? Name[k]->text : ""},
                     {"M", Matches[k] ? Matches[k]->text : ""},
                     {"W", Win[k] ? Win[k]->text : ""},
                     {"L", Lose[k] ? Lose[k]->text : ""},
                     {"P", Points[k] ? Points[k]->text : ""}});
  out["table"] = table;
  out["OpponentName"] = OpponentName ? OpponentName->text : "";
  out["MatchScreen"] = MatchPanel && MatchPanel->activeInHierarchy();
  out["ChampionScreen"] = ChampionPanel && ChampionPanel->activeInHierarchy();
}

}  // namespace game
