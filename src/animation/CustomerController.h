// CustomerController: builds the animation controller of a customer at a table, on the humanoid
// rig. Parameters: "Is Walking", "Is Eating" (bools), "Happy 1", "Happy 2", "Happy 3" (triggers),
// "Idle Animation Number" (int, picks one of four idle motions), "Random Cycle Offset" (float).
// States: "Idle", "Walk", "Eat", "Happy 1", "Happy 2", "Happy 3" (each cheer plays once, then
// back to idle).
#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

class CustomerController {
 public:
  static std::shared_ptr<engine::AnimatorController> Build();
};
