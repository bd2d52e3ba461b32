#pragma once
// The module that runs every tween (see Tween.h for the builders). It advances
// them in the frame's animation pass, in the order they were started; a tween
// started by another's callback first moves in the next frame.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

struct TweenState;

class Tweens : public Module {
 public:
  Tweens();
  ~Tweens() override;
  ModuleSlot Slot() const override { return ModuleSlot::Tweens; }
  void Animate(float dt) override;

  void Add(std::shared_ptr<TweenState> t);
  void Stop(GameObject* go, bool complete);
  bool IsTweening(GameObject* go) const;
  void StopAll(bool complete);
  size_t activeCount() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace eng
