// SandboxFuelTank: the run sandbox's stand-in for the run field's fuel counter — seconds of jet,
// filled at take-off, with no display.
#pragma once

#include <algorithm>

#include "rungame/FuelGauge.h"

namespace content {

class SandboxFuelTank : public RunGame::FuelGauge {
 public:
  void Fill(float capacity) { _remainder = capacity; }
  float Remainder() const override { return _remainder; }
  void Use(float amount) override { _remainder = std::max(0.0f, _remainder - amount); }

 private:
  float _remainder = 0.0f;  // seconds of jet left
};

}  // namespace content
