// AnimationFrameGate: paces the game on a display's animation frames (the browser's
// requestAnimationFrame, 60 or 120 a second) to its own target frame rate: each animation frame
// asks Due, and a game frame runs only on those that reach the schedule, so 30 frames a second
// on a 60 Hz display run every other one. The schedule keeps to whole periods so it does not
// drift, and starts afresh from now when the game fell more than a frame behind (a stall, a
// hidden tab). A rate of -1 (or 0) runs on every animation frame.
#pragma once

namespace engine::platform {

class AnimationFrameGate {
 public:
  // Whether a game frame runs on the animation frame that came at `now` (seconds); true moves
  // the schedule on by one period of targetFrameRate.
  bool Due(double now, int targetFrameRate);
  // Forgets the schedule: the next animation frame runs a game frame (after a pause).
  void Reset() { next_ = -1.0; }

 private:
  double next_ = -1.0;  // when the next game frame is due; < 0 for at once
};

}  // namespace engine::platform
