/*
 * Turns the match's enum values into text for the automation state. Each overload casts its value
 * to int and indexes a table, so the order of the names must follow the numbering in MatchTypes.h.
 */
#include "game/match/MatchTypes.h"

#include <cstddef>

namespace game {
namespace {
// N is deduced from the table, so the bound follows its length. With the 17 names of InGameState,
// 16 gives "NEWGOAL", while 17 or a negative value gives "?".
template <std::size_t N>
const char* Name(const char* const (&names)[N], int v) {
  return v >= 0 && std::size_t(v) < N ? names[v] : "?";
}
}  // namespace

const char* ToString(InGameState s) {
  static const char* const n[] = {"PLAYING", "KICK_OFF", "GOAL", "SAQUE_BANDA", "SAQUE_BANDA_APUNTANDO",
                                  "SAQUE_BANDA_SACANDO", "SAQUE_BANDA_SACADO", "CORNER", "CORNER_APUNTANDO",
                                  "CORNER_SACANDO", "CORNER_SACANDO_2", "CORNER_SACADO", "SAQUE_PUERTA",
                                  "SAQUE_PUERTA_CARRERILLA", "SAQUE_PUERTA_SACANDO1", "REPLAY", "NEWGOAL"};
  return Name(n, int(s));
}

const char* ToString(Player_State s) {
  static const char* const n[] = {"RESTING", "GO_ORIGIN", "CONTROLLING", "PASSING", "SHOOTING",
                                  "MOVE_AUTOMATIC", "ONE_STEP_BACK", "STOLE_BALL", "OPONENT_ATTACK",
                                  "PICK_BALL", "CHANGE_DIRECTION", "SAQUE_BANDA", "SAQUE_CORNER1",
                                  "SAQUE_CORNER1_COUNTER"};
  return Name(n, int(s));
}

const char* ToString(TypePlayer t) {
  static const char* const n[] = {"DEFENDER", "MIDDLER", "ATTACKER"};
  return Name(n, int(t));
}

// The last four names keep the mixed case of their enumerators, so a text comparison must use
// "Jump_up", not "JUMP_UP".
const char* ToString(GoalKeeper_State s) {
  static const char* const n[] = {"RESTING", "GO_ORIGIN", "STOLE_BALL", "GET_BALL_DOWN", "UP_WITH_BALL",
                                  "PASS_HAND", "SAQUE_PUERTA", "JUMP_LEFT", "JUMP_RIGHT", "JUMP_LEFT_RASO",
                                  "JUMP_RIGHT_RASO", "Jump_high", "Jump_up", "Jump_down", "Replay"};
  return Name(n, int(s));
}

}  // namespace game
