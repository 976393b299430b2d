#include "rungame/FlyingDistanceCalculator.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace RunGame {

namespace {

constexpr float DegreesToRadians = 0.017453292f;  // pi / 180 in single precision
constexpr float RadiansToDegrees = 57.29578f;
constexpr float SearchTolerance = 0.01f;      // m/s for the speed, m/s^2 for the push
constexpr float LowestAccelerationY = 0.01f;  // the push is never scaled to nothing
constexpr float JetSpeedLogBase = 1.7f;

// Gravity's Y (negative: down) of the active scene's physics world.
float GravityY() {
  return engine::PhysicsWorld::Of(engine::Scene::RequireActive()).gravity().y;
}

float MaxY(float v, float a, float T, float g) {
  const float A = g + a;
  if (A < 0.0f) {
    const float tp = -v / A;
    return tp * v + tp * (A * 0.5f * tp);
  }
  const float v1 = A * T + v;  // vertical speed when the jet stops
  const float t2 = -v1 / g;    // from then to the apex
  return (v * T + A * 0.5f * T * T) + (v1 * t2 + t2 * (g * 0.5f * t2));
}

FlyingDistanceCalculator::ForwardSolution VelocityZ(float v, float a, float aZ, float T,
                                                    float targetZ, float g) {
  const float A = g + a;
  float t;
  if (A < 0.0f) {
    t = -v / A;
  } else {
    // The jet's time, the rise to the apex after it, then the fall from the apex to 0.
    const float t2 = -(A * T + v) / g;
    const float h = v * T + A * 0.5f * T * T + ((A * T + v) * t2 + t2 * (g * 0.5f * t2));
    t = t2 + T + std::sqrt(h * -2.0f / g);
  }
  float vZ;
  if (t <= T)
    vZ = (targetZ + t * (aZ * -0.5f * t)) / t;
  else
    vZ = (targetZ + aZ * -0.5f * T * T - aZ * T * (t - T)) / ((t - T) + T);
  return {vZ, t};
}

}  // namespace

float FlyingDistanceCalculator::CalculateMaxY(float initialVelocityY, float accelerationY,
                                              float accelerationDuration) {
  return MaxY(initialVelocityY, accelerationY, accelerationDuration, GravityY());
}

FlyingDistanceCalculator::ForwardSolution FlyingDistanceCalculator::CalculateInitialVelocityZ(
    float initialVelocityY, float accelerationY, float accelerationZ, float accelerationDuration,
    float targetZ) {
  return VelocityZ(initialVelocityY, accelerationY, accelerationZ, accelerationDuration, targetZ,
                   GravityY());
}

FlyingDistanceCalculator::Result FlyingDistanceCalculator::Calculate(
    float jetAngleDegrees, float initialRunningSpeed, float jetAcceleration, float targetDistance,
    float accelerationDuration, std::optional<float> heightUpperLimit) {
  const float g = GravityY();
  const float T = accelerationDuration;
  const float theta = jetAngleDegrees * DegreesToRadians;
  const float s = std::sin(theta);
  const float c = std::cos(theta);
  const float limit = heightUpperLimit.value_or(DefaultHeightUpperLimit);

  // Unconstrained: the jet leaves at log base 1.7 of the distance along its own direction.
  const float logSpeed = static_cast<float>(std::log(static_cast<double>(targetDistance)) /
                                            std::log(static_cast<double>(JetSpeedLogBase)));
  const float v0 = c * logSpeed;
  float aY = c * jetAcceleration;

  // Lower the take-off's vertical speed until the apex fits under the limit.
  float vY = v0;
  if (MaxY(v0, aY, T, g) > limit) {
    float lo = 0.0f;
    float hi = v0;
    while (std::abs(lo - hi) > SearchTolerance) {
      const float mid = (lo + hi) * 0.5f;
      if (MaxY(mid, aY, T, g) > limit)
        hi = mid;
      else
        lo = mid;
    }
    vY = lo;
  }

  const float aZ = s * jetAcceleration;

  // If the jet alone still lifts the body too high, scale its vertical push down.
  float rate = 1.0f;
  if (MaxY(vY, aY, T, g) > limit) {
    float lo = LowestAccelerationY;
    float hi = aY;
    while (std::abs(lo - hi) > SearchTolerance) {
      const float mid = (lo + hi) * 0.5f;
      if (MaxY(vY, mid, T, g) > limit)
        hi = mid;
      else
        lo = mid;
    }
    rate = lo / aY;
    aY = lo;
  }

  const ForwardSolution forward = VelocityZ(vY, aY, aZ, T, targetDistance, g);
  const float vZJet = forward.velocityZ - initialRunningSpeed;
  const float phi = std::atan2(vZJet, vY);
  const float jetInitialSpeed = vZJet / std::sin(phi);
  return {T,    phi * RadiansToDegrees, jetInitialSpeed,   vY, vZJet,
          rate, forward.flyingDuration, MaxY(vY, aY, T, g)};
}

}  // namespace RunGame
