#pragma once
// Every key of the preference store, once. The store is the save file: these
// names are what a player's saved progress is filed under, so a key is never
// renamed (the misspelt ones included: "TotalGolsMade", "tounament_status").
// Keys that end in an index ("Wins" + i, "Team" + i + "Speed", "group_t_" + n)
// are made by the helpers at the bottom: the prefix, then the decimal index.
#include <string>

namespace game::keys {

// ---- GameValues: the saved record (LoadValues and Save) ----
inline constexpr char kSoundVolume[] = "SoundVolume";
inline constexpr char kMusicVolume[] = "MusicVolume";
inline constexpr char kFlagPlayerNo[] = "flag_player_no";  // GameValues::SelectedTeam, also read by every match scene
inline constexpr char kTeamPrefix[] = "Team";             // "Team" + i + "Speed" / "Attack" / "Power"
inline constexpr char kSpeedSuffix[] = "Speed";
inline constexpr char kAttackSuffix[] = "Attack";
inline constexpr char kPowerSuffix[] = "Power";
inline constexpr char kPlayerUniform[] = "PlayerUniform";
inline constexpr char kGroup1[] = "Group1";
inline constexpr char kGroup2[] = "Group2";
inline constexpr char kGroup3[] = "Group3";
inline constexpr char kGroup4[] = "Group4";
inline constexpr char kPlayerGroup[] = "PlayerGroup";
inline constexpr char kPlayerMoney[] = "PlayerMoney";
inline constexpr char kPeneltyLevel[] = "PeneltyLevel";
inline constexpr char kMatchTutorial[] = "MatchTutorial";
inline constexpr char kPaneltyTutorial[] = "PaneltyTutorial";
inline constexpr char kTournamentStage[] = "TournamentStage";
inline constexpr char kTournamentStatus[] = "TournamentStatus";
inline constexpr char kIsTournamentMatch[] = "IsTournamentMatch";
inline constexpr char kGroupOpponentID[] = "GroupOpponentID";  // + i, i = 0..2
inline constexpr char kTotalMatchWon[] = "TotalMatchWon";
inline constexpr char kTotalMatchLose[] = "TotalMatchLose";
inline constexpr char kTotalGolsMade[] = "TotalGolsMade";  // GameValues::TotalGoalsMade
inline constexpr char kTotalMatchesStarted[] = "TotalMatchesStarted";
inline constexpr char kTotalGoalsRecieved[] = "TotalGoalsRecieved";
inline constexpr char kTotalShoots[] = "TotalShoots";
inline constexpr char kTotalCornerPlayed[] = "TotalCornerPlayed";
inline constexpr char kFieldPositionsSet[] = "FieldPositionsSet";
inline constexpr char kSelectedBall[] = "SelectedBall";
inline constexpr char kWins[] = "Wins";                                // + i, i = 0..15
inline constexpr char kClothLockStatus[] = "ClothLockStatus";          // + kit index
inline constexpr char kBallLockStatus[] = "BallLockStatus";            // + ball index
inline constexpr char kChallangeLockStatus[] = "ChallangeLockStatus";  // + challenge index
inline constexpr char kGameDifficulity[] = "GameDifficulity";
inline constexpr char kGameTime[] = "GameTime";
inline constexpr char kIsFirstRun[] = "isFirstRun";

// ---- The hand-over between scenes: which teams play, the running score ----
inline constexpr char kFlagOplayerNo[] = "flag_oplayer_no";  // the opponent's team index
inline constexpr char kIsMatchStart[] = "is_match_start";    // 1: the next match scene begins a new match
inline constexpr char kIsHalfTime[] = "isHalfTime";          // "True" while the second half is played
inline constexpr char kHalfTimeTrue[] = "True";
inline constexpr char kHalfTimeFalse[] = "False";
inline constexpr char kIsQuickmatch[] = "is_Quickmatch";
inline constexpr char kScorePlayer[] = "score_player";
inline constexpr char kScoreOpponent[] = "score_opponent";
inline constexpr char kIsGameOver[] = "is_game_over";  // marker: a half or the match has ended

// ---- Tournament ----
inline constexpr char kFlagTplayerNo[] = "flag_Tplayer_no";          // the player's team when it was set up
inline constexpr char kGroupT[] = "group_t_";                        // + n, n = 0..3: the drawn opponents
inline constexpr char kTounamentStatus[] = "tounament_status";       // index of the next opponent
inline constexpr char kIsTounamentTeamSet[] = "is_tounament_team_set";
inline constexpr char kIsTournament[] = "is_tournament";             // the older menu's tournament marker
// The group table of the running tournament, + j for the opponent's place 0..2 in GroupOpponentID.
inline constexpr char kTournamentPlayed[] = "TournamentPlayed";
inline constexpr char kTournamentWon[] = "TournamentWon";
inline constexpr char kTournamentLost[] = "TournamentLost";

// ---- The older menu's settings ----
inline constexpr char kTimes[] = "times";
inline constexpr char kMode[] = "mode";
inline constexpr char kSound[] = "sound";

// ---- Names and the profile (two different name keys) ----
inline constexpr char kMenuPlayerName[] = "playername";  // the main menu's name field
inline constexpr char kPlayerName[] = "PlayerName";      // the profile panel and the login screen
inline constexpr char kProfileConfirm[] = "ProfileConfirm";
inline constexpr char kSelectedPicName[] = "SelectedPicName";
inline constexpr char kSelectedFlagName[] = "SelectedFlagName";
inline constexpr char kFirstPlay[] = "FirstPlay";

// ---- The match's pitch look, kept for the second half ----
inline constexpr char kGroundLook[] = "GroundLook";

// ---- Loading, consent and rewards ----
inline constexpr char kLastLevel[] = "LastLevel";
inline constexpr char kGDPRPenal[] = "GDPRPenal";
inline constexpr char kAdmobGdpr[] = "AdmobGdpr";
inline constexpr char kWelcomegift[] = "Welcomegift";
inline constexpr char kTotalEarning[] = "TotalEarning";
inline constexpr char kFreeCash[] = "FreeCash";

// ---- Ad settings (read when the ad manager is created) ----
inline constexpr char kAdsReleaseDate[] = "AdsReleaseDate";  // "YYYY-MM-DD": ads of gated callers start that day
inline constexpr char kAdSchedule[] = "AdSchedule";          // the simulated networks' fill schedule

// A key of an indexed list: the prefix, the decimal index, then the suffix.
inline std::string Indexed(const char* prefix, int index, const char* suffix = "") {
  return prefix + std::to_string(index) + suffix;
}
inline std::string TeamSpeed(int team) { return Indexed(kTeamPrefix, team, kSpeedSuffix); }
inline std::string TeamAttack(int team) { return Indexed(kTeamPrefix, team, kAttackSuffix); }
inline std::string TeamPower(int team) { return Indexed(kTeamPrefix, team, kPowerSuffix); }
inline std::string GroupT(int n) { return Indexed(kGroupT, n); }

}  // namespace game::keys
