/*
 * Keeps the fuel as a capacity and a remainder, and pushes their ratio to the gauge after each
 * fill or burn.
 */
#include "rungame/FuelCounter.h"

#include <algorithm>

#include "ui/FuelPanel.h"

namespace RunGame {

float FuelCounter::RemainingRate() const {
  // The test avoids a division by zero before the first Fill or after a Fill(0).
  return _capacity > 0.0f ? _remainder / _capacity : 0.0f;
}

void FuelCounter::Fill(float capacity) {
  _capacity = capacity;
  _remainder = capacity;
  UpdateDisplay();
}

void FuelCounter::Use(float amount) {
  // Burning 0.3 with 0.2 left gives 0, not -0.1.
  _remainder = std::max(0.0f, _remainder - amount);
  UpdateDisplay();
}

void FuelCounter::UpdateDisplay() {
  if (UI::FuelPanel* panel = fuelPanel.Get())
    panel->UpdateRate(std::clamp(RemainingRate(), 0.0f, 1.0f));
}

}  // namespace RunGame
