// IdleGameController: runs the idle phase of the current stage. It is the idle phase's registry
// and item factory (IdleGameRegistry, which the facilities use) and, above every facility, the
// player and the shops, the stage flow that commands them.
#pragma once

#include "game/IdleGameRegistry.h"

class IdleGameController : public IdleGameRegistry {
 public:
  // The active scene's controller, found by the tag "IdleGameController"; null when the scene's
  // registry is not a full controller.
  static IdleGameController* Instance();
};
