#pragma once
// The frame-time display (the FrameTimes row of the module table): F3 in the
// window shows, in the top-left corner, the percentiles of the window's recent
// frame times (FrameTimes::Window) and hides them again. The text is redrawn twice a second, so showing it costs
// one quad a frame.
//
// Who talks to it: the module installer creates it; the window loop records
// the times it shows.
#include <memory>

#include "engine/core/Engine.h"

namespace eng {
class Texture;
}

namespace eng::ui {

class FrameTimeDisplay : public Module {
 public:
  static constexpr const char* kToggleKey = "F3";

  ModuleSlot Slot() const override { return ModuleSlot::FrameTimes; }
  void BeginFrame() override;
  void Render() override;

  bool shown = false;

 private:
  std::shared_ptr<Texture> picture_;
  float width_ = 0, height_ = 0;
  double nextRedraw_ = 0;
};

}  // namespace eng::ui
