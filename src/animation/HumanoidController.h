// HumanoidController: builds the animation controller of the humanoid characters. Parameters:
// "Speed" (float), "Walking Speed Multiplier" (float, 1), "Is Hand Carrying", "Is Flying",
// "Is Tumbling" (bools), "Jump", "Land", "Standby" (triggers), "Random Cycle Offset" (float).
// States: "Idle", "Walk" and "Run" chosen by speed, "Standby" (a ready stance, from idle), "Jump"
// (a hop, from the ground states), "Land" (after a hop or a flight), "Fly" while flying,
// "Tumble" while tumbling; the arms are held forward over any state while carrying.
#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

// Tuning of the humanoid controller.
struct HumanoidControllerSettings {
  float walkThreshold = 0.1f;     // "Speed" above which the character walks
  float runThreshold = 5.0f;      // "Speed" above which it runs
  float idleCycleSeconds = 2.4f;  // one breath
  float walkCycleSeconds = 1.0f;  // two steps at walking speed multiplier 1
  float runCycleSeconds = 0.65f;  // two running strides
  float fadeSeconds = 0.15f;      // cross-fade between locomotion states
  float carryFadeSeconds = 0.2f;  // arms going forward or back
};

class HumanoidController {
 public:
  // A new controller; share it between characters (behaviours can still be added to states).
  static std::shared_ptr<engine::AnimatorController> Build(
      const HumanoidControllerSettings& settings = {});
};
