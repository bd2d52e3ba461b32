/*
 * Assigns starting values straight to the static values of InGameState_Script, Score and Game, so
 * no match object has to exist.
 */
#include "game/match/MatchStatics.h"

#include "game/match/InGameState_Script.h"
#include "game/match/Score.h"
#include "game/matchflow/ReplayRecord.h"

namespace game {

void ResetMatchStatics() {
  InGameState_Script::timer = 0;
  InGameState_Script::is_halfmatch_complete = false;
  InGameState_Script::is_fullmatch_complete = false;
  InGameState_Script::wholeMatch = {};
  // The scores stored in PlayerPrefs are not touched; InGameState_Script::Start clears those when
  // kIsMatchStart is 1.
  Score::Goal_player = Score::Goal_oplayer = 0;
  Score::Total_Shoot_Player = Score::Total_Shoot_OPlayer = 0;
  Score::Total_Corner_Player = Score::Total_Corner_OPlayer = 0;
  Score::Total_Win_Player = Score::Total_Win_OPlayer = 0;
  Score::time = 0;
  Score::fTime = 0;
  Score::is_ball_to_goalkeeper = false;
  Score::is_Player_enter_into_goal_area = false;
  Score::is_OPlayer_enter_into_goal_area = false;
  Score::is_menu_play = true;
  Game::Game_mode = Game_Modes::PLAY;
}

}  // namespace game
