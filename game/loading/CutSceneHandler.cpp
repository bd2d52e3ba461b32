#include "game/loading/CutSceneHandler.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loading/CutSceneTimeline.h"
#include "game/state/GameValues.h"

namespace game {

using eng::PlayerPrefs;

void CutSceneHandler::Start() {
  int player = PlayerPrefs::GetInt("flag_player_no"), opponent = PlayerPrefs::GetInt("flag_oplayer_no");
  bool firstHalf = PlayerPrefs::GetString("isHalfTime") == "False";
  const char* homeKey = firstHalf ? "flag_player_no" : "flag_oplayer_no";
  const char* awayKey = firstHalf ? "flag_oplayer_no" : "flag_player_no";
  homeTeam = firstHalf ? player : opponent;
  awayTeam = firstHalf ? opponent : player;
  if (text_player) text_player->text = CheckedEntry(name_flages, homeTeam, homeKey);
  if (text_oplayer) text_oplayer->text = CheckedEntry(name_flages, awayTeam, awayKey);
  if (sp_Pflage) sp_Pflage->SetPicture(CheckedEntry(flage, homeTeam, homeKey));
  if (sp_oflage) sp_oflage->SetPicture(CheckedEntry(flage, awayTeam, awayKey));
  StartCoroutine(WaitForTimeline());
}

eng::Routine CutSceneHandler::WaitForTimeline() {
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
