// FpsCounter: the average frame rate over the last few seconds of game time, read by the game
// shell's frame-rate governor.
#pragma once

#include <deque>

#include "engine/core/Component.h"

class FpsCounter : public engine::Behaviour {
 public:
  double countWindow = 5.0;  // seconds of game time the average covers

  // Frames counted divided by the shorter of the time since the oldest counted frame and the
  // window; 0 before the first frame.
  double GetFps() const;

 protected:
  void Update() override;

 private:
  std::deque<double> _queue;  // game time of each frame inside the window, oldest first
};
