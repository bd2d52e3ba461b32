// The footballers' poses: every named pose exists and is sane, loops join up,
// and the poses that game code depends on move the bones the way the move
// reads (hands overhead, a keeper's dive).
#include "game/assets/FigurePoses.h"

#include "tests/engine/animation/FigureFixture.h"

using namespace eng;

namespace {

const char* const kPoseNames[] = {"idle",
                                  "walk",
                                  "run",
                                  "sprint",
                                  "jog_back",
                                  "dribble",
                                  "pass",
                                  "shoot",
                                  "tackle",
                                  "header",
                                  "throw_in",
                                  "celebrate",
                                  "sad",
                                  "fall",
                                  "get_up",
                                  "keeper_idle",
                                  "keeper_walk_side",
                                  "keeper_run",
                                  "dive_left",
                                  "dive_right",
                                  "dive_low_left",
                                  "dive_low_right",
                                  "catch",
                                  "hold_ball",
                                  "keeper_throw",
                                  "keeper_kick",
                                  "referee_run",
                                  "referee_whistle",
                                  "point",
                                  "jump",
                                  "wave",
                                  "stand"};

// A figure that shows one pose at a chosen moment.
class FigurePoseTest : public pose_test::FigureTest {
 protected:
  void SetUp() override { game::RegisterFigurePoses(); }
};

TEST_F(FigurePoseTest, EveryNamedPoseExistsStaysInOnePieceAndLoopsJoinUp) {
  for (const char* name : kPoseNames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(poses::Exists(name));
    for (float t : {0.0f, 0.13f, 0.5f, 0.77f, 1.0f}) {
      RigPose p;
      PoseContext c;
      c.t = t;
      poses::Evaluate(name, c, p);
      for (const Quat& q : p.rotation) EXPECT_NEAR(glm::length(q), 1.0f, 1e-3f);
      EXPECT_TRUE(IsFinite(p.hipsOffset));
      EXPECT_LT(Magnitude(p.hipsOffset), 1.0f);  // the hips never leave the figure's space
    }
    if (poses::Loops(name)) {
      RigPose a, b;
      PoseContext c0, c1;
      c1.t = 0.9999f;
      poses::Evaluate(name, c0, a);
      poses::Evaluate(name, c1, b);
      for (int i = 0; i < kBoneCount; ++i)
        EXPECT_LT(Angle(a.rotation[size_t(i)], b.rotation[size_t(i)]), 0.5f);
      EXPECT_LT(Distance(a.hipsOffset, b.hipsOffset), 0.005f);
    }
  }
}

TEST_F(FigurePoseTest, ThrowInHoldsTheBallOverheadInBothHands) {
  Show("idle", 0.3f);
  Vec3 idleHand = At(Bone::RightHand);
  for (float t : {0.0f, 0.3f}) {
    SCOPED_TRACE(t);
    Show("throw_in", t);
    Vec3 r = At(Bone::RightHand), l = At(Bone::LeftHand);
    EXPECT_GT(r.y, idleHand.y + 0.6f);
    EXPECT_GT(r.y, At(Bone::Head).y);
    EXPECT_NEAR(r.y, l.y, 0.02f);
    EXPECT_LT(Distance(r, l), 0.35f);  // close enough to hold a ball between them
  }
  Show("throw_in", 0.7f);  // thrown: the hands have come forward
  EXPECT_GT(At(Bone::RightHand).z, 0.2f);
}

TEST_F(FigurePoseTest, DivesDropTheHipsAndLayTheBodyOutSideways) {
  struct Case {
    const char* pose;
    float side;  // -1 left, +1 right
  };
  for (Case c :
       {Case{"dive_left", -1}, Case{"dive_right", 1}, Case{"dive_low_left", -1}, Case{"dive_low_right", 1}}) {
    SCOPED_TRACE(c.pose);
    Show(c.pose, 0.7f);
    Transform* hips = rig->bone(Bone::Hips);
    EXPECT_LT(At(Bone::Hips).y, RestPosition(Bone::Hips).y - 0.4f);
    // The body's up axis has rolled most of the way toward the dive side (~80 degrees).
    Vec3 up = figure->transform.InverseTransformDirection(hips->up());
    EXPECT_GT(up.x * c.side, 0.9f);
    // Head and hands reach out past the hips on that side; the hands beyond the head.
    float head = At(Bone::Head).x * c.side, hips_ = At(Bone::Hips).x * c.side;
    EXPECT_GT(head, hips_ + 0.5f);
    EXPECT_GT(At(Bone::LeftHand).x * c.side, head);
    EXPECT_GT(At(Bone::RightHand).x * c.side, head);
  }
}

TEST_F(FigurePoseTest, PosesThatShapeTheGame) {
  Show("idle", 0.5f);
  Vec3 idleHips = At(Bone::Hips), idleRightFoot = At(Bone::RightFoot);

  Show("keeper_idle", 0.5f);  // crouched, hands out in front
  EXPECT_LT(At(Bone::Hips).y, idleHips.y - 0.06f);
  EXPECT_GT(At(Bone::LeftHand).z, 0.25f);
  EXPECT_GT(At(Bone::RightHand).z, 0.25f);

  Show("shoot", 0.6f);  // the right foot swung through in front
  EXPECT_GT(At(Bone::RightFoot).z, idleRightFoot.z + 0.4f);
  EXPECT_GT(At(Bone::RightFoot).y, idleRightFoot.y + 0.2f);

  Show("tackle", 0.5f);  // body low, right leg out in front
  EXPECT_LT(At(Bone::Hips).y, 0.4f);
  EXPECT_GT(At(Bone::RightFoot).z, 0.6f);

  Show("celebrate", 0.25f);  // in the air, arms up
  EXPECT_GT(At(Bone::Hips).y, idleHips.y + 0.1f);
  EXPECT_GT(At(Bone::LeftHand).y, At(Bone::Head).y);
  EXPECT_GT(At(Bone::RightHand).y, At(Bone::Head).y);

  Show("hold_ball", 0.5f);  // ball at the chest
  Vec3 l = At(Bone::LeftHand), r = At(Bone::RightHand);
  EXPECT_GT(l.z, 0.15f);
  EXPECT_NEAR(l.y, RestPosition(Bone::Chest).y, 0.2f);
  EXPECT_LT(Distance(l, r), 0.35f);

  Show("referee_whistle", 0.5f);  // hand at the mouth
  EXPECT_LT(Distance(At(Bone::RightHand), At(Bone::Head) + Vec3(0, 0.02f, 0.1f)), 0.15f);
}

TEST_F(FigurePoseTest, MirroredStatesSwapSides) {
  auto ctrl = std::make_shared<AnimatorController>("mirror");
  ctrl->AddState("point_left", 1.0f, false).Pose("point").Mirror();
  anim->SetController(ctrl);
  anim->Play("point_left", 0, 0.5f);
  engine.GetModule<AnimationSystem>().Animate(0);
  EXPECT_LT(At(Bone::LeftHand).x, -0.4f);  // the left arm points out to the left
  EXPECT_GT(At(Bone::LeftHand).z, 0.2f);
}

}  // namespace
