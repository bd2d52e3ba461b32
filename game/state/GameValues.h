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
//   STORED(type, field, key, initial value, load default)
//   TABLE(length, field, key prefix, key suffix, load default, rule): an int
//     array, starting all zeros; element i is stored under prefix + i + suffix.
//     Rules: Plain; IndexIsDefault (an absent element loads as its own index);
//     FirstAlwaysOne (element 0 loads as 1 whatever is stored: the first kit,
//     ball and challenge are always available).
//   LOCAL(type, field, initial value): survives scene changes, not a restart.
#define GAME_VALUES_RECORD(STORED, TABLE, LOCAL)                                              \
  STORED(float, SoundVolume, keys::kSoundVolume, 5, 5.0f)                                     \
  STORED(float, MusicVolume, keys::kMusicVolume, 5, 5.0f)                                     \
  STORED(int, SelectedTeam, keys::kFlagPlayerNo, 0, 0)                                        \
  TABLE(kTeamCount, Speed, keys::kTeamPrefix, keys::kSpeedSuffix, 50, Plain)                  \
  TABLE(kTeamCount, Attack, keys::kTeamPrefix, keys::kAttackSuffix, 30, Plain)                \
  TABLE(kTeamCount, Power, keys::kTeamPrefix, keys::kPowerSuffix, 30, Plain)                  \
  STORED(int, PlayerUniform, keys::kPlayerUniform, 0, 0)                                      \
  STORED(int, Group1, keys::kGroup1, 0, 0)                                                    \
  STORED(int, Group2, keys::kGroup2, 1, 1)                                                    \
  STORED(int, Group3, keys::kGroup3, 2, 2)                                                    \
  STORED(int, Group4, keys::kGroup4, 3, 3)                                                    \
  STORED(int, PlayerGroup, keys::kPlayerGroup, 0, 0)                                          \
  STORED(int, PlayerMoney, keys::kPlayerMoney, 100, economy::kFirstRunCoins)                 \
  STORED(int, PeneltyLevel, keys::kPeneltyLevel, 0, 0)                                        \
  LOCAL(bool, PeneltyNext, false)                                                             \
  STORED(int, MatchTutorial, keys::kMatchTutorial, 1, 1)                                      \
  STORED(int, PaneltyTutorial, keys::kPaneltyTutorial, 1, 1)                                  \
  STORED(int, TournamentStage, keys::kTournamentStage, 0, 0)                                  \
  STORED(int, TournamentStatus, keys::kTournamentStatus, 0, 0)                                \
  STORED(int, IsTournamentMatch, keys::kIsTournamentMatch, 0, 0)                              \
  TABLE(3, GroupOpponentID, keys::kGroupOpponentID, "", 0, IndexIsDefault)                    \
  STORED(int, TotalMatchWon, keys::kTotalMatchWon, 0, 0)                                      \
  STORED(int, TotalMatchLose, keys::kTotalMatchLose, 0, 0)                                    \
  STORED(int, TotalGoalsMade, keys::kTotalGolsMade, 0, 0)                                     \
  STORED(int, TotalMatchesStarted, keys::kTotalMatchesStarted, 0, 0)                          \
  STORED(int, TotalGoalsRecieved, keys::kTotalGoalsRecieved, 0, 0)                            \
  STORED(int, TotalShoots, keys::kTotalShoots, 0, 0)                                          \
  STORED(int, TotalCornerPlayed, keys::kTotalCornerPlayed, 0, 0)                              \
  STORED(int, FieldPositionsSet, keys::kFieldPositionsSet, 0, 0)                              \
  STORED(int, SelectedBall, keys::kSelectedBall, 0, 0)                                        \
  TABLE(16, Wins, keys::kWins, "", 0, Plain)                                                  \
  TABLE(kKitCount, ClothLockStatus, keys::kClothLockStatus, "", 0, FirstAlwaysOne)            \
  TABLE(kBallCount, BallLockStatus, keys::kBallLockStatus, "", 0, FirstAlwaysOne)             \
  TABLE(kChallengeCount, ChallangeLockStatus, keys::kChallangeLockStatus, "", 0, FirstAlwaysOne) \
  STORED(int, GameDifficulity, keys::kGameDifficulity, 0, 0) /* 0 EASY, 1 NORMAL, 2 HARD */   \
  STORED(int, GameTime, keys::kGameTime, 5, 5) /* minutes: 5, 10, 15, 30 or 45 */             \
  STORED(int, isFirstRun, keys::kIsFirstRun, 0, 0)                                            \
  LOCAL(int, ChallangeID, 0)                                                                  \
  LOCAL(bool, isChallangeMode, false)                                                         \
  LOCAL(int, GoalsRequired, 0)                                                                \
  LOCAL(bool, MatchChallange, false)                                                          \
  LOCAL(bool, PaneltyChallange, false)

#define GAME_VALUES_DECLARE_STORED(type, field, key, initial, loadDefault) static inline type field = initial;
#define GAME_VALUES_DECLARE_TABLE(length, field, key, suffix, loadDefault, rule) \
  static inline std::array<int, length> field{};
#define GAME_VALUES_DECLARE_LOCAL(type, field, initial) static inline type field = initial;

struct GameValues {
  GAME_VALUES_RECORD(GAME_VALUES_DECLARE_STORED, GAME_VALUES_DECLARE_TABLE, GAME_VALUES_DECLARE_LOCAL)

  static void LoadValues();
  static void Save();
  // Deletes every key of the store and flushes it; in-memory values stay until LoadValues.
  static void ResetAll();
  // Back to the values the record has at program start (tests, a fresh run).
  static void ResetToInitial();
  // Registers the record with the automation state as "GameValues".
  static void RegisterState();
};

// Index checks for tables read with stored values: a value outside 0..size-1
// logs a line naming the key and falls back to `fallback`.
int CheckedIndex(int value, int size, const char* key, int fallback = 0);
// The entry of a per-team table (names, flag pictures) for a stored index; "" for an empty table.
const std::string& CheckedEntry(const std::vector<std::string>& table, int index, const char* key);
// The match length in minutes: one of 5, 10, 15, 30, 45 (anything else logs and gives 5).
int CheckedGameTime(int minutes);

}  // namespace game
