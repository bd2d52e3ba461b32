/*
 * Publishes the match statistics to the engine's state output under the name "Score".
 */
#include "game/match/Score.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace game {

void Score::RegisterState() {
  // The writer captures nothing because the fields are static, so each call reads the values of
  // that moment, and no Score object has to exist or outlive the registration.
  eng::Engine::Get().AddStateWriter("Score", [](nlohmann::json& j) {
    j["Goal_player"] = Goal_player;
    j["Goal_oplayer"] = Goal_oplayer;
    j["Total_Shoot_Player"] = Total_Shoot_Player;
    j["Total_Shoot_OPlayer"] = Total_Shoot_OPlayer;
    j["Total_Corner_Player"] = Total_Corner_Player;
    j["Total_Corner_OPlayer"] = Total_Corner_OPlayer;
    j["Total_Win_Player"] = Total_Win_Player;
    j["Total_Win_OPlayer"] = Total_Win_OPlayer;
    j["time"] = time;
    j["fTime"] = fTime;
    j["is_ball_to_goalkeeper"] = is_ball_to_goalkeeper;
    j["is_Player_enter_into_goal_area"] = is_Player_enter_into_goal_area;
    j["is_OPlayer_enter_into_goal_area"] = is_OPlayer_enter_into_goal_area;
    j["is_menu_play"] = is_menu_play;
  });
}

}  // namespace game
