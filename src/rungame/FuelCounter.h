// FuelCounter: the jet's fuel, counted in seconds of jet. The run controller fills it at
// take-off and the runner drains it while the jet fires; after every change the fuel gauge is
// given the share that is left.
#pragma once

#include "engine/core/Object.h"
#include "rungame/FuelGauge.h"

namespace UI {
class FuelPanel;
}

namespace RunGame {

class FuelCounter : public FuelGauge {
 public:
  engine::Ref<UI::FuelPanel> fuelPanel;  // the gauge that shows the share left

  // Fuel at the moment of filling, seconds of jet.
  float Capacity() const { return _capacity; }
  // Fuel left, seconds of jet.
  float Remainder() const override { return _remainder; }
  // Remainder / Capacity, or 0 for a counter that holds no capacity.
  float RemainingRate() const;

  // Fills to capacity: both Capacity and Remainder become it.
  void Fill(float capacity);
  // Burns amount seconds of jet; the remainder never goes below 0.
  void Use(float amount) override;

 private:
  // Shows RemainingRate, clamped into 0..1, on the gauge.
  void UpdateDisplay();

  float _capacity = 0.0f;   // seconds of jet at the last fill
  float _remainder = 0.0f;  // seconds of jet left
};

}  // namespace RunGame
