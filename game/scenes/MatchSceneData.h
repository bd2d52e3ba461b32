#pragma once
// The match scene's tunable numbers, in one place: the pitch, the goals, the
// trigger volumes, the formation and the figures' pace. A designer retunes the
// match here without reading the behaviour code.
#include <array>

#include "engine/core/Math.h"
#include "game/match/MatchTypes.h"

namespace game::matchdata {

// The pitch runs along z, centred on the origin; the user's team defends -z
// and attacks the computer's goal at +z.
constexpr float kHalfLength = 52.5f;  // goal lines at z = +-52.5
constexpr float kHalfWidth = 34.0f;   // touchlines at x = +-34
constexpr float kGround = 0.086f;     // height of the playing surface
constexpr float kGoalHalfWidth = 3.66f;
constexpr float kGoalHeight = 2.44f;
constexpr float kGoalDepth = 2.0f;
constexpr float kPostRadius = 0.06f;
constexpr float kPenaltyDepth = 16.5f, kPenaltyHalfWidth = 20.16f;
constexpr float kGoalKickSpot = 47.0f;  // |z| of the goal-kick spot (the goal area's front edge)

// The ball.
constexpr float kBallRadius = 0.2f;
constexpr float kBallMass = 8.0f;  // with the 0.02 s step a throw-in leaves at ~10 m/s
constexpr float kBallDrag = 0.5f;
constexpr float kBallAngularDrag = 1.0f;
constexpr float kBallBounce = 0.45f;

// Figures: pace of the computer-driven movement (units per second) and tackling.
constexpr float kUserSpeed = 3.7f;
// The computer's pace by difficulty (easy, normal, hard): a step slower on
// easy, so a first match is one the player can win the ball back in.
constexpr float kComputerSpeedByLevel[3] = {3.25f, 3.35f, 3.4f};
constexpr float kStrong = 1.0f;
constexpr float kPlayerRadius = 0.35f, kPlayerHeight = 1.8f;
constexpr float kKeeperRadius = 0.45f, kKeeperHeight = 1.9f;
constexpr float kKeeperHeightOffset = 0.3f - kGround;  // the keeper's transform sits at 0.3

// The match camera.
constexpr float kCameraFov = 38.0f;

struct FormationSpot {
  float x, z;  // for the user's team (defending -z); the computer's team is mirrored
  TypePlayer type;
  int number;
};

// 4-4-2 at kick-off; these are also the players' home spots.
constexpr std::array<FormationSpot, 10> k442{{
    {-20.0f, -33.0f, TypePlayer::DEFENDER, 3},
    {-7.0f, -37.0f, TypePlayer::DEFENDER, 4},
    {7.0f, -37.0f, TypePlayer::DEFENDER, 5},
    {20.0f, -33.0f, TypePlayer::DEFENDER, 2},
    {-22.0f, -16.0f, TypePlayer::MIDDLER, 11},
    {-8.0f, -19.0f, TypePlayer::MIDDLER, 8},
    {8.0f, -19.0f, TypePlayer::MIDDLER, 6},
    {22.0f, -16.0f, TypePlayer::MIDDLER, 7},
    {-7.0f, -3.0f, TypePlayer::ATTACKER, 9},
    {5.0f, -1.5f, TypePlayer::ATTACKER, 10},
}};
constexpr float kKeeperZ = 51.3f;  // |z| of each keeper's spot

}  // namespace game::matchdata
