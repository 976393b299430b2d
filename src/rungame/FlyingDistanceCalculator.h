// RunGame::FlyingDistanceCalculator: the take-off of a jet flight in closed form. Given the jet's
// strength and angle, how long it burns and how far the flight must go, it answers the initial
// velocity and the scale of the jet's vertical push that carry the body that far without its apex
// passing a height limit. The flight lies in the Y (up) / Z (forward) plane; the jet angle is
// measured from the vertical towards the front. Gravity is the Y of the active scene's physics
// world, read at each call. Single-precision throughout except the one logarithm. Stateless.
#pragma once

#include <optional>

namespace RunGame {

class FlyingDistanceCalculator {
 public:
  // The height limit used when none is given.
  static constexpr float DefaultHeightUpperLimit = 200.0f;

  // The answer of Calculate, in this order.
  struct Result {
    float jetDuration;        // the accelerationDuration given
    float jetInitialAngle;    // degrees from the vertical of (initialVelocityZ, initialVelocityY)
    float jetInitialSpeed;    // length of that vector
    float initialVelocityY;   // vertical speed to give the body at take-off
    float initialVelocityZ;   // forward speed to add to the running speed at take-off
    float accelerationRateY;  // factor on the jet's vertical push; 1 when the limit allows it
    float flyingDuration;     // the flight time the forward speed rests on
    float maxHeight;          // apex of the final solution
  };

  FlyingDistanceCalculator() = delete;

  // The take-off for a flight of targetDistance metres with the jet burning accelerationDuration
  // seconds. Degenerate inputs (a distance of 0 or less, a zero flight time) give non-finite
  // numbers as they come; the game feeds positive distances and durations only.
  static Result Calculate(float jetAngleDegrees, float initialRunningSpeed, float jetAcceleration,
                          float targetDistance, float accelerationDuration,
                          std::optional<float> heightUpperLimit = std::nullopt);
  // Apex height of a vertical motion from height 0 at speed initialVelocityY under gravity plus
  // accelerationY. When the net acceleration is negative the push is taken to last until the apex.
  static float CalculateMaxY(float initialVelocityY, float accelerationY,
                             float accelerationDuration);

  // The total forward speed that covers targetZ, and the flight time it rests on.
  struct ForwardSolution {
    float velocityZ;       // total forward speed at take-off
    float flyingDuration;  // seconds
  };
  static ForwardSolution CalculateInitialVelocityZ(float initialVelocityY, float accelerationY,
                                                   float accelerationZ, float accelerationDuration,
                                                   float targetZ);
};

}  // namespace RunGame
