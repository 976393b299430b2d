// The authored flight values against every shipped jetpack grade: each flight stays in the case
// the flight computation lands exactly (the jet lifts harder than gravity pulls), takes off
// forwards, keeps under its height limit and lasts a few seconds.
#include "content/run/RunTuning.h"

#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "rungame/FlyingDistanceCalculator.h"
#include "rungame/RunGamePlayerController.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"

namespace {

using RunGame::FlyingDistanceCalculator;

TEST(RunTuningTest, EveryGradeFliesAFewSecondsUnderTheLimitWithTheJetOutliftingGravity) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  MasterData::Load(engine::Resources(testing_support::ShippedResources()));
  scene.Emplace<engine::PhysicsWorld>();
  auto& runner = scene.CreateGameObject("Runner").AddComponent<RunGame::RunGamePlayerController>();
  content::ApplyRunTuning(scene, runner);
  const float g = engine::PhysicsWorld::Of(scene).gravity().y;
  const float liftY = std::cos(runner.jetAngle * 0.017453292f) * runner.jetPower;

  ASSERT_EQ(MasterData::JetpackGrades().size(), 15u);
  for (const JetpackGrade& grade : MasterData::JetpackGrades()) {
    // Perfect from a full run, and Good after braking to a standstill.
    for (const auto& [share, runningSpeed] : {std::pair{1.0f, runner.speed}, {0.8333333f, 0.0f}}) {
      const float distance = grade.flyingDistance * share;
      const auto r = FlyingDistanceCalculator::Calculate(
          runner.jetAngle, runningSpeed, runner.jetPower, distance,
          distance * runner.jetDurationRatio, runner.maxModelPositionY);
      SCOPED_TRACE(testing::Message() << grade.flyingDistance << " m × " << share);
      EXPECT_GT(liftY * r.accelerationRateY + g, 1.0f) << "the jet lifts";
      EXPECT_GE(r.initialVelocityZ, 0.0f) << "no backward kick at take-off";
      EXPECT_LE(r.maxHeight, 30.0f);
      EXPECT_GT(r.flyingDuration, 2.0f);
      EXPECT_LT(r.flyingDuration, 8.5f);
    }
  }
}

}  // namespace
