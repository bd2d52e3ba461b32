#pragma once
// Holds the window's frames to a steady rate (60 a second unless asked for
// more). Vsync alone is not enough: without it, or on a fast display, frames
// come as fast as the machine draws them, and everything that counts frames
// (a replay's length, a camera that eases a share per frame) runs at the
// display's pace instead of the game's.
//
// Each frame has a deadline one period after the last; the pacer sleeps most
// of the wait and yields for the last millisecond, so waiting costs almost no
// processor time. A frame that comes in late moves the deadlines on rather
// than rushing the next ones to catch up. In the background the rate drops to
// backgroundRate, since nobody is watching.
//
// The clock is passed in, so the schedule can be checked without sleeping.
namespace eng {

class FramePacer {
 public:
  explicit FramePacer(int targetRate = 60) { SetTarget(targetRate); }

  void SetTarget(int framesPerSecond);
  int target() const { return target_; }
  int backgroundRate = 10;
  bool background = false;  // the window is hidden or out of focus

  double period() const { return 1.0 / (background ? backgroundRate : target_); }
  // How long to wait at `now` (seconds on a steady clock) before starting the
  // next frame; moves the schedule on. The first call never waits.
  double Next(double now);

  // Waits for the next frame on the steady clock: sleeps, then yields.
  void Wait();

 private:
  int target_ = 60;
  double deadline_ = -1;  // when the next frame may start
};

}  // namespace eng
