// UI::FlightAdvice: what the result card tells a player whose flight fell short of the goal line,
// picked from how the flight went.
#pragma once

namespace UI {

enum class FlightAdvice {
  HoldTheJet = 0,       // fuel was left in the tank: hold the finger down to fire the jet
  TapOnTheLanding = 1,  // a Great or Good take-off: tap as the hop lands for Perfect
  GrowTheJetpack = 2,   // the flight was all it could be: a better jetpack flies further
};

}  // namespace UI
