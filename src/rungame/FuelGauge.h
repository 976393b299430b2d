// RunGame::FuelGauge: what the jet needs from the run phase's fuel counter — how many seconds of
// jet are left, and a way to burn some. The fuel counter of the run field implements it; the run
// controller fills it at take-off.
#pragma once

#include "engine/core/Component.h"

namespace RunGame {

class FuelGauge : public engine::Behaviour {
 public:
  // Seconds of jet left.
  virtual float Remainder() const = 0;
  // Burns amount seconds of jet, never below 0, and updates the display.
  virtual void Use(float amount) = 0;
};

}  // namespace RunGame
