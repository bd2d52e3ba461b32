/*
 * Passes match setup between scenes by two routes: most values go straight into the preference
 * store, while the tournament flags change in GameValues' memory and wait there for
 * GameValues::Save().
 */
#include "game/state/Launch.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {
namespace {
using eng::PlayerPrefs;

// Resets the half-time text too, since a leftover "True" would make IsFirstHalf() report a second
// half.
void NewMatch() {
  PlayerPrefs::SetInt(keys::kIsMatchStart, 1);
  PlayerPrefs::SetString(keys::kIsHalfTime, keys::kHalfTimeFalse);
}
}  // namespace

void Launch::QuickMatch(int userTeam, int opponent) {
  NewMatch();
  PlayerPrefs::SetInt(keys::kIsQuickmatch, 1);
  GameValues::IsTournamentMatch = 0;
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, userTeam);
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, opponent);
}

void Launch::TournamentMatch(int opponent) {
  NewMatch();
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, opponent);
  GameValues::TournamentStatus = 1;
  GameValues::IsTournamentMatch = 1;
}

void Launch::ShootOut(int userTeam, int opponent) {
  PlayerPrefs::SetInt(keys::kFlagPlayerNo, userTeam);
  PlayerPrefs::SetInt(keys::kFlagOplayerNo, opponent);
}

// Leaves the team keys and tournament flags alone, so the same pairing is played.
void Launch::Restart() { NewMatch(); }

void Launch::SecondHalf() {
  PlayerPrefs::SetInt(keys::kIsGameOver, 0);
  PlayerPrefs::SetInt(keys::kIsMatchStart, 0);
  PlayerPrefs::SetString(keys::kIsHalfTime, keys::kHalfTimeTrue);
}

void Launch::BackToMenu() { PlayerPrefs::SetInt(keys::kIsMatchStart, 1); }

// An over-long stored text is repaired to "False" and so counts as the first half.
bool Launch::IsFirstHalf() {
  return StoredText(keys::kIsHalfTime, keys::kHalfTimeFalse, kFlagTextCap) == keys::kHalfTimeFalse;
}

}  // namespace game
