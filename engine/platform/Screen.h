#pragma once
// The screen the game draws to: pixel size (the window, or the headless
// screen, 1280x720 unless set), safe area and display scale.
#include "engine/core/Math.h"

namespace eng {

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  static inline float dpi = 96;
  static inline bool fullScreen = false;
  // Safe area in pixels (x, y from the bottom-left, width, height).
  static Vec4 safeArea() { return {0, 0, float(width), float(height)}; }
};

}  // namespace eng
