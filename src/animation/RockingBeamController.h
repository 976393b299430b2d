// RockingBeamController: builds the controller of a pump machine's moving parts. While the bool
// "Is Active" is set the "Working" state loops: the beam rocks about its x axis and the crank
// turns a full circle per cycle; otherwise "Idle" eases the parts back to rest. Bind the parts
// with Animator::BindBone(RockingBeamController::Beam / Crank, transform).
#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

// Tuning of the rocking motion.
struct RockingBeamSettings {
  float rockDegrees = 18.0f;  // beam swing to each side
  float cycleSeconds = 1.6f;  // one full rock
  float fadeSeconds = 0.4f;   // starting and stopping
};

class RockingBeamController {
 public:
  static constexpr int Beam = 0;   // bone id of the rocking beam
  static constexpr int Crank = 1;  // bone id of the turning crank
  static std::shared_ptr<engine::AnimatorController> Build(
      const RockingBeamSettings& settings = {});
};
