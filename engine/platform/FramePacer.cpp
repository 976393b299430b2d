#include "engine/platform/FramePacer.h"

namespace engine::platform {

double FramePacer::NextWait(double now, int targetFrameRate) {
  if (targetFrameRate <= 0) {
    next_ = -1.0;
    return 0.0;
  }
  const double period = 1.0 / double(targetFrameRate);
  if (next_ < 0.0 || now - next_ > period) {
    // First frame, or more than a frame late: schedule from now instead of catching up.
    next_ = now + period;
  } else {
    next_ += period;
  }
  const double wait = next_ - now;
  return wait > 0.0 ? wait : 0.0;
}

}  // namespace engine::platform
