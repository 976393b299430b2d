// The path as built: its gate's pole swings up, not into the ground, inside the gate area.
#include "content/idle/PathToRunGameBuilder.h"

#include <gtest/gtest.h>

#include "content/common/GameSystems.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "stage/GoalGate.h"
#include "stage/PathToRunGame.h"

namespace {

TEST(PathToRunGameBuilderTest, TheOpenPoleStandsUpAndTheGateAreaSurroundsTheGateway) {
  engine::Scene scene;
  content::InstallGameSystems(scene);
  PathToRunGame* path = nullptr;
  const content::PathToRunGameLayout layout;
  scene.Load("idle", [&](engine::Scene& s) {
    path = &content::BuildPathToRunGame(s.CreateGameObject("Field"), layout);
  });
  scene.Step(0.1f);
  ASSERT_EQ(path->positions.size(), layout.waypoints.size());
  engine::Transform& pole = path->goalGate->pole->transform();
  // The pole's far end, in the pole's own space, reaches across the gateway.
  const engine::Vec3 tip{-layout.gateWidth + 0.2f, 0.0f, 0.0f};
  const float restingHeight = pole.TransformPoint(tip).y;
  path->goalGate->Open();
  for (int i = 0; i < 30; ++i)
    scene.Step(0.1f);
  EXPECT_GT(pole.TransformPoint(tip).y, restingHeight + layout.gateWidth * 0.8f);
  EXPECT_TRUE(path->openGateArea->bounds().Contains(layout.gate + engine::Vec3(0, 1, 0)));
}

}  // namespace
