// The flight computation: its edge cases, and for ordinary inputs a landing, integrated here step
// by step, within 1 % of the distance asked for.
#include "rungame/FlyingDistanceCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using RunGame::FlyingDistanceCalculator;

class FlyingDistanceCalculatorTest : public testing::Test {
 protected:
  void SetGravity(float y) { world.SetGravity({0.0f, y, 0.0f}); }

  engine::Scene scene;
  engine::PhysicsWorld& world = scene.Emplace<engine::PhysicsWorld>();
};

TEST_F(FlyingDistanceCalculatorTest, WithoutALimitTheApexIsBroughtUnder200) {
  SetGravity(-9.81f);
  // Straight up at 30 m/s² for 5 s, then coasting: 252.4 + 519.4 m, far past 200 m.
  ASSERT_NEAR(FlyingDistanceCalculator::CalculateMaxY(0.0f, 30.0f, 5.0f), 771.79f, 0.01f);
  const auto r = FlyingDistanceCalculator::Calculate(0.0f, 10.0f, 30.0f, 100.0f, 5.0f);
  EXPECT_LE(r.maxHeight, 200.0f);
  EXPECT_GT(r.maxHeight, 199.0f);
  EXPECT_EQ(r.initialVelocityY, 0.0f);
  EXPECT_NEAR(r.accelerationRateY, 0.6119f, 1e-3f);
}

TEST_F(FlyingDistanceCalculatorTest, WithinTheLimitTheRateIsOneAndTheSpeedIsCosineTimesLog17) {
  SetGravity(-15.0f);
  const auto r = FlyingDistanceCalculator::Calculate(15.0f, 10.0f, 25.0f, 100.0f, 0.5f, 40.0f);
  // cos 15° × ln 100 / ln 1.7 = 0.965926 × 8.678713
  EXPECT_NEAR(r.initialVelocityY, 8.382993f, 1e-4f);
  EXPECT_EQ(r.accelerationRateY, 1.0f);
  EXPECT_EQ(r.jetDuration, 0.5f);
  EXPECT_NEAR(r.flyingDuration, 2.571071f, 1e-4f);
  EXPECT_NEAR(r.initialVelocityZ, 35.973636f - 10.0f, 1e-3f);
  EXPECT_NEAR(r.maxHeight, 10.931200f, 1e-3f);
  // The jet's own take-off vector, (forward, up) = (25.97, 8.38): 72.1° from the vertical.
  EXPECT_NEAR(r.jetInitialAngle, 72.1123f, 1e-3f);
  EXPECT_NEAR(r.jetInitialSpeed, std::hypot(25.973636f, 8.382993f), 1e-3f);
}

TEST_F(FlyingDistanceCalculatorTest, WhenEvenNoTakeOffSpeedFitsTheSpeedIsZeroAndThePushScaled) {
  SetGravity(-9.81f);
  const auto r = FlyingDistanceCalculator::Calculate(0.0f, 10.0f, 30.0f, 100.0f, 5.0f, 10.0f);
  EXPECT_EQ(r.initialVelocityY, 0.0f);
  EXPECT_LT(r.accelerationRateY, 1.0f);
  EXPECT_NEAR(r.accelerationRateY, 0.35178f, 1e-3f);
  EXPECT_LE(r.maxHeight, 10.0f);
  EXPECT_GT(r.maxHeight, 9.9f);
}

TEST_F(FlyingDistanceCalculatorTest, TheScaledPushNeverGoesBelowOneHundredthOfItsStrength) {
  // Under a gravity this weak even a push of 0.01 m/s² for 5 s climbs 1.125 m, above the 0.5 m
  // allowed: the search stops at its floor of 0.01.
  SetGravity(-0.001f);
  const auto r = FlyingDistanceCalculator::Calculate(0.0f, 10.0f, 30.0f, 100.0f, 5.0f, 0.5f);
  EXPECT_EQ(r.initialVelocityY, 0.0f);
  EXPECT_FLOAT_EQ(r.accelerationRateY, 0.01f / 30.0f);
  EXPECT_NEAR(r.maxHeight, 1.125f, 1e-3f);
}

TEST_F(FlyingDistanceCalculatorTest, AtJetAngleZeroTheTakeOffSpeedCoversTheWholeDistance) {
  SetGravity(-15.0f);
  // No forward push: 100 m over the 2.6676 s flight is 37.486 m/s, less than the 50 m/s run.
  const auto r = FlyingDistanceCalculator::Calculate(0.0f, 50.0f, 25.0f, 100.0f, 0.5f, 200.0f);
  EXPECT_NEAR(r.initialVelocityY, 8.678713f, 1e-4f);
  EXPECT_NEAR(r.flyingDuration, 2.667635f, 1e-4f);
  EXPECT_NEAR(r.initialVelocityZ, 37.486386f - 50.0f, 1e-3f);
  EXPECT_NEAR(r.initialVelocityZ + 50.0f, 100.0f / r.flyingDuration, 1e-3f);
}

TEST_F(FlyingDistanceCalculatorTest, UnderANegativeNetPushTheFlightTimeIsTheRiseToTheApex) {
  SetGravity(-15.0f);
  // cos 30° × 5 = 4.33 m/s² against 15: net -10.67; vY = cos 30° × 8.678713 = 7.515986.
  const auto r = FlyingDistanceCalculator::Calculate(30.0f, 10.0f, 5.0f, 100.0f, 2.0f, 200.0f);
  EXPECT_NEAR(r.initialVelocityY, 7.515986f, 1e-4f);
  EXPECT_NEAR(r.flyingDuration, 7.515986f / 10.669873f, 1e-5f);
  // The jet burns through the whole (short) flight: (100 - 2.5 / 2 × t²) / t.
  const float t = r.flyingDuration;
  EXPECT_NEAR(r.initialVelocityZ + 10.0f, (100.0f - 1.25f * t * t) / t, 1e-3f);
  EXPECT_NEAR(r.initialVelocityZ, 131.0819f, 1e-2f);
}

// ---- ordinary flights against a step-by-step integration ----

struct Flight {
  float gravity;       // m/s²
  float jetAngle;      // degrees
  float runningSpeed;  // m/s
  float jetPower;      // m/s²
  float distance;      // m
  float jetDuration;   // s
  float heightLimit;   // m
};

class FlyingDistanceCalculatorFlightTest : public FlyingDistanceCalculatorTest,
                                           public testing::WithParamInterface<Flight> {};

TEST_P(FlyingDistanceCalculatorFlightTest, LandsWithinOnePercentOfTheDistance) {
  const Flight f = GetParam();
  SetGravity(f.gravity);
  const auto r = FlyingDistanceCalculator::Calculate(f.jetAngle, f.runningSpeed, f.jetPower,
                                                     f.distance, f.jetDuration, f.heightLimit);
  // Take-off speed as applied; the jet's push, its vertical share scaled, while it burns.
  const double angle = f.jetAngle * 3.14159265358979 / 180.0;
  const double pushY = std::cos(angle) * f.jetPower * r.accelerationRateY;
  const double pushZ = std::sin(angle) * f.jetPower;
  double y = 0.0, z = 0.0, t = 0.0, apex = 0.0;
  double vy = r.initialVelocityY, vz = f.runningSpeed + r.initialVelocityZ;
  const double dt = 1e-4;
  while (y >= 0.0 && t < 100.0) {
    const bool burning = t < f.jetDuration;
    const double ay = f.gravity + (burning ? pushY : 0.0);
    const double az = burning ? pushZ : 0.0;
    y += vy * dt + 0.5 * ay * dt * dt;
    z += vz * dt + 0.5 * az * dt * dt;
    vy += ay * dt;
    vz += az * dt;
    t += dt;
    apex = std::max(apex, y);
  }
  EXPECT_NEAR(z, f.distance, f.distance * 0.01);
  EXPECT_NEAR(t, r.flyingDuration, 0.02);
  EXPECT_LE(apex, f.heightLimit + 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, FlyingDistanceCalculatorFlightTest,
    testing::Values(Flight{-15.0f, 15.0f, 10.0f, 25.0f, 100.0f, 0.5f, 40.0f},    // within limit
                    Flight{-15.0f, 15.0f, 10.0f, 25.0f, 83.3f, 0.4165f, 40.0f},  // a Good flight
                    Flight{-15.0f, 15.0f, 0.0f, 25.0f, 415.0f, 2.075f, 40.0f},   // speed lowered
                    Flight{-15.0f, 15.0f, 10.0f, 25.0f, 975.0f, 4.875f, 40.0f},  // push scaled
                    Flight{-9.81f, 20.0f, 8.0f, 20.0f, 300.0f, 1.5f, 200.0f},    // earth, no limit
                    Flight{-9.81f, 30.0f, 8.0f, 30.0f, 400.0f, 1.2f, 200.0f},    // steep push
                    Flight{-20.0f, 10.0f, 8.0f, 30.0f, 600.0f, 2.0f, 60.0f}));   // speed lowered

}  // namespace
