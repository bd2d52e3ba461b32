/*
 * Picks one team number from PlayerPrefs in Awake and paints it on the flag and name widgets. The
 * player branch only reads; the other turns the stored step into a list entry and writes that team
 * back as the opponent.
 */
#include "game/career/Tournament_status.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/assets/Teams.h"
#include "game/state/GameValues.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void Tournament_status::Awake() {
  if (is_player_team) {
    teamno = PlayerPrefs::GetInt(keys::kFlagPlayerNo);
    eng::log::Debug("p = {}", teamno);
  } else {
    group_set = PlayerPrefs::GetInt(keys::kTounamentStatus);
    eng::log::Debug("s = {}", group_set);
    // The list has four entries; a damaged step reads the first.
    int step = CheckedIndex(group_set, 4, keys::kTounamentStatus);
    // The step picks the list key, so a stored step of 2 reads GroupT(2).
    teamno = PlayerPrefs::GetInt(keys::GroupT(step));
    PlayerPrefs::SetInt(keys::kFlagOplayerNo, teamno);
    eng::log::Debug("t = {}", teamno);
  }
  int shown = CheckedIndex(teamno, kTeamCount, is_player_team ? keys::kFlagPlayerNo : keys::kGroupT);
  if (Flag) Flag->SetPicture("Flags/" + std::to_string(shown));
  if (country_name) country_name->text = TeamName(shown);
}

}  // namespace game
