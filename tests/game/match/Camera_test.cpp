// The match camera: the side offset that swings near the goal ends, and what
// the camera does during restarts.
#include "game/match/Camera_Script.h"
#include "tests/game/match/MatchFixture.h"

namespace matchtest {
namespace {

TEST(CameraOffset, SwingsNearTheGoalEnds) {
  struct Row {
    float z, offset;
  };
  const Row rows[] = {
      {0, 0},      {20, 0},      {-20, 0},    {37.9f, 0},  {38, 0},      {38.1f, -20}, {40, -20},
      {47.9f, -20}, {48, 0},     {48.1f, 20}, {50, 20},    {60, 20},     {-37.9f, 0},  {-38, 0},
      {-38.1f, 20}, {-40, 20},   {-47.9f, 20}, {-48, 0},   {-48.1f, -20}, {-50, -20},  {-60, -20},
  };
  for (const Row& r : rows) EXPECT_EQ(game::Camera_Script::OffsetZFor(r.z), r.offset) << "z = " << r.z;
}

class MatchCamera : public MatchFixture {};

TEST_F(MatchCamera, HoldsForAThrowInAndStandsBehindTheCornerTaker) {
  eng::Transform* cam = ig->transform;
  // Throw-in: the camera stays where it was when the ball went out.
  SendBall({33.0f, 0.3f, 10.0f}, {10, 0, 0});
  ASSERT_TRUE(UntilState(game::InGameState::SAQUE_BANDA, 30));
  const eng::Vec3 held = cam->position();
  ig->lastTouched = comps[0];
  ig->timeToChangeState = 0;
  Frames(60);
  ASSERT_EQ(ig->state, game::InGameState::SAQUE_BANDA_APUNTANDO);
  EXPECT_EQ(cam->position(), held);

  // Corner: 12 units behind the taker and 2 up.
  TapPass();
  ASSERT_TRUE(UntilState(game::InGameState::PLAYING, 120));
  SendBall({20, 0.3f, 52.0f}, {0, 0, 10});
  ASSERT_TRUE(UntilState(game::InGameState::CORNER, 30));
  ig->lastTouched = comps[0];
  ig->timeToChangeState = 0;
  Frames(2);
  ASSERT_EQ(ig->state, game::InGameState::CORNER_APUNTANDO);
  eng::Transform& taker = ig->candidateTosaqueBanda->transform;
  const eng::Vec3 behind = taker.position() - taker.forward() * 12.0f + taker.up() * 2.0f;
  EXPECT_LT(eng::Distance(cam->position(), behind), 1e-3f);
}

}  // namespace
}  // namespace matchtest
