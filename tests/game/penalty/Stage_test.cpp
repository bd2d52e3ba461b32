// What the shoot-out stage shows on the grass: the pitch's painted lines lie
// where the goal is, so the only spot near the ball is the one under it.
#include "tests/game/penalty/PenaltyFixture.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/assets/Textures.h"
#include "game/scenes/PenaltySceneData.h"

namespace {

using eng::Vec3;

class Stage : public pentest::PenaltyFixture {};

TEST_F(Stage, ThePaintedLinesLieWhereTheGoalIs) {
  eng::GameObject* lines = eng::GameObject::Find("PitchLines");
  ASSERT_NE(lines, nullptr);
  const eng::MeshData& mesh = lines->GetComponent<eng::MeshRenderer>()->mesh->data();
  // The plane is flat in its own x and z with its picture's uvs at the corners.
  Vec3 lo = mesh.positions[0], hi = mesh.positions[0];
  eng::Vec2 uvLo = mesh.uvs[0], uvHi = mesh.uvs[0];
  for (size_t i = 0; i < mesh.vertexCount(); ++i) {
    lo = glm::min(lo, mesh.positions[i]);
    hi = glm::max(hi, mesh.positions[i]);
    uvLo = glm::min(uvLo, mesh.uvs[i]);
    uvHi = glm::max(uvHi, mesh.uvs[i]);
  }
  const eng::Image picture = game::MakePitchLinesImage();
  // How opaque the paint is at a spot on the grass (world x, z).
  auto paint = [&](float x, float z) {
    const Vec3 l = lines->transform.InverseTransformPoint({x, 0, z});
    const float u = uvLo.x + (uvHi.x - uvLo.x) * (l.x - lo.x) / (hi.x - lo.x);
    const float v = uvLo.y + (uvHi.y - uvLo.y) * (l.z - lo.z) / (hi.z - lo.z);
    const int px = std::clamp(int(u * float(picture.width)), 0, picture.width - 1);
    const int py = std::clamp(int(v * float(picture.height)), 0, picture.height - 1);
    return picture.Get(px, py).a;
  };
  using game::penaltydata::kSpot;
  EXPECT_GT(paint(0, -11), 0.9f) << "the painted spot 11 m out from the goal";
  EXPECT_GT(paint(0, -16.45f), 0.5f) << "the penalty area's front line";
  EXPECT_GT(paint(9.1f, -0.05f), 0.5f) << "the goal line beside the goal";
  // Around the shoot-out ball the grass is bare: its own spot is the only one.
  for (float dz = -3; dz <= 3; dz += 0.1f)
    for (float dx = -1; dx <= 1; dx += 0.1f) ASSERT_LT(paint(kSpot.x + dx, kSpot.z + dz), 0.1f) << dx << " " << dz;
}

}  // namespace
