// The rig's skeleton and the pose machinery: the skeleton as child objects in
// the rest pose, the neutral pose for unknown names, mirroring and blending.
// The game's own poses are tested with the game.
#include "engine/animation/Poses.h"

#include "FigureFixture.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Reaches the left arm out to the left and bends the right knee, more as t grows.
void Reach(const PoseContext& c, RigPose& p) {
  p.Set(Bone::LeftUpperArm, 0, 0, -90 * c.t);
  p.Set(Bone::RightLowerLeg, 60 * c.t);
  p.hipsOffset = {0.1f * c.t, -0.2f * c.t, 0};
}

class PoseTest : public pose_test::FigureTest {
 protected:
  void SetUp() override { poses::Register("reach", Reach, false); }
};

TEST_F(PoseTest, RigBuildsTheTableAsChildObjectsInRestPose) {
  for (int i = 0; i < kBoneCount; ++i) {
    Bone b = Bone(i);
    Transform* t = rig->bone(b);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject->name, kHumanoidRig[size_t(i)].name);
    Transform* parent = BoneParent(b) < 0 ? &figure->transform : rig->bone(Bone(BoneParent(b)));
    EXPECT_EQ(t->parent(), parent);
    EXPECT_LT(Distance(At(b), RestPosition(b)), 1e-5f) << BoneName(b);
  }
  // A second rig on the same figure adopts the bones instead of duplicating them.
  auto* again = figure->AddComponent<Rig>();
  EXPECT_EQ(again->bone(Bone::Head), rig->bone(Bone::Head));
  EXPECT_EQ(figure->transform.childCount(), 1);

  Show("reach", 1);
  EXPECT_GT(Distance(At(Bone::RightFoot), RestPosition(Bone::RightFoot)), 0.1f);
  rig->ResetToRest();
  EXPECT_LT(Distance(At(Bone::RightFoot), RestPosition(Bone::RightFoot)), 1e-5f);
}

TEST_F(PoseTest, UnknownPoseLogsOnceAndShowsTheNeutralPose) {
  log::ClearRecent();
  ASSERT_TRUE(poses::Exists(poses::kNeutral));
  PoseContext c;
  c.t = 0.3f;
  RigPose unknown;
  unknown.hipsOffset = {1, 1, 1};  // overwritten: Evaluate starts from the rest pose
  poses::Evaluate("moonwalk", c, unknown);
  EXPECT_TRUE(log::Contains("moonwalk"));
  for (const Quat& q : unknown.rotation) EXPECT_LT(Angle(q, Identity()), 1e-3f);
  EXPECT_EQ(unknown.hipsOffset, Vec3(0, 0, 0));
  Show("moonwalk", 0.5f);
  for (int i = 0; i < kBoneCount; ++i) EXPECT_LT(Distance(At(Bone(i)), RestPosition(Bone(i))), 1e-5f);
}

TEST_F(PoseTest, MirroredStatesSwapSidesAndBlendsMeetHalfway) {
  Show("reach", 1, true);  // mirrored: the right arm reaches out to the right, the left knee bends
  EXPECT_GT(At(Bone::RightHand).x, 0.6f);
  EXPECT_LT(At(Bone::LeftFoot).z, RestPosition(Bone::LeftFoot).z - 0.1f);
  // The right leg stays straight under the hips.
  EXPECT_LT(Distance(At(Bone::RightFoot) - At(Bone::Hips), RestPosition(Bone::RightFoot) - RestPosition(Bone::Hips)),
            1e-4f);

  RigPose rest, reach;
  PoseContext c;
  c.t = 1;
  poses::Evaluate("reach", c, reach);
  RigPose mirrored = MirrorPose(reach);
  EXPECT_FLOAT_EQ(mirrored.hipsOffset.x, -reach.hipsOffset.x);
  RigPose back = MirrorPose(mirrored);
  for (int i = 0; i < kBoneCount; ++i) EXPECT_LT(Angle(back.rotation[size_t(i)], reach.rotation[size_t(i)]), 1e-3f);
  RigPose half = BlendPoses(rest, reach, 0.5f);
  EXPECT_NEAR(Angle(half[Bone::LeftUpperArm], Identity()), 45, 0.5f);
  EXPECT_NEAR(half.hipsOffset.y, -0.1f, 1e-5f);
}

}  // namespace
