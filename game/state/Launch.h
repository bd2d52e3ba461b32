#pragma once
// Launch: the keys a scene writes when it starts or leaves a match or a
// shoot-out. Scenes never call each other; the next scene reads these keys
// from the preference store when it starts. Each call writes one mode's keys
// and nothing else: the caller still loads the scene (and saves, where the
// record changed).
namespace game {

struct Launch {
  // A new quick match (also how a match challenge is played) between the
  // player's team and `opponent`; not a tournament match.
  static void QuickMatch(int userTeam, int opponent);
  // A new match of the running tournament against `opponent`; marks the
  // tournament as running and the match as counting for it.
  static void TournamentMatch(int opponent);
  // A shoot-out between the player's team and `opponent`.
  static void ShootOut(int userTeam, int opponent);
  // The same match again from the kick-off of the first half.
  static void Restart();
  // The half-time hand-over: the match scene reloads and carries on at minute 45.
  static void SecondHalf();
  // Leaving the match for the menu: whatever starts next begins a new match.
  static void BackToMenu();

  // True while the first half is played (the half-time hand-over has not happened).
  static bool IsFirstHalf();
};

}  // namespace game
