/*
 * Judges frame times in windows and moves the quality level by at most one step per window. Late
 * windows lower it; enough quiet time raises it on trial, and a trial that fails lengthens the
 * wait before the next.
 */
#include "engine/platform/FrameTimeGovernor.h"

#include <algorithm>

namespace engine::platform {

FrameTimeGovernor::FrameTimeGovernor(int levels, const Tuning& tuning)
    : tuning_(tuning),
      levels_(std::max(1, levels)),
      level_(levels_ - 1),
      wait_(tuning.waitBeforeTry) {}

int FrameTimeGovernor::Frame(double interval, int targetFrameRate) {
  // The negated test also rejects NaN.
  if (!(interval > 0.0) || interval > tuning_.stall) return level_;
  const double period = 1.0 / double(targetFrameRate > 0 ? targetFrameRate : 60);
  windowTime_ += interval;
  ++windowFrames_;
  // At 30 frames a second with the default lateBy, late means longer than about 46.7 ms.
  if (interval > period * (1.0 + tuning_.lateBy)) ++windowLate_;
  if (sinceTry_ >= 0.0) {
    sinceTry_ += interval;
    // The try held: the next one after a step down waits the shortest time again.
    if (sinceTry_ > tuning_.trial) {
      sinceTry_ = -1.0;
      wait_ = tuning_.waitBeforeTry;
    }
  }
  if (windowTime_ < tuning_.window) return level_;

  const double share = double(windowLate_) / double(windowFrames_);
  const double seconds = windowTime_;
  windowTime_ = 0.0;
  windowFrames_ = 0;
  windowLate_ = 0;
  if (share > tuning_.longShare) {
    quiet_ = 0.0;
    if (level_ == 0) return level_;
    // Repeated failures with the default tuning give waits of 4, 8, 16, 32, then 60 seconds.
    if (sinceTry_ >= 0.0) wait_ = std::min(wait_ * 2.0, tuning_.maxWait);
    sinceTry_ = -1.0;
    StepTo(level_ - 1);
  } else if (share <= tuning_.quietShare) {
    quiet_ += seconds;
    if (quiet_ >= wait_ && level_ < levels_ - 1) {
      StepTo(level_ + 1);
      sinceTry_ = 0.0;
    }
  } else {
    quiet_ = 0.0;
  }
  return level_;
}

void FrameTimeGovernor::StepTo(int level) {
  level_ = std::clamp(level, 0, levels_ - 1);
  quiet_ = 0.0;
}

}  // namespace engine::platform
