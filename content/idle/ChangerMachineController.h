// ChangerMachineController: the animation controller of the oil changer's moving parts. Its one
// looping state turns the rollers (bone Rollers, about x) and swings the press (bone Press) while
// the animator is enabled; the changer model freezes the machine by disabling the animator.
#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

// Tuning of the changer's motion.
struct ChangerMotionSettings {
  float cycleSeconds = 1.2f;   // one roller turn and one press stroke
  float pressDegrees = 14.0f;  // press swing to each side
};

class ChangerMachineController {
 public:
  static constexpr int Rollers = 0;  // bone id of the roller group
  static constexpr int Press = 1;    // bone id of the press arm
  static std::shared_ptr<engine::AnimatorController> Build(const ChangerMotionSettings& settings);
};

}  // namespace content
