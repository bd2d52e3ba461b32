#pragma once
// The match's state enumerations, shared by the state machine, the ball,
// the players and the keepers, with their names for the automation state.
#include <cstdint>

namespace game {

enum class InGameState : int32_t {
  PLAYING = 0,
  KICK_OFF = 1,
  GOAL = 2,
  SAQUE_BANDA = 3,             // throw-in: choose and place the thrower
  SAQUE_BANDA_APUNTANDO = 4,   // throw-in: thrower holds the ball and waits
  SAQUE_BANDA_SACANDO = 5,     // throw-in: throwing, release
  SAQUE_BANDA_SACADO = 6,      // throw-in done
  CORNER = 7,                  // ball over a goal line: corner or goal kick
  CORNER_APUNTANDO = 8,        // corner: taker aims and waits
  CORNER_SACANDO = 9,          // corner: taker steps back
  CORNER_SACANDO_2 = 10,       // corner: kick and release
  CORNER_SACADO = 11,          // corner done
  SAQUE_PUERTA = 12,           // goal kick: place ball and keeper
  SAQUE_PUERTA_CARRERILLA = 13,// goal kick: keeper's run-up backwards
  SAQUE_PUERTA_SACANDO1 = 14,  // goal kick: keeper runs in and kicks
  REPLAY = 15,                 // after a goal: everybody frozen while the replay runs
  NEWGOAL = 16,
};

enum class Player_State : int32_t {
  RESTING = 0,
  GO_ORIGIN = 1,
  CONTROLLING = 2,
  PASSING = 3,
  SHOOTING = 4,
  MOVE_AUTOMATIC = 5,
  ONE_STEP_BACK = 6,
  STOLE_BALL = 7,
  OPONENT_ATTACK = 8,
  PICK_BALL = 9,
  CHANGE_DIRECTION = 10,
  SAQUE_BANDA = 11,
  SAQUE_CORNER1 = 12,
  SAQUE_CORNER1_COUNTER = 13,
};

enum class TypePlayer : int32_t { DEFENDER = 0, MIDDLER = 1, ATTACKER = 2 };

enum class GoalKeeper_State : int32_t {
  RESTING = 0,
  GO_ORIGIN = 1,
  STOLE_BALL = 2,
  GET_BALL_DOWN = 3,
  UP_WITH_BALL = 4,
  PASS_HAND = 5,
  SAQUE_PUERTA = 6,
  JUMP_LEFT = 7,
  JUMP_RIGHT = 8,
  JUMP_LEFT_RASO = 9,
  JUMP_RIGHT_RASO = 10,
  Jump_high = 11,
  Jump_up = 12,
  Jump_down = 13,
  Replay = 14,
};

const char* ToString(InGameState s);
const char* ToString(Player_State s);
const char* ToString(TypePlayer t);
const char* ToString(GoalKeeper_State s);

}  // namespace game
