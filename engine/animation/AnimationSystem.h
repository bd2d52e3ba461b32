#pragma once
// The animation pass of the frame (after timed calls and routines, before
// LateUpdate). Every enabled animator on an active object advances by the
// game frame time (so figures stand still while time is stopped) times its
// own speed; then each one fixes its pose (worked out and set on the bones
// when something first touches them); then the IK pass runs.
// Animators register themselves on Awake; get the module with
// Engine::Get().GetModule<AnimationSystem>().
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Animator;

class AnimationSystem : public Module {
 public:
  ModuleSlot Slot() const override { return ModuleSlot::Animation; }
  void Animate(float dt) override;
  void ComponentDestroyed(Component* c) override;

  void Add(Animator* a);
  void Remove(Animator* a);
  const std::vector<Animator*>& animators() const { return animators_; }

 private:
  std::vector<Animator*> animators_;  // in the order they woke
  std::vector<Animator*> running_;    // this frame's copy: callbacks may add or remove
};

}  // namespace eng
