#pragma once
// Frame and game clocks. Game time is scaled by `timeScale` and clamped per
// frame by `maximumDeltaTime`; unscaled time is what the platform (or the
// headless runner) reports. Inside FixedUpdate, deltaTime is the physics step.

namespace eng {

struct Time {
  static inline float timeScale = 1.0f;
  static inline float fixedDeltaTime = 0.02f;       // physics step
  static inline float maximumDeltaTime = 1.0f / 3;  // largest game frame step (before scaling)

  static inline float deltaTime = 0;           // game frame time (or the physics step in FixedUpdate)
  static inline float unscaledDeltaTime = 0;
  static inline float smoothDeltaTime = 0;
  static inline double time = 0;               // game seconds since start
  static inline double unscaledTime = 0;
  static inline double fixedTime = 0;          // game time at the last physics step
  static inline long long frameCount = 0;
  static inline bool inFixedStep = false;
  // The frames a second the run is held to (the window's pacing, or the
  // headless clock's step): what frame-counted buffers are sized by.
  static inline int targetFrameRate = 60;

  static void Reset() {
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3;
    deltaTime = unscaledDeltaTime = smoothDeltaTime = 0;
    time = unscaledTime = fixedTime = 0;
    frameCount = 0;
    inFixedStep = false;
    targetFrameRate = 60;
  }
};

}  // namespace eng
