#pragma once
// The shoot-out stage's tunable numbers in one place: the goal, the judge's
// reference points and scoring areas, the spot, the ball, the keeper and the
// kicker, the cameras, the pacing and the computer shooter. A designer
// retunes the shoot-out here without reading the behaviour code.
#include "engine/core/Math.h"

namespace game::penaltydata {

// The goal stands on the origin with its line at z = 0; kicks travel toward +z.
constexpr float kGoalHalfWidth = 3.66f;  // mouth 7.32 m
constexpr float kGoalHeight = 2.44f;
constexpr float kGoalDepth = 2.0f;
constexpr float kLineZ = 0.16f;   // the ball's centre this far behind the line: wholly over it
constexpr float kBackZ = 1.85f;   // deeper than this is the back of the net
// The scoring areas of the mouth (x from, x to, y from, y to); depth covers the goal.
struct AreaBox {
  const char* name;
  float x0, x1, y0, y1;
};
constexpr AreaBox kAreaTop{"AreaTop", -2.4f, 2.4f, 1.6f, 2.44f};
constexpr AreaBox kAreaLeft{"AreaLeft", -3.66f, -2.4f, 0.0f, 1.6f};
constexpr AreaBox kAreaRight{"AreaRight", 2.4f, 3.66f, 0.0f, 1.6f};
constexpr AreaBox kAreaCornerLeft{"AreaCornerLeft", -3.66f, -2.4f, 1.6f, 2.44f};
constexpr AreaBox kAreaCornerRight{"AreaCornerRight", 2.4f, 3.66f, 1.6f, 2.44f};

// The spot and the ball.
constexpr eng::Vec3 kSpot{0.201f, 0.16f, -27.24f};
constexpr float kBallRadius = 0.16f;
constexpr float kBallMass = 0.45f;
constexpr float kBallBounce = 0.5f;
constexpr float kBallControlLimit = 8;  // the finger bends the ball until it is 8 m from the line

// The keeper: its line, its body parts' sizes (sphere radii on the bones).
constexpr float kKeeperZ = -0.5f;
constexpr float kHandRadius = 0.13f, kArmRadius = 0.09f, kChestRadius = 0.22f, kHipsRadius = 0.2f;
constexpr float kHeadRadius = 0.13f, kLegRadius = 0.11f;
constexpr int kInitialKeeperLevel = 0;

// Cameras and pacing.
constexpr float kSwitchTime = 0.5f;   // from the end of a turn to the role switch
constexpr float kResetAfter = 0.1f;   // from the verdict to the turn reset

// The computer shooter.
constexpr float kCurveLevel = 0.3f;
constexpr float kDifficulty = 0.5f;

// The stadium kit's pitch is centred on its halfway line; the shoot-out's goal
// is the kit's far goal moved onto the origin, with the grass at height 0.
constexpr float kStadiumShiftZ = -52.5f;

}  // namespace game::penaltydata
