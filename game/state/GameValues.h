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

namespace game {

constexpr int kKitCount = 10;
constexpr int kBallCount = 10;
constexpr int kChallengeCount = 10;
constexpr int kGroupCount = 8;

struct GameValues {
  static inline float SoundVolume = 5;
  static inline float MusicVolume = 5;
  static inline int SelectedTeam = 0;                        // "flag_player_no"
  static inline std::array<int, kTeamCount> Speed{};         // "Team" + i + "Speed"
  static inline std::array<int, kTeamCount> Attack{};        // "Team" + i + "Attack"
  static inline std::array<int, kTeamCount> Power{};         // "Team" + i + "Power"
  static inline int PlayerUniform = 0;
  static inline int Group1 = 0, Group2 = 1, Group3 = 2, Group4 = 3;
  static inline int PlayerGroup = 0;
  static inline int PlayerMoney = 100;
  static inline int PeneltyLevel = 0;
  static inline bool PeneltyNext = false;                    // not stored
  static inline int MatchTutorial = 1;
  static inline int PaneltyTutorial = 1;
  static inline int TournamentStage = 0;
  static inline int TournamentStatus = 0;
  static inline int IsTournamentMatch = 0;
  static inline std::array<int, 3> GroupOpponentID{};
  static inline int TotalMatchWon = 0;
  static inline int TotalMatchLose = 0;
  static inline int TotalGoalsMade = 0;                      // "TotalGolsMade"
  static inline int TotalMatchesStarted = 0;
  static inline int TotalGoalsRecieved = 0;
  static inline int TotalShoots = 0;
  static inline int TotalCornerPlayed = 0;
  static inline int FieldPositionsSet = 0;
  static inline int SelectedBall = 0;
  static inline std::array<int, 16> Wins{};
  static inline std::array<int, kKitCount> ClothLockStatus{};
  static inline std::array<int, kBallCount> BallLockStatus{};
  static inline std::array<int, kChallengeCount> ChallangeLockStatus{};
  static inline int GameDifficulity = 0;                     // 0 EASY, 1 NORMAL, 2 HARD
  static inline int GameTime = 5;                            // minutes: 5, 10, 15, 30 or 45
  static inline int isFirstRun = 0;
  static inline int ChallangeID = 0;                         // not stored
  static inline bool isChallangeMode = false;                // not stored
  static inline int GoalsRequired = 0;                       // not stored
  static inline bool MatchChallange = false;                 // not stored
  static inline bool PaneltyChallange = false;               // not stored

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
