#pragma once
// GameValues: the process-wide record of saved progress and settings. Code
// reads and writes the fields in memory; Save() copies every persisted field
// into the preference store under its fixed key, LoadValues() copies them back
// (the main menu does this each time it is created). The fields marked "not
// stored" survive scene changes but not a restart.
#include <array>
#include <string>
#include <vector>

#include "game/assets/Teams.h"  // kTeamCount: every team table has one entry per team index
#include "game/state/Economy.h"
#include "game/state/PrefKeys.h"

namespace game {

constexpr int kKitCount = 10;
constexpr int kBallCount = 10;
constexpr int kChallengeCount = 10;
constexpr int kGroupCount = 8;

// The record, one row a field, in declaration order. This list is the only
// place a field is named: the declarations below, LoadValues, Save, the reset
// to program-start values and the automation state all loop over it.
//   STORED(type, field, key, initial value, load default, valid range)
//   TABLE(length, field, key prefix, key suffix, load default, rule, valid range):
//     an int array, starting all zeros; element i is stored under prefix + i + suffix.
//     Rules: Plain; IndexIsDefault (an absent element loads as its own index);
//     FirstAlwaysOne (element 0 loads as 1 whatever is stored: the first kit,
//     ball and challenge are always available).
//   LOCAL(type, field, initial value): survives scene changes, not a restart.
// Valid ranges (GameValues.cpp): a stored value outside its range is repaired
// as it loads, with one log line, and the repair is written back. Amounts
// (Coins, Count, Attribute, Stage, Level) move to the nearest end; indices and
// flags (Team, Kit, Ball, Group, Flag, Difficulty, MatchLength) go back to the
// load default. Any: no range.
#define GAME_VALUES_RECORD(STORED, TABLE, LOCAL)                                              \
  STORED(float, SoundVolume, keys::kSoundVolume, 5, 5.0f, Any)                                \
  STORED(float, MusicVolume, keys::kMusicVolume, 5, 5.0f, Any)                                \
  STORED(int, SelectedTeam, keys::kFlagPlayerNo, 0, 0, Team)                                  \
  TABLE(kTeamCount, Speed, keys::kTeamPrefix, keys::kSpeedSuffix, 50, Plain, Attribute)       \
  TABLE(kTeamCount, Attack, keys::kTeamPrefix, keys::kAttackSuffix, 30, Plain, Attribute)     \
  TABLE(kTeamCount, Power, keys::kTeamPrefix, keys::kPowerSuffix, 30, Plain, Attribute)       \
  STORED(int, PlayerUniform, keys::kPlayerUniform, 0, 0, Kit)                                 \
  STORED(int, Group1, keys::kGroup1, 0, 0, Group)                                             \
  STORED(int, Group2, keys::kGroup2, 1, 1, Group)                                             \
  STORED(int, Group3, keys::kGroup3, 2, 2, Group)                                             \
  STORED(int, Group4, keys::kGroup4, 3, 3, Group)                                             \
  STORED(int, PlayerGroup, keys::kPlayerGroup, 0, 0, Group)                                   \
  STORED(int, PlayerMoney, keys::kPlayerMoney, 100, economy::kFirstRunCoins, Coins)           \
  STORED(int, PeneltyLevel, keys::kPeneltyLevel, 0, 0, Level)                                 \
  LOCAL(bool, PeneltyNext, false)                                                             \
  STORED(int, MatchTutorial, keys::kMatchTutorial, 1, 1, Flag)                                \
  STORED(int, PaneltyTutorial, keys::kPaneltyTutorial, 1, 1, Flag)                            \
  STORED(int, TournamentStage, keys::kTournamentStage, 0, 0, Stage)                           \
  STORED(int, TournamentStatus, keys::kTournamentStatus, 0, 0, Flag)                          \
  STORED(int, IsTournamentMatch, keys::kIsTournamentMatch, 0, 0, Flag)                        \
  TABLE(3, GroupOpponentID, keys::kGroupOpponentID, "", 0, IndexIsDefault, Team)              \
  STORED(int, TotalMatchWon, keys::kTotalMatchWon, 0, 0, Count)                               \
  STORED(int, TotalMatchLose, keys::kTotalMatchLose, 0, 0, Count)                             \
  STORED(int, TotalGoalsMade, keys::kTotalGolsMade, 0, 0, Count)                              \
  STORED(int, TotalMatchesStarted, keys::kTotalMatchesStarted, 0, 0, Count)                   \
  STORED(int, TotalGoalsRecieved, keys::kTotalGoalsRecieved, 0, 0, Count)                     \
  STORED(int, TotalShoots, keys::kTotalShoots, 0, 0, Count)                                   \
  STORED(int, TotalCornerPlayed, keys::kTotalCornerPlayed, 0, 0, Count)                       \
  STORED(int, FieldPositionsSet, keys::kFieldPositionsSet, 0, 0, Any)                         \
  STORED(int, SelectedBall, keys::kSelectedBall, 0, 0, Ball)                                  \
  TABLE(16, Wins, keys::kWins, "", 0, Plain, Count)                                           \
  TABLE(kKitCount, ClothLockStatus, keys::kClothLockStatus, "", 0, FirstAlwaysOne, Flag)      \
  TABLE(kBallCount, BallLockStatus, keys::kBallLockStatus, "", 0, FirstAlwaysOne, Flag)       \
  TABLE(kChallengeCount, ChallangeLockStatus, keys::kChallangeLockStatus, "", 0, FirstAlwaysOne, Flag) \
  STORED(int, GameDifficulity, keys::kGameDifficulity, 0, 0, Difficulty) /* 0 EASY, 1 NORMAL, 2 HARD */ \
  STORED(int, GameTime, keys::kGameTime, 5, 5, MatchLength) /* minutes: 5, 10, 15, 30 or 45 */ \
  STORED(int, isFirstRun, keys::kIsFirstRun, 0, 0, Flag)                                      \
  LOCAL(int, ChallangeID, 0)                                                                  \
  LOCAL(bool, isChallangeMode, false)                                                         \
  LOCAL(int, GoalsRequired, 0)                                                                \
  LOCAL(bool, MatchChallange, false)                                                          \
  LOCAL(bool, PaneltyChallange, false)

#define GAME_VALUES_DECLARE_STORED(type, field, key, initial, loadDefault, range) static inline type field = initial;
#define GAME_VALUES_DECLARE_TABLE(length, field, key, suffix, loadDefault, rule, range) \
  static inline std::array<int, length> field{};
#define GAME_VALUES_DECLARE_LOCAL(type, field, initial) static inline type field = initial;

struct GameValues {
  GAME_VALUES_RECORD(GAME_VALUES_DECLARE_STORED, GAME_VALUES_DECLARE_TABLE, GAME_VALUES_DECLARE_LOCAL)

  static void LoadValues();
  static void Save();
  // Coins paid (or charged, when negative), kept within 0..economy::kCoinCeiling.
  static void AddCoins(int amount);
  // One more of a statistic, stopping at economy::kCountCeiling instead of wrapping.
  static void CountOne(int& counter);
  // The keys other scenes hand over or count in (team indices, the score, the
  // tournament position, the rewarded-ad total), checked against their valid ranges: a stored value outside is
  // logged once and the key repaired in the store. LoadValues and every match
  // scene start run it.
  static void RepairHandOverKeys();
  // The valid range of a stored int key of the record or of the hand-over
  // keys; false for a key without one.
  static bool ValidRange(const std::string& key, int& lo, int& hi);
  // Deletes every key of the store and flushes it; in-memory values stay until LoadValues.
  static void ResetAll();
  // Back to the values the record has at program start (tests, a fresh run).
  static void ResetToInitial();
  // Registers the record with the automation state as "GameValues".
  static void RegisterState();
};

// A stored text the game reads, at most `cap` bytes: a longer one (a damaged
// or hand-edited store) is logged once and repaired to `def` in the store, so
// it is never copied again. Flags and picture names keep to kFlagTextCap,
// names the player types to kNameTextCap.
inline constexpr size_t kFlagTextCap = 256;
inline constexpr size_t kNameTextCap = 64;
std::string StoredText(const char* key, const std::string& def, size_t cap);

// Index checks for tables read with stored values: a value outside 0..size-1
// logs a line naming the key and falls back to `fallback`.
int CheckedIndex(int value, int size, const char* key, int fallback = 0);
// The entry of a per-team table (names, flag pictures) for a stored index; "" for an empty table.
const std::string& CheckedEntry(const std::vector<std::string>& table, int index, const char* key);
// The match length in minutes: one of 5, 10, 15, 30, 45 (anything else logs and gives 5).
int CheckedGameTime(int minutes);

}  // namespace game
