#pragma once
// BannerControl: scrolls a stadium advertising board through the four images
// stacked in its tall texture. Each image stays `stayTime` seconds, then the
// texture slides a quarter of its height in 2.5 s (0.1 texture heights a
// second); after the fourth slide the offset returns to where it began, which
// shows the same image on the repeating texture. Game time: the boards stand
// still while the game is paused. Needs a MeshRenderer with a material.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BannerControl : public eng::Component {
 public:
  float stayTime = 10;   // scene-set; below 0.1 means 10
  float waitPeriod = 0;  // scene-set: delay before the first count
  float currentTime = 0;
  int currentPart = 1;
  float currentOffset = 0;

  void Start() override;
  // The offset the board's material shows now.
  eng::Vec2 shownOffset() const;

 private:
  eng::Routine Run();
  eng::Routine Scroll();
  void Apply();
  eng::Vec2 base_{0, 0};  // the board's own starting offset, kept under the scroll
};

}  // namespace game
