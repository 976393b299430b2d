// NavAgent: arrival, remaining distance, walking around static blockers, stopping and turning.
#include "engine/nav/NavAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/nav/NavField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::NavAgent;
using engine::Vec3;

// One agent in an area 20 wide along x and 30 long along z. Each test places it with Warp and adds
// its own blockers.
struct Field : ::testing::Test {
  Field() {
    scene.Emplace<engine::PhysicsWorld>();
    engine::NavField::Of(scene).SetArea({-10, -15}, {10, 15});
    auto& go = scene.CreateGameObject("Worker");
    agent = &go.AddComponent<NavAgent>();
    agent->SetSpeed(4.0f);
    agent->SetAcceleration(6.0f);
  }
  // Steps until the agent arrives or the time runs out; returns the seconds taken.
  float WalkUntilArrived(float limit = 30.0f) {
    float t = 0.0f;
    // Steps at least once. Running out of time is not reported as a failure, so a test has to
    // check the arrival itself.
    do {
      scene.Step(0.02f);
      t += 0.02f;
    } while (t < limit && (agent->pathPending() || agent->hasPath()));
    return t;
  }
  engine::Scene scene;
  NavAgent* agent = nullptr;
};

TEST_F(Field, ArrivesAndRemainingDistanceShrinksToZero) {
  agent->Warp({0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  // The path is ready when SetDestination returns, so the remaining distance can be read before
  // any step.
  EXPECT_FALSE(agent->pathPending());
  EXPECT_NEAR(agent->remainingDistance(), 10.0f, 1e-3f);
  scene.Step(0.5f);
  const float midway = agent->remainingDistance();
  EXPECT_LT(midway, 10.0f);
  EXPECT_GT(glm::length(agent->velocity()), 0.0f);
  // Counts the half second stepped above. Reaching 4 m/s takes 0.67 s and 1.33 m, braking takes
  // the same, and the other 7.33 m take 1.83 s: 3.17 s in all.
  const float t = 0.5f + WalkUntilArrived();
  // 10 m at up to 4 m/s, speeding up and braking at 6 m/s^2: about 3.2 s.
  EXPECT_GT(t, 3.0f);
  EXPECT_LT(t, 3.6f);
  EXPECT_NEAR(agent->transform().position().z, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
  EXPECT_EQ(agent->velocity(), Vec3(0.0f));
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(Field, WalksAroundAStaticBlocker) {
  auto& wall = scene.CreateGameObject("Wall");
  wall.transform().SetPosition({0, 1, 0});
  // Covers x -6 to 6 and z -0.5 to 0.5, which leaves a gap 4 wide at each end of the area.
  wall.AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(12, 2, 1));
  auto& ground = scene.CreateGameObject("Ground");  // under the feet: not an obstacle
  ground.transform().SetPosition({0, -0.5f, 0});
  // Its top lies at y = 0, level with the agent's feet.
  ground.AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(20, 1, 30));
  agent->Warp({0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  // Even hugging the wall's corners the way is 7.5 + 1 + 7.5 = 16, against 10 straight through.
  EXPECT_GT(agent->remainingDistance(), 12.0f);  // around an end of the wall
  const float radius = engine::NavField::Of(scene).agentRadius();
  float t = 0.0f;
  while (t < 30.0f && agent->hasPath()) {
    scene.Step(0.02f);
    t += 0.02f;
    const Vec3 p = agent->transform().position();
    // The agent's centre must stay outside the wall grown by the agent's radius, with 0.05 of
    // slack for cutting corners.
    EXPECT_FALSE(std::abs(p.z) < 0.5f + radius - 0.05f && std::abs(p.x) < 6.0f + radius - 0.05f)
        << "inside the wall at " << p.x << "," << p.z;
  }
  EXPECT_NEAR(agent->transform().position().z, 5.0f, 1e-3f)
      << "corners left " << agent->corners().size();
}

TEST_F(Field, StoppingDistanceAndStopHaltEarly) {
  agent->Warp({0, 0, 0});
  agent->SetStoppingDistance(1.0f);
  agent->SetDestination({6, 0, 0});
  for (int i = 0; i < 300; ++i)
    scene.Step(0.02f);
  EXPECT_NEAR(agent->transform().position().x, 5.0f, 0.02f);
  // The distance still counts to the destination itself, not to the point where the agent halts.
  EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.02f);

  // Without a stopping distance the last metre is open again, so only the stop flag can hold the
  // agent during the next 2 s. The path is kept meanwhile.
  agent->SetStoppingDistance(0.0f);
  agent->SetIsStopped(true);
  for (int i = 0; i < 100; ++i)
    scene.Step(0.02f);
  EXPECT_NEAR(agent->transform().position().x, 5.0f, 0.02f);
  EXPECT_TRUE(agent->hasPath());
}

TEST_F(Field, TurnsToFaceItsVelocityUnlessAngularSpeedIsZero) {
  agent->Warp({0, 0, 0});
  agent->SetAngularSpeed(0.0f);
  agent->SetDestination({8, 0, 0});
  // After 0.4 s the agent is moving along +x but must still face +z.
  for (int i = 0; i < 20; ++i)
    scene.Step(0.02f);
  EXPECT_NEAR(engine::math::Angle(agent->transform().forward(), engine::math::Forward), 0.0f,
              1e-3f);
  // At 720 degrees a second, 0.4 s allows 288 degrees, ample for the quarter turn to +x. The
  // destination is far enough that the agent is still walking.
  agent->SetAngularSpeed(720.0f);
  for (int i = 0; i < 20; ++i)
    scene.Step(0.02f);
  EXPECT_NEAR(engine::math::Angle(agent->transform().forward(), engine::math::Right), 0.0f, 1.0f);
}

TEST_F(Field, UnreachableDestinationFails) {
  auto& box = scene.CreateGameObject("Pen");
  // Being 20 wide, it reaches both edges of the area at x -10 and 10, so there is no way round.
  box.AddComponent<engine::BoxCollider>(Vec3(0, 1, 0), Vec3(20, 2, 1));  // splits the field
  agent->Warp({0, 0, -5});
  // The call itself reports the failure, and no partial path towards the wall is left behind.
  EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
  EXPECT_FALSE(agent->hasPath());
}

// No scene step runs between the changes and the queries, so IsWalkable must take in a switched,
// moved or retyped collider at once.
TEST_F(Field, OnlyBlockersTakingPartInThePhysicsWorldBlock) {
  engine::NavField& field = engine::NavField::Of(scene);
  auto& post = scene.CreateGameObject("Post");
  post.transform().SetPosition({3, 1, 3});
  auto& box = post.AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(1, 2, 1));
  EXPECT_FALSE(field.IsWalkable({3, 0, 3}));
  box.SetEnabled(false);
  EXPECT_TRUE(field.IsWalkable({3, 0, 3})) << "switched off";
  box.SetEnabled(true);
  // Moved after being switched on again: the old place must be freed as well as the new one
  // blocked.
  post.transform().SetPosition({-3, 1, 3});
  EXPECT_TRUE(field.IsWalkable({3, 0, 3}));
  EXPECT_FALSE(field.IsWalkable({-3, 0, 3})) << "on again, where it stands now";
  box.SetIsTrigger(true);
  EXPECT_TRUE(field.IsWalkable({-3, 0, 3})) << "a trigger never blocks";
}

}  // namespace
