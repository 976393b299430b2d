// The run sandbox headless: its pilot's Perfect flight on the authored values lands near the
// hundred metres of jetpack grade 0.
#include "content/run/RunFlightSandbox.h"

#include <gtest/gtest.h>

#include "content/common/GameSystems.h"
#include "data/MasterData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "rungame/RunGamePlayerController.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"

namespace {

using RunGame::RunGamePlayerState;

TEST(RunFlightSandboxTest, ThePilotsPerfectFlightLandsNearAHundredMetres) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  const engine::Resources resources(testing_support::ShippedResources());
  MasterData::Load(resources);
  scene.Emplace<engine::Resources>(resources);
  scene.Emplace<engine::Screen>();
  content::InstallGameSystems(scene);
  scene.Load("run-sandbox", content::BuildRunFlightSandbox);
  auto* runner = scene.FindObjectOfType<RunGame::RunGamePlayerController>();
  ASSERT_NE(runner, nullptr);

  std::vector<RunGame::TapTimingJudge> judges;
  // Subscribed before the first step so that no judgement is missed, and kept as a list so that a
  // second take-off would fail the comparison below.
  runner->OnFliedEvent.Subscribe([&](RunGame::TapTimingJudge judge) { judges.push_back(judge); });
  // Negative stands for not yet taken off, which keeps the first flying frame from being
  // overwritten by later ones.
  double tookOff = -1.0;
  // At most 600 steps, 20 s of game time, so a pilot that never lands fails the assertion below
  // and does not hang the test.
  for (int frame = 0; frame < 30 * 20 && runner->PlayerState() != RunGamePlayerState::Landed;
       ++frame) {
    scene.Step(1.0f / 30.0f);
    // The state is looked at once a step, so the noted time can be about 0.033 s off, well inside
    // the 0.2 s allowed for the flight's length.
    if (tookOff < 0.0 && runner->PlayerState() == RunGamePlayerState::Flying)
      tookOff = scene.time().time();
  }
  ASSERT_EQ(runner->PlayerState(), RunGamePlayerState::Landed);
  EXPECT_EQ(judges, std::vector<RunGame::TapTimingJudge>{RunGame::TapTimingJudge::Perfect});
  const float aimed = runner->GetFlyingDistance(RunGame::TapTimingJudge::Perfect);
  EXPECT_NEAR(aimed, 100.0f, 0.5f);
  // The landing is held to the computed aim, not to 100 directly. With both tolerances together it
  // may lie between about 96 and 104 m.
  EXPECT_NEAR(runner->GetMaxFliedDistance(), aimed, 3.5);
  EXPECT_NEAR(scene.time().time() - tookOff, 2.6, 0.2) << "a flight of a few seconds";
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

}  // namespace
