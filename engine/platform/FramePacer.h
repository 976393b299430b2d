// FramePacer: paces frames to a target rate on a clock the host supplies (seconds). It keeps a
// schedule of frame start times so waits do not drift, and starts a fresh schedule when the
// game falls more than a frame behind. A rate of -1 (or 0) means no pacing.
#pragma once

namespace engine::platform {

class FramePacer {
 public:
  // Seconds to wait from now before the next frame may start at targetFrameRate; 0 when it
  // may start at once. Call once per frame, after the frame's work.
  double NextWait(double now, int targetFrameRate);

 private:
  double next_ = -1.0;  // scheduled start of the next frame; < 0 before the first call
};

}  // namespace engine::platform
