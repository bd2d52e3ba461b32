#pragma once
// The last drawing step of a frame (Render hook, the Overlay row of the module
// table, after the UI's drawing row has submitted its quads): draws every pending Overlay2D quad
// over the scene in submission order, batched (a change of texture or clip
// rectangle starts a new batch), alpha blended, then clears them and, in a
// window, presents the frame.
//
// Headless frames skip the Render phase, so quads submitted during a frame
// that drew nothing are dropped at the next frame's start; a screen capture
// runs the Render hooks itself and so sees the UI's quads.
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
namespace gl {
struct SimpleVertex;
}  // namespace gl

class OverlayPass : public Module {
 public:
  OverlayPass();
  ~OverlayPass() override;
  ModuleSlot Slot() const override { return ModuleSlot::Overlay; }
  void BeginFrame() override;
  void Render() override;

 private:
  bool drewLastFrame_ = false;
  std::vector<gl::SimpleVertex> verts_;  // the frame's quads, storage kept from frame to frame
};

}  // namespace eng
