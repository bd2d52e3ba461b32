/*
 * Moves the game's progress and settings between static fields in memory and the PlayerPrefs
 * store, and checks stored numbers before they are used as indices or match lengths. LoadValues
 * and Save are mirror images: a new persisted field needs the same key in both, plus a line in
 * ResetToInitial and RegisterState. Loading does no range checks; the Checked functions do that
 * where a value is used. Since the fields are static, a change made anywhere is seen at once by
 * the whole program, but reaches the store only through Save.
 */
#include "game/state/GameValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
using eng::PlayerPrefs;

// Joins the parts without a separator: Key("Team", 3, "Speed") gives "Team3Speed" and Key("Wins",
// 0) gives "Wins0". Changing the format would orphan values already stored.
std::string Key(const char* a, int i, const char* b = "") { return a + std::to_string(i) + b; }

// Element 0 of each lock table is always available, whatever is stored.
template <size_t N>
void LoadLocks(std::array<int, N>& locks, const char* key) {
  for (size_t i = 0; i < N; ++i) locks[i] = PlayerPrefs::GetInt(Key(key, int(i)), 0);
  // Comes after the loop so that it overrides a stored 0.
  locks[0] = 1;
}

// Writes the keys that LoadLocks and the loading loops read back, one per element, with the index
// counted from 0.
template <size_t N>
void SaveArray(const std::array<int, N>& a, const char* key) {
  for (size_t i = 0; i < N; ++i) PlayerPrefs::SetInt(Key(key, int(i)), a[i]);
}
}  // namespace

// Overwrites the fields in memory, so changes not yet passed to Save are lost. A key absent from
// the store gives the default in its line; the fields marked "not stored" keep their current
// values.
void GameValues::LoadValues() {
  isFirstRun = PlayerPrefs::GetInt("isFirstRun", 0);
  SoundVolume = PlayerPrefs::GetFloat("SoundVolume", 5.0f);
  MusicVolume = PlayerPrefs::GetFloat("MusicVolume", 5.0f);
  MatchTutorial = PlayerPrefs::GetInt("MatchTutorial", 1);
  PaneltyTutorial = PlayerPrefs::GetInt("PaneltyTutorial", 1);
  // The key differs from the field name. StartQuickMatch writes the same key directly, so renaming
  // it means changing both places.
  SelectedTeam = PlayerPrefs::GetInt("flag_player_no", 0);
  PlayerUniform = PlayerPrefs::GetInt("PlayerUniform", 0);
  PlayerMoney = PlayerPrefs::GetInt("PlayerMoney", 500);
  PeneltyLevel = PlayerPrefs::GetInt("PeneltyLevel", 0);
  GameDifficulity = PlayerPrefs::GetInt("GameDifficulity", 0);
  FieldPositionsSet = PlayerPrefs::GetInt("FieldPositionsSet", 0);
  GameTime = PlayerPrefs::GetInt("GameTime", 5);
  SelectedBall = PlayerPrefs::GetInt("SelectedBall", 0);
  for (int i = 0; i < kTeamCount; ++i) {
    // Team defaults apply per key, so a store holding only some teams still loads: the rest get
    // 50, 30 and 30.
    Speed[size_t(i)] = PlayerPrefs::GetInt(Key("Team", i, "Speed"), 50);
    Attack[size_t(i)] = PlayerPrefs::GetInt(Key("Team", i, "Attack"), 30);
    Power[size_t(i)] = PlayerPrefs::GetInt(Key("Team", i, "Power"), 30);
  }
  for (size_t i = 0; i < Wins.size(); ++i) Wins[i] = PlayerPrefs::GetInt(Key("Wins", int(i)), 0);
  LoadLocks(ClothLockStatus, "ClothLockStatus");
  LoadLocks(BallLockStatus, "BallLockStatus");
  LoadLocks(ChallangeLockStatus, "ChallangeLockStatus");
  TournamentStage = PlayerPrefs::GetInt("TournamentStage", 0);
  TournamentStatus = PlayerPrefs::GetInt("TournamentStatus", 0);
  Group1 = PlayerPrefs::GetInt("Group1", 0);
  Group2 = PlayerPrefs::GetInt("Group2", 1);
  Group3 = PlayerPrefs::GetInt("Group3", 2);
  Group4 = PlayerPrefs::GetInt("Group4", 3);
  PlayerGroup = PlayerPrefs::GetInt("PlayerGroup", 0);
  // The default is the index itself, giving opponents 0, 1 and 2 rather than the same team three
  // times.
  for (size_t i = 0; i < GroupOpponentID.size(); ++i)
    GroupOpponentID[i] = PlayerPrefs::GetInt(Key("GroupOpponentID", int(i)), int(i));
  TotalMatchWon = PlayerPrefs::GetInt("TotalMatchWon", 0);
  TotalMatchLose = PlayerPrefs::GetInt("TotalMatchLose", 0);
  TotalMatchesStarted = PlayerPrefs::GetInt("TotalMatchesStarted", 0);
  // The key is spelled differently from the field. Save uses the same spelling, and correcting
  // only one of them would lose the total.
  TotalGoalsMade = PlayerPrefs::GetInt("TotalGolsMade", 0);
  TotalGoalsRecieved = PlayerPrefs::GetInt("TotalGoalsRecieved", 0);
  TotalShoots = PlayerPrefs::GetInt("TotalShoots", 0);
  TotalCornerPlayed = PlayerPrefs::GetInt("TotalCornerPlayed", 0);
  IsTournamentMatch = PlayerPrefs::GetInt("IsTournamentMatch", 0);
}

// Copies every persisted field, changed or not, so it also replaces anything written straight to
// these keys since the last load. Flushing the store is a separate step, PlayerPrefs::Save, as
// used in ResetAll.
void GameValues::Save() {
  PlayerPrefs::SetInt("isFirstRun", isFirstRun);
  PlayerPrefs::SetFloat("SoundVolume", SoundVolume);
  PlayerPrefs::SetInt("MatchTutorial", MatchTutorial);
  PlayerPrefs::SetInt("PaneltyTutorial", PaneltyTutorial);
  PlayerPrefs::SetFloat("MusicVolume", MusicVolume);
  PlayerPrefs::SetInt("flag_player_no", SelectedTeam);
  PlayerPrefs::SetInt("PlayerUniform", PlayerUniform);
  PlayerPrefs::SetInt("PlayerMoney", PlayerMoney);
  PlayerPrefs::SetInt("PeneltyLevel", PeneltyLevel);
  PlayerPrefs::SetInt("GameDifficulity", GameDifficulity);
  PlayerPrefs::SetInt("FieldPositionsSet", FieldPositionsSet);
  PlayerPrefs::SetInt("GameTime", GameTime);
  PlayerPrefs::SetInt("SelectedBall", SelectedBall);
  for (int i = 0; i < kTeamCount; ++i) {
    PlayerPrefs::SetInt(Key("Team", i, "Speed"), Speed[size_t(i)]);
    PlayerPrefs::SetInt(Key("Team", i, "Attack"), Attack[size_t(i)]);
    PlayerPrefs::SetInt(Key("Team", i, "Power"), Power[size_t(i)]);
  }
  SaveArray(Wins, "Wins");
  SaveArray(ClothLockStatus, "ClothLockStatus");
  SaveArray(BallLockStatus, "BallLockStatus");
  SaveArray(ChallangeLockStatus, "ChallangeLockStatus");
  PlayerPrefs::SetInt("TournamentStage", TournamentStage);
  PlayerPrefs::SetInt("TournamentStatus", TournamentStatus);
  PlayerPrefs::SetInt("Group1", Group1);
  PlayerPrefs::SetInt("Group2", Group2);
  PlayerPrefs::SetInt("Group3", Group3);
  PlayerPrefs::SetInt("Group4", Group4);
  PlayerPrefs::SetInt("PlayerGroup", PlayerGroup);
  SaveArray(GroupOpponentID, "GroupOpponentID");
  PlayerPrefs::SetInt("TotalMatchWon", TotalMatchWon);
  PlayerPrefs::SetInt("TotalMatchLose", TotalMatchLose);
  PlayerPrefs::SetInt("TotalMatchesStarted", TotalMatchesStarted);
  PlayerPrefs::SetInt("TotalGolsMade", TotalGoalsMade);
  PlayerPrefs::SetInt("TotalGoalsRecieved", TotalGoalsRecieved);
  PlayerPrefs::SetInt("TotalShoots", TotalShoots);
  PlayerPrefs::SetInt("TotalCornerPlayed", TotalCornerPlayed);
  PlayerPrefs::SetInt("IsTournamentMatch", IsTournamentMatch);
}

void GameValues::ResetAll() {
  // Clears keys outside this record too, such as "flag_oplayer_no" from StartQuickMatch. Calling
  // GameValues::Save before LoadValues would put the old in-memory values back.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
}

// Touches memory only, not the store. The values repeat the initialisers in the header and must be
// kept in step with them. They are not the defaults of LoadValues: money is 100 here, but loading
// from an empty store gives 500, and team speed is 0 here against 50 there.
void GameValues::ResetToInitial() {
  SoundVolume = MusicVolume = 5;
  SelectedTeam = 0;
  Speed.fill(0);
  Attack.fill(0);
  Power.fill(0);
  PlayerUniform = 0;
  Group1 = 0, Group2 = 1, Group3 = 2, Group4 = 3;
  PlayerGroup = 0;
  PlayerMoney = 100;
  PeneltyLevel = 0;
  PeneltyNext = false;
  MatchTutorial = PaneltyTutorial = 1;
  TournamentStage = TournamentStatus = IsTournamentMatch = 0;
  GroupOpponentID.fill(0);
  TotalMatchWon = TotalMatchLose = TotalGoalsMade = TotalMatchesStarted = 0;
  TotalGoalsRecieved = TotalShoots = TotalCornerPlayed = 0;
  FieldPositionsSet = SelectedBall = 0;
  Wins.fill(0);
  // Element 0 is cleared as well; LoadLocks sets it back to 1 at the next load.
  ClothLockStatus.fill(0);
  BallLockStatus.fill(0);
  ChallangeLockStatus.fill(0);
  GameDifficulity = 0;
  GameTime = 5;
  isFirstRun = 0;
  ChallangeID = 0;
  isChallangeMode = MatchChallange = PaneltyChallange = false;
  GoalsRequired = 0;
}

void GameValues::RegisterState() {
  // The writer needs no capture because the fields are static, and it reads them when it runs, so
  // the output shows the values of that moment and not those at registration.
  eng::Engine::Get().AddStateWriter("GameValues", [](nlohmann::json& j) {
    j["SoundVolume"] = SoundVolume;
    j["MusicVolume"] = MusicVolume;
    j["SelectedTeam"] = SelectedTeam;
    // The JSON library writes a std::array as a JSON array, so position i is team i.
    j["Speed"] = Speed;
    j["Attack"] = Attack;
    j["Power"] = Power;
    j["PlayerUniform"] = PlayerUniform;
    j["Group1"] = Group1;
    j["Group2"] = Group2;
    j["Group3"] = Group3;
    j["Group4"] = Group4;
    j["PlayerGroup"] = PlayerGroup;
    j["PlayerMoney"] = PlayerMoney;
    j["PeneltyLevel"] = PeneltyLevel;
    j["PeneltyNext"] = PeneltyNext;
    j["MatchTutorial"] = MatchTutorial;
    j["PaneltyTutorial"] = PaneltyTutorial;
    j["TournamentStage"] = TournamentStage;
    j["TournamentStatus"] = TournamentStatus;
    j["IsTournamentMatch"] = IsTournamentMatch;
    j["GroupOpponentID"] = GroupOpponentID;
    j["TotalMatchWon"] = TotalMatchWon;
    j["TotalMatchLose"] = TotalMatchLose;
    // Names here follow the fields, not the store keys: this one is "TotalGolsMade" in the store,
    // and SelectedTeam is "flag_player_no".
    j["TotalGoalsMade"] = TotalGoalsMade;
    j["TotalMatchesStarted"] = TotalMatchesStarted;
    j["TotalGoalsRecieved"] = TotalGoalsRecieved;
    j["TotalShoots"] = TotalShoots;
    j["TotalCornerPlayed"] = TotalCornerPlayed;
    j["FieldPositionsSet"] = FieldPositionsSet;
    j["SelectedBall"] = SelectedBall;
    j["Wins"] = Wins;
    j["ClothLockStatus"] = ClothLockStatus;
    j["BallLockStatus"] = BallLockStatus;
    j["ChallangeLockStatus"] = ChallangeLockStatus;
    j["GameDifficulity"] = GameDifficulity;
    j["GameTime"] = GameTime;
    j["isFirstRun"] = isFirstRun;
    // The unstored fields are reported too, so the output covers more than Save writes.
    j["ChallangeID"] = ChallangeID;
    j["isChallangeMode"] = isChallangeMode;
    j["GoalsRequired"] = GoalsRequired;
    j["MatchChallange"] = MatchChallange;
    j["PaneltyChallange"] = PaneltyChallange;
  });
}

// With size 10, 9 passes, while 10 and -1 log a warning and give the fallback. The fallback is
// returned unchecked, so the caller must pass one that fits the table. The stored value is not
// corrected, so each later check of it warns again.
int CheckedIndex(int value, int size, const char* key, int fallback) {
  if (value >= 0 && value < size) return value;
  eng::log::Warn("stored value {} of \"{}\" is outside 0..{}; using {}", value, key, size - 1, fallback);
  return fallback;
}

const std::string& CheckedEntry(const std::vector<std::string>& table, int index, const char* key) {
  static const std::string none;
  // Testing for an empty table first is what makes the fallback index 0 valid. The result is a
  // reference into the table or to the static string, so the table must outlive its use; do not
  // pass a temporary.
  return table.empty() ? none : table[size_t(CheckedIndex(index, int(table.size()), key))];
}

int CheckedGameTime(int minutes) {
  // Only exact matches count, with no rounding to the nearest length: 10 gives 10, while 20 logs
  // and gives 5.
  for (int m : {5, 10, 15, 30, 45})
    if (minutes == m) return m;
  eng::log::Warn("stored value {} of \"GameTime\" is not a match length; using 5", minutes);
  return 5;
}

}  // namespace game
