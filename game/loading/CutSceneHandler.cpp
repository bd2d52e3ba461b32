/*
 * Works out which team is home from the stored team numbers and the current half, fills in the
 * names and flags, then waits out the timeline in a coroutine before showing the loading screen.
 * homeTeam and awayTeam keep the result for WriteState.
 */
#include "game/loading/CutSceneHandler.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loading/CutSceneTimeline.h"
#include "game/state/GameValues.h"
#include "game/state/Launch.h"
#include "game/state/PrefKeys.h"

namespace game {

using eng::PlayerPrefs;

void CutSceneHandler::Start() {
  int player = PlayerPrefs::GetInt(keys::kFlagPlayerNo), opponent = PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  bool firstHalf = Launch::IsFirstHalf();
  // The keys swap along with the numbers, so each index stays paired with the preference it was
  // read from. With player 3 and opponent 7, the first half gives home 3 and away 7, and otherwise
  // home is 7 and away 3.
  const char* homeKey = firstHalf ? keys::kFlagPlayerNo : keys::kFlagOplayerNo;
  const char* awayKey = firstHalf ? keys::kFlagOplayerNo : keys::kFlagPlayerNo;
  homeTeam = firstHalf ? player : opponent;
  awayTeam = firstHalf ? opponent : player;
  if (text_player) text_player->text = CheckedEntry(name_flages, homeTeam, homeKey);
  if (text_oplayer) text_oplayer->text = CheckedEntry(name_flages, awayTeam, awayKey);
  if (sp_Pflage) sp_Pflage->SetPicture(CheckedEntry(flage, homeTeam, homeKey));
  if (sp_oflage) sp_oflage->SetPicture(CheckedEntry(flage, awayTeam, awayKey));
  StartCoroutine(WaitForTimeline());
}

eng::Routine CutSceneHandler::WaitForTimeline() {
  // Without a timeline the wait is 0 s. It runs on the set duration and does not consult the
  // timeline's elapsed().
  co_await eng::WaitForSeconds(CutScene ? CutScene->duration : 0);
  if (LoadingScreen) LoadingScreen->SetActive(true);
}

void CutSceneHandler::WriteState(nlohmann::json& out) const {
  out["home"] = text_player ? text_player->text : "";
  out["away"] = text_oplayer ? text_oplayer->text : "";
  out["homeTeam"] = homeTeam;
  out["awayTeam"] = awayTeam;
  out["loadingShown"] = LoadingScreen && LoadingScreen->activeSelf();
}

}  // namespace game
