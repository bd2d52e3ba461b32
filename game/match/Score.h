#pragma once
// Score: static statistics of the running match (goals, shots, goal-line
// restarts, minute, shooting-area flags), read by the result and pause windows
// and by the players.

namespace game {

struct Score {
  static inline int Goal_player = 0;
  static inline int Goal_oplayer = 0;
  static inline int Total_Shoot_Player = 0;
  static inline int Total_Shoot_OPlayer = 0;
  static inline int Total_Corner_Player = 0;
  static inline int Total_Corner_OPlayer = 0;
  static inline int Total_Win_Player = 0;
  static inline int Total_Win_OPlayer = 0;
  static inline int time = 0;        // whole match minutes
  static inline float fTime = 0;     // match minutes with fraction
  static inline bool is_ball_to_goalkeeper = false;
  static inline bool is_Player_enter_into_goal_area = false;
  static inline bool is_OPlayer_enter_into_goal_area = false;
  static inline bool is_menu_play = true;

  // Registers the record with the automation state as "Score".
  static void RegisterState();
};

}  // namespace game
