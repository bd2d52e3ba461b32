/*
 * Builds each procedural mesh of the game and checks its geometry without drawing anything. A
 * table of makers runs through one general test, which looks at array sizes, indices, normals and
 * winding, and then at enclosed volume through SignedVolume. Further tests cover what the general
 * one cannot know: the figure's binding to the rig, the ball's texture mapping, the goal's
 * measurements and the handling of bad sizes. The checks work on plain mesh data, so no engine or
 * scene has to be started.
 */
#include "game/assets/Meshes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/animation/Rig.h"
#include "game/assets/Textures.h"

namespace game {
namespace {

using eng::MeshData;
using eng::Vec3;

size_t TriangleCount(const MeshData& m) {
  size_t n = 0;
  for (auto& s : m.submeshes) n += s.indices.size() / 3;
  return n;
}

// Sum of signed tetrahedron volumes: positive when the closed surface's faces point out.
double SignedVolume(const MeshData& m, int onlySlot = -1) {
  // Parts of the tetrahedra that lie outside the shape cancel only when the surface is closed. For
  // an open one the sum depends on where the origin is, so callers pick a closed sub-mesh or skip
  // the check.
  double v = 0;
  for (size_t s = 0; s < m.submeshes.size(); ++s) {
    if (onlySlot >= 0 && int(s) != onlySlot) continue;
    auto& idx = m.submeshes[s].indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      Vec3 a = m.positions[idx[i]], b = m.positions[idx[i + 1]], c = m.positions[idx[i + 2]];
      v += double(glm::dot(a, glm::cross(b, c))) / 6.0;
    }
  }
  return v;
}

// A negative volume means that the size is not known or not worth stating: the sum must still be
// positive, but no figure is compared. Zero skips the volume check altogether.
struct Case {
  const char* name;
  std::function<MeshData()> make;
  double volume;   // expected volume of the closed part; 0 = not closed
  int closedSlot;  // the sub-mesh that is closed (-1 = all)
};

// The volumes come from the solids' formulas. The capsule of radius 0.5 and height 2 is a cylinder
// of length 1 plus one full sphere, about 1.31. The stand's five rows are steps that reach the
// ground, so their heights add up as 1 + 2 + 3 + 4 + 5 = 15 and the total is 96.
const Case kCases[] = {
    {"box", [] { return MakeBox({1, 2, 3}); }, 6.0, -1},
    {"sphere", [] { return MakeSphere(1, 32); }, 4.18879, -1},
    {"capsule", [] { return MakeCapsule(0.5f, 2, 24); }, 3.14159 * 0.25 * 1 + 4.18879 * 0.125, -1},
    {"cylinder", [] { return MakeCylinder(1, 2, 32); }, 6.28319, -1},
    {"plane", [] { return MakePlane(10, 6, 2); }, 0, -1},
    {"grid plane", [] { return MakePlane(105, 68, {5, 3}, 8); }, 0, -1},
    {"goal", [] { return MakeGoal(); }, -1, 0},
    {"corner flag", [] { return MakeCornerFlag(); }, -1, 0},
    {"ball", [] { return MakeBall(); }, 4.18879 * 0.11 * 0.11 * 0.11, -1},
    {"figure", [] { return MakeFigure(); }, -1, -1},
    {"far figure", [] { return MakeFigure(0.5f); }, -1, -1},
    {"ad board", [] { return MakeAdBoard(6, 0.9f); }, 6 * 0.9 * 0.08, -1},
    {"stand", [] { return MakeStand(20, 5, 0.8f, 0.4f); }, 20 * 0.8 * 0.4 * (1 + 2 + 3 + 4 + 5), 0},
    {"crowd person", [] { return MakeCrowdPerson(); }, -1, -1},
};

TEST(Meshes, AreWellFormedAndFaceOutwards) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MeshData m = c.make();
    ASSERT_GT(m.vertexCount(), 0u);
    ASSERT_EQ(m.normals.size(), m.vertexCount());
    ASSERT_EQ(m.uvs.size(), m.vertexCount());
    for (auto& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
    for (auto& s : m.submeshes) {
      ASSERT_EQ(s.indices.size() % 3, 0u);
      // Has to come before the loop below, which uses these indices to read positions and normals;
      // the assertion ends the test before a bad one is followed.
      for (uint32_t i : s.indices) ASSERT_LT(i, m.vertexCount());
      for (size_t i = 0; i < s.indices.size(); i += 3) {
        uint32_t a = s.indices[i], b = s.indices[i + 1], cc = s.indices[i + 2];
        // The cross product follows the order of the corners, so its direction shows which way the
        // triangle is wound. Demanding more than zero also rejects triangles with no area.
        Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[cc] - m.positions[a]);
        Vec3 vn = m.normals[a] + m.normals[b] + m.normals[cc];
        ASSERT_GT(glm::dot(face, vn), 0.0f) << "triangle " << i / 3 << " faces against its normals";
      }
    }
    if (c.volume != 0) {
      double v = SignedVolume(m, c.closedSlot);
      EXPECT_GT(v, 0.0);
      if (c.volume > 0) {
        // The 4% margin is there because flat facets enclose a little less than the true round
        // solid.
        EXPECT_NEAR(v, c.volume, c.volume * 0.04);
      }
    }
  }
}

// The full figure and the lighter one players seen small are drawn with: the
// same slots, the same rig, the same size; the lighter one with fewer triangles.
TEST(Meshes, FigureIsBoundToTheRigWithTheKitInSlotTwo) {
  const size_t fullTriangles = TriangleCount(MakeFigure());
  EXPECT_GE(fullTriangles, 800u);
  EXPECT_LE(fullTriangles, 2000u);
  for (float detail : {1.0f, 0.5f}) {
    SCOPED_TRACE(detail);
    MeshData m = MakeFigure(detail);
    ASSERT_EQ(m.submeshes.size(), size_t(kFigureSlotCount));
    for (int s = 0; s < kFigureSlotCount; ++s) EXPECT_FALSE(m.submeshes[size_t(s)].indices.empty()) << s;
    if (detail < 1) {
      // Multiplying before dividing keeps the integer limit close: with 1000 full triangles the
      // lighter figure must have fewer than 750.
      EXPECT_LT(TriangleCount(m), fullTriangles * 3 / 4);
    }
    EXPECT_NEAR(m.boundsMax().y - m.boundsMin().y, 1.82f, 0.06f);
    EXPECT_NEAR(m.boundsMin().y, 0.0f, 0.01f);
    ASSERT_EQ(m.bones.size(), m.vertexCount());
    for (size_t i = 0; i < m.vertexCount(); ++i) {
      int b = m.bones[i];
      // The range is checked before the number is turned into a Bone and used to look up a rest
      // position.
      ASSERT_GE(b, 0);
      ASSERT_LT(b, eng::kBoneCount);
      // A vertex stays near the bone it moves with (rigid skinning would tear it otherwise).
      Vec3 bone = eng::RestPosition(eng::Bone(b));
      EXPECT_LT(eng::Distance(m.positions[i], bone), 0.5f) << "vertex " << i << " bone " << b;
    }
    // Left is -x on the rig: the left hand's vertices are on that side.
    for (size_t i = 0; i < m.vertexCount(); ++i)
      if (m.bones[i] == int(eng::Bone::LeftHand)) {
        ASSERT_LT(m.positions[i].x, 0.0f);
      }
    // The shirt's uvs stay inside the kit picture.
    for (uint32_t i : m.submeshes[kFigureKit].indices) {
      ASSERT_GE(m.uvs[i].x, 0.0f);
      ASSERT_LE(m.uvs[i].x, 1.0f);
      ASSERT_GE(m.uvs[i].y, 0.0f);
      ASSERT_LE(m.uvs[i].y, 1.0f);
    }
  }
}

TEST(Meshes, BallUvsMatchTheBallPictures) {
  const float r = 0.11f;
  MeshData m = MakeBall(r);
  for (size_t i = 0; i < m.vertexCount(); ++i) {
    // Goes the opposite way to the mesh maker, from the uv back to a direction, and must land on
    // the same vertex. If the two mappings drifted apart, pictures made with this function would
    // sit wrongly on the ball.
    Vec3 want = SphereUvDirection(m.uvs[i]) * r;
    ASSERT_LT(eng::Distance(want, m.positions[i]), 1e-4f) << i;
  }
}

TEST(Meshes, GoalFrameSpansTheGoalMouth) {
  MeshData g = MakeGoal(7.32f, 2.44f, 2.0f);
  ASSERT_EQ(g.submeshes.size(), 2u);
  EXPECT_FALSE(g.submeshes[1].indices.empty());
  // Half the mouth plus a whole post diameter: the posts stand outside the 7.32 width, which stays
  // clear between them. The crossbar likewise sits above the 2.44 height.
  EXPECT_NEAR(g.boundsMax().x, 7.32f / 2 + 2 * kGoalPostRadius, 0.01f);
  EXPECT_NEAR(g.boundsMax().y, 2.44f + 2 * kGoalPostRadius, 0.02f);
  EXPECT_NEAR(g.boundsMin().z, -2.0f - 0.03f, 0.02f);
  // The net runs back towards -z, so nothing may reach further forward than the front of the
  // posts.
  EXPECT_LE(g.boundsMax().z, kGoalPostRadius + 0.001f);
}

TEST(Meshes, BadSizesFallBackToUsableMeshes) {
  MeshData s = MakeSphere(-1, 3);
  // Merely scaling by a negative radius would turn the sphere inside out and make this sum
  // negative, so a positive value shows that the radius was replaced or corrected.
  EXPECT_GT(SignedVolume(s), 0.0);
  MeshData st = MakeStand(10, 0);
  EXPECT_GT(TriangleCount(st), 0u);
}

}  // namespace
}  // namespace game
