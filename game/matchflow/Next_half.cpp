/*
 * Fills a panel's header from saved preferences, then settles a finished match by one of two
 * routes. manage_window calls winner to record and pay the result, then chooses between the replay
 * and next buttons; ChallangeComplete pays a challenge and offers replay only. Both routes go
 * through Pay, which changes the coins without saving, and both end their payment with
 * GameValues::Save.
 */
#include "game/matchflow/Next_half.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/Sound_Manager.h"
#include "game/career/TournamentManager.h"
#include "game/match/Score.h"
#include "game/state/Economy.h"
#include "game/state/GameValues.h"

namespace game {

using eng::PlayerPrefs;

namespace {
// Widgets start out null and a panel may leave some unset, so a missing one is skipped.
void SetText(eng::ui::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void Show(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
Sound_Manager* Sounds() { return Sound_Manager::instance.get(); }
}  // namespace

// The key names the preference the index was read from, and goes to CheckedEntry along with it.
const std::string& Next_half::CountryName(int index, const char* key) const { return CheckedEntry(country, index, key); }
const std::string& Next_half::FlagPath(int index, const char* key) const { return CheckedEntry(flage, index, key); }

// The pointer belongs to stateName and is good only until that string changes.
const char* Next_half::StateName() const { return stateName.c_str(); }

void Next_half::Awake() {
  int p = PlayerPrefs::GetInt(keys::kFlagPlayerNo), o = PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  if (Player_flage) Player_flage->SetPicture(FlagPath(p, keys::kFlagPlayerNo));
  if (oplayer_flage) oplayer_flage->SetPicture(FlagPath(o, keys::kFlagOplayerNo));
  SetText(player_text, CountryName(p, keys::kFlagPlayerNo));
  SetText(oplayer_text, CountryName(o, keys::kFlagOplayerNo));
  SetText(Score_player, std::to_string(PlayerPrefs::GetInt(keys::kScorePlayer)));
  SetText(Score_oponent, std::to_string(PlayerPrefs::GetInt(keys::kScoreOpponent)));
}

// Runs each time the panel is shown, so every showing starts its own hold; zero or less asks for
// none.
void Next_half::OnEnable() {
  if (holdPresses <= 0) return;
  if (!eng::Engine::Exists()) return;
  if (auto* ui = eng::Engine::Get().FindModule<eng::ui::UiSystem>()) ui->HoldPresses(holdPresses);
}

void Next_half::Pay(int coins) {
  SetText(RewardText, " XP Reward: " + std::to_string(coins));
  GameValues::AddCoins(coins);
}

// Each call records and pays again, so it must run once per match. Every branch sets
// is_player_winer, which starts as true and is read by manage_window afterwards.
void Next_half::winner() {
  ++resultsPaid;
  int P = PlayerPrefs::GetInt(keys::kScorePlayer), O = PlayerPrefs::GetInt(keys::kScoreOpponent);
  int pTeam = PlayerPrefs::GetInt(keys::kFlagPlayerNo), oTeam = PlayerPrefs::GetInt(keys::kFlagOplayerNo);
  // A tournament match fills the group table and, when won, moves on to the next opponent.
  TournamentManager::RecordResult(P, O);
  if (P > O) {
    GameValues::CountOne(GameValues::TotalMatchWon);
    Pay(economy::kMatchResult.won);
    SetText(text_status, CountryName(pTeam, keys::kFlagPlayerNo) + "  WON THE MATCH");
    is_player_winer = true;
    Show(WinEffect, true);
    if (auto* s = Sounds()) s->PlayMatchWin();
  } else if (P < O) {
    SetText(text_status, CountryName(oTeam, keys::kFlagOplayerNo) + "  WON THE MATCH");
    is_player_winer = false;
    Show(FailEffect, true);
    if (auto* s = Sounds()) s->PlayMatchLose();
    GameValues::CountOne(GameValues::TotalMatchLose);
    Pay(economy::kMatchResult.lost);
  } else {
    // A draw counts as not won for the tournament step, and has no effect object, sound or
    // win/loss count.
    SetText(text_status, "Match WithDraw !");
    is_player_winer = false;
    Pay(economy::kMatchResult.drawn);
  }
  SetText(Text_Goal_player, std::to_string(Score::Goal_player));
  SetText(Text_Goal_oplayer, std::to_string(Score::Goal_oplayer));
  GameValues::Save();
  eng::log::Info("result {}:{} paid; coins {}", P, O, GameValues::PlayerMoney);
}

void Next_half::manage_window() {
  // Has to come first: the choice of buttons below depends on the is_player_winer it sets.
  winner();
  // A quick match leaves the tournament status untouched.
  if (PlayerPrefs::GetInt(keys::kIsQuickmatch) == 1) {
    Show(replay_btn, true);
    Show(next_btn, false);
    return;
  }
  int S = PlayerPrefs::GetInt(keys::kTounamentStatus);
  // The run ends on a win at status 3 or more, or on a loss or draw at 1 or more. A win at 2
  // offers next and stores 3; a loss at 0 still goes on and stores 1, but another at 1 resets the
  // status and the team choice to 0.
  if ((is_player_winer && S > 2) || (!is_player_winer && S > 0)) {
    Show(replay_btn, true);
    Show(next_btn, false);
    PlayerPrefs::SetInt(keys::kTounamentStatus, 0);
    PlayerPrefs::SetInt(keys::kIsTounamentTeamSet, 0);
  } else {
    Show(replay_btn, false);
    Show(next_btn, true);
    PlayerPrefs::SetInt(keys::kTounamentStatus, S + 1);
  }
}

void Next_half::ChallangeComplete(bool isPlayerWon) {
  // The reward the panel shows is paid, once, and saved at once.
  if (challengePaid) return;
  // Raised before anything is paid, so a repeated call returns above without touching the coins,
  // the count or the panel.
  challengePaid = true;
  ++resultsPaid;
  // PLAY AGAIN stands alone in its place: the tournament's NEXT shares it.
  Show(replay_btn, true);
  Show(next_btn, false);
  if (isPlayerWon) {
    // Unlocks the entry after the current one: ID 3 opens entry 4 and ID 8 opens entry 9, while 9
    // and up open nothing. The max keeps a negative ID from giving an index below 0.
    if (GameValues::ChallangeID <= 8) GameValues::ChallangeLockStatus[size_t(std::max(0, GameValues::ChallangeID + 1))] = 1;
    SetText(text_status, "CHALLANGE COMPLETE");
    Show(WinEffect, true);
    if (auto* s = Sounds()) s->PlayMatchWin();
    Pay(economy::kMatchChallengeCompleted);
  } else {
    SetText(text_status, "CHALLANGE FAILED!");
    Show(FailEffect, true);
    if (auto* s = Sounds()) s->PlayMatchLose();
    Pay(economy::kMatchChallengeFailed);
  }
  GameValues::Save();
}

// Unset texts are written as empty strings, so the same keys appear for every panel.
void Next_half::WriteState(nlohmann::json& out) const {
  out["is_player_winer"] = is_player_winer;
  out["resultsPaid"] = resultsPaid;
  out["challengePaid"] = challengePaid;
  out["text_status"] = text_status ? text_status->text : "";
  out["RewardText"] = RewardText ? RewardText->text : "";
  out["Score_player"] = Score_player ? Score_player->text : "";
  out["Score_oponent"] = Score_oponent ? Score_oponent->text : "";
  out["active"] = gameObject->activeInHierarchy();
}

}  // namespace game
