#pragma once
// The stadium every pitch scene stands in: the light, the grass and its
// lines, the ground the ball bounces on, the walls that keep it in, the
// advertising boards, the stands with their crowd, the goals and the corner
// flags. Sizes come from the pitch's measures in MatchSceneData.h; the
// builders only place things, they add no behaviour.
#include <utility>

namespace eng {
class GameObject;
}

namespace game::stadium {

// How far out the match camera goes beside and behind the play (sampled over
// seeded matches: |x| up to 58.6, |z| up to 72.7). The boards, the walls and
// the stands stand beyond it, so no view is ever from behind a board or
// inside a wall.
inline constexpr float kCameraReachX = 60, kCameraReachZ = 74;
inline constexpr float kBoardX = kCameraReachX + 2, kBoardZ = kCameraReachZ + 2;

// The ambient light and the afternoon sun.
void Lighting();
// The mown grass, the painted lines, the ground collider ("ground") and the
// four walls behind the boards.
void Pitch();
// Boards along both touchlines and both goal lines, leaving room behind the nets.
void AdBoards();
// A stand with the crowd on each side, set back beyond the boards.
void Stands();
// A goal on the goal line at z = sign * half length, opening towards the
// centre: the drawn frame and net, the posts and crossbar ("Post") and the net
// panels ("Net") that stop the ball. `name` names the drawn goal.
eng::GameObject* Goal(const char* name, float sign);
// The two corner flags of the goal line at z = lineZ: {the -x flag, the +x flag}.
std::pair<eng::GameObject*, eng::GameObject*> CornerFlags(float lineZ);

}  // namespace game::stadium
