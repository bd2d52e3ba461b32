#pragma once
// A figure with a rig and an animator that shows one pose at a chosen moment,
// for pose tests of the engine and of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Poses.h"
#include "engine/animation/Rig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace pose_test {

using namespace eng;

class FigureTest : public ::testing::Test {
 protected:
  FigureTest() {
    figure = GameObject::Create("Figure");
    rig = figure->AddComponent<Rig>();
    anim = figure->AddComponent<Animator>();
  }
  // Holds `pose` (mirrored if asked) at normalised time t.
  void Show(const std::string& pose, float t, bool mirror = false) {
    auto ctrl = std::make_shared<AnimatorController>("one pose");
    // The builder by value: AddState returns a temporary, and a reference to it would dangle.
    AnimatorStateBuilder state = ctrl->AddState("s", 1.0f, false);
    state.Pose(pose);
    if (mirror) state.Mirror();
    anim->SetController(ctrl);
    anim->Play("s", 0, t);
    engine.GetModule<AnimationSystem>().Animate(0);
  }
  // A bone's position in figure space.
  Vec3 At(Bone b) { return figure->transform.InverseTransformPoint(rig->bone(b)->position()); }

  Engine engine;
  GameObject* figure = nullptr;
  Rig* rig = nullptr;
  Animator* anim = nullptr;
};

}  // namespace pose_test
