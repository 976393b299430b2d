// SpeedSteps: how many scene steps a displayed frame runs when the window plays the game
// faster or slower than real time (--speed). Each step gets the frame's real time, so the game
// sees the frame times and frame rate of normal play, only more (or fewer) frames of them:
// speed 4 runs four steps a frame, speed 0.5 one step every other frame.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::platform {

class SpeedSteps {
 public:
  static constexpr int kMaxStepsPerFrame = 100;

  explicit SpeedSteps(double speed) : speed_(speed > 0.0 ? speed : 1.0) {}

  // The steps of the next frame; the fraction left over is carried to the frames after it.
  int Next() {
    credit_ += speed_;
    const double whole = std::floor(credit_ + 1e-9);
    credit_ = std::max(0.0, credit_ - whole);
    return std::min(static_cast<int>(whole), kMaxStepsPerFrame);
  }

 private:
  double speed_;         // steps per displayed frame, on average
  double credit_ = 0.0;  // the part of a step not run yet
};

}  // namespace engine::platform
