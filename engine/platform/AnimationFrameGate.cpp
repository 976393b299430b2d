#include "engine/platform/AnimationFrameGate.h"

namespace engine::platform {

bool AnimationFrameGate::Due(double now, int targetFrameRate) {
  if (targetFrameRate <= 0) {
    next_ = -1.0;
    return true;
  }
  const double period = 1.0 / double(targetFrameRate);
  // Slack of 0.15 period (5 ms at 30): animation frames come a little early or late, and one that
  // is nearly due runs rather than waiting a whole display frame more.
  if (next_ >= 0.0 && now < next_ - period * 0.15) return false;
  next_ = (next_ < 0.0 || now - next_ > period) ? now + period : next_ + period;
  return true;
}

}  // namespace engine::platform
