// The walk to the run phase: the waypoints in order, the ignored second start, the gate.
#include "stage/PathToRunGame.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "stage/GoalGate.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TestPlayer.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// Each test adds waypoints, starts the walk with MovePlayer and steps the field, then reads the
// player's position, the callbacks or the gate. The pointers are filled in by the lambda that
// builds `field`, so they must be declared before it; declared after, their nullptr initialisers
// would run later and wipe them.
class PathToRunGameTest : public ::testing::Test {
 protected:
  Player* player = nullptr;
  PathToRunGame* path = nullptr;
  GoalGate* gate = nullptr;
  engine::GameObject* pole = nullptr;
  IdleField field{[this](engine::Scene& s, IdleGameController& idle) {
    player = &testing_support::AddTestPlayer(s, idle);
    player->gameObject().AddComponent<engine::CapsuleCollider>(Vec3(0, 1, 0), 0.5f, 2.0f, 1);
    idle.playerMove = player->playerMove;

    auto& pathObject = s.CreateGameObject("PathToRunGame");
    path = &pathObject.AddComponent<PathToRunGame>();
    idle.pathToRunGame = path;
    auto& gateObject = s.CreateGameObject("GoalGate");
    gate = &gateObject.AddComponent<GoalGate>();
    pole = &s.CreateGameObject("Pole", &gateObject.transform());
    gate->pole = pole;
    path->goalGate = gate;
    // The gate area spans z 6 … 14 around the path.
    auto& area = s.CreateGameObject("OpenGateArea", &pathObject.transform());
    area.transform().SetPosition(Vec3(0, 0, 10));
    auto& box = area.AddComponent<engine::BoxCollider>(Vec3(0, 1, 0), Vec3(6, 4, 8));
    box.SetIsTrigger(true);
    path->openGateArea = &box;
  }};

  // Appends to the path, so the order of calls is the order of the walk. Positions are in world
  // space.
  engine::Transform& Waypoint(const Vec3& at) {
    auto& w = field.scene.CreateGameObject("Waypoint", &path->transform());
    w.transform().SetPosition(at);
    path->positions.emplace_back(&w.transform());
    return w.transform();
  }
  // The pole's local roll in degrees, -180 … 180.
  float PoleRoll() const {
    // Brings angles above 180 down by a full turn, so a pole swung to 270 reads as 270 - 360 =
    // -90, the value the gate test expects.
    const float z = engine::math::EulerAngles(pole->transform().localRotation()).z;
    return z > 180.0f ? z - 360.0f : z;
  }
};

TEST_F(PathToRunGameTest, AnEmptyPathCallsOnCompleteAtOnce) {
  int completed = 0;
  path->MovePlayer(*player, [&] { ++completed; });
  // No frame is stepped before this, so the callback has to run inside MovePlayer itself.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(path->IsMovingPlayer());
}

TEST_F(PathToRunGameTest, ASecondStartWhileWalkingIsIgnoredAndTheFirstCompletesOnce) {
  player->transform().SetPosition(Vec3(0, 0, 0));
  Waypoint(Vec3(20, 0, 0));
  Waypoint(Vec3(20, 0, 20));
  int first = 0, second = 0;
  path->MovePlayer(*player, [&] { ++first; });
  field.Seconds(1.0);
  path->MovePlayer(
      *player, [&] { ++second; }, 0);
  EXPECT_NEAR(player->transform().position().x, 10.0f, 0.5f) << "the first leg goes on";
  // 2.2 s in all, or 22 m: the 20 m first leg is done and the second has begun, so x rests at 20
  // while the callback is still due. The whole 40 m takes 4 s, within the 4.2 s reached below.
  field.Seconds(1.2);
  EXPECT_NEAR(player->transform().position().x, 20.0f, 1e-3f);
  EXPECT_EQ(first, 0);
  field.Seconds(2.0);  // 20 m at 10 m/s
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_NEAR(player->transform().position().z, 20.0f, 1e-3f);
  EXPECT_FALSE(path->IsMovingPlayer());
}

// The checks fall at z 5, 7, 12, 15 and 21. The player's capsule has a radius of 0.5, so it can
// touch the area from z 5.5 to 14.5; each check keeps clear of both edges.
TEST_F(PathToRunGameTest, WalkingThroughTheGateAreaOpensThePoleOnceAndLeavingItClosesIt) {
  player->transform().SetPosition(Vec3(0, 0, 0));
  Waypoint(Vec3(0, 0, 30));
  path->MovePlayer(*player, nullptr);
  // 10 m/s from z 0: inside the area from 0.6 s to 1.4 s.
  field.Seconds(0.5);
  EXPECT_FALSE(gate->IsOpen());
  field.Seconds(0.2);  // 0.7 s
  EXPECT_TRUE(gate->IsOpen());
  field.Seconds(0.5);  // 1.2 s: more than the swing's 0.5 s since it opened
  EXPECT_NEAR(PoleRoll(), -90.0f, 1e-3f) << "one swing, not restarted each frame inside";
  field.Seconds(0.3);  // 1.5 s: out again
  EXPECT_FALSE(gate->IsOpen());
  // 2.1 s: more than a full swing after leaving, yet the 30 m walk lasts 3 s, so it is leaving the
  // area that closes the pole, not reaching the end.
  field.Seconds(0.6);
  EXPECT_NEAR(PoleRoll(), 0.0f, 1e-3f);
}

}  // namespace
