// How the bot's thumb steers: a ground direction becomes a finger offset in the view's frame, far
// enough for full speed; a wall in the way is passed by the shortest way round it; a walk that
// moves about without getting nearer its target steps aside.
#include "tools/bot/Steering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "tools/bot/Actions.h"

namespace {

using engine::Vec2;

bot::IdleView Field() {
  bot::IdleView idle;
  idle.stickReach = 0.17f;
  return idle;
}

TEST(Steering, TheFingerGoesUpTheScreenToWalkAwayFromTheCameraAndRightToWalkRight) {
  const bot::IdleView idle = Field();  // the camera looks along +z
  const Vec2 screen(540, 960);
  const Vec2 away = bot::Steering::FingerOffset(idle, screen, Vec2(0, 1));
  EXPECT_NEAR(away.x, 0.0f, 1e-4f);
  EXPECT_NEAR(away.y, 0.17f * 960.0f, 1e-3f);
  const Vec2 right = bot::Steering::FingerOffset(idle, screen, Vec2(1, 0));
  EXPECT_NEAR(right.x, 0.17f * 540.0f, 1e-3f);
  EXPECT_NEAR(right.y, 0.0f, 1e-4f);
}

TEST(Steering, TheFingerFollowsTheViewWhenTheCameraTurns) {
  bot::IdleView idle = Field();
  idle.cameraForward = Vec2(1, 0);  // looking along +x: +x is up the screen, -z to the right
  idle.cameraRight = Vec2(0, -1);
  const Vec2 offset = bot::Steering::FingerOffset(idle, Vec2(540, 960), Vec2(0, -1));
  EXPECT_NEAR(offset.x, 0.17f * 540.0f, 1e-3f);
  EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
}

TEST(Steering, WithNoWallInTheWayItHeadsStraightForTheTarget) {
  bot::IdleView idle = Field();
  idle.walls = {{Vec2(5, 5), Vec2(6, 6)}};
  EXPECT_EQ(bot::Steering::NextWaypoint(idle, Vec2(0, -5), Vec2(0, 5)), Vec2(0, 5));
}

TEST(Steering, AWallInTheWayIsPassedAtItsNearerCorner) {
  bot::IdleView idle = Field();
  idle.walls = {{Vec2(-1, -1), Vec2(1, 1)}};
  // Corners kept 0.75 from the wall; from right of the middle, the right-hand corner is nearer.
  const Vec2 waypoint = bot::Steering::NextWaypoint(idle, Vec2(0.5f, -5), Vec2(0.5f, 5));
  EXPECT_NEAR(waypoint.x, 1.75f, 1e-4f);
  EXPECT_NEAR(waypoint.y, -1.75f, 1e-4f);
}

TEST(Steering, ATargetAtAWallsFaceIsWalkedToStraight) {
  bot::IdleView idle = Field();
  idle.walls = {{Vec2(-1, -1), Vec2(1, 1)}};
  // The goal tank's hand-over volume surrounds its wall: walking into the face is the way in.
  EXPECT_EQ(bot::Steering::NextWaypoint(idle, Vec2(0, -5), Vec2(0, -1.5f)), Vec2(0, -1.5f));
}

// The bin's can beside the field's left hedge, and the changer's intake up and to the right of
// it, along the can's diagonal.
bot::IdleView BinField() {
  bot::IdleView idle = Field();
  idle.walls = {{Vec2(-7.2f, 4.7f), Vec2(-6.0f, 5.9f)}};
  return idle;
}
const Vec2 kIntake(0.0f, 12.2f);

struct WaypointCase {
  const char* name;
  Vec2 from;
  Vec2 waypoint;  // corners are kept 0.75 from the can
};
void PrintTo(const WaypointCase& c, std::ostream* os) {
  *os << c.name;
}

class PastTheCan : public ::testing::TestWithParam<WaypointCase> {};

TEST_P(PastTheCan, TheWaypointIsTheCornerFromWhichTheTargetIsInSight) {
  const Vec2 waypoint = bot::Steering::NextWaypoint(BinField(), GetParam().from, kIntake);
  EXPECT_NEAR(waypoint.x, GetParam().waypoint.x, 1e-4f);
  EXPECT_NEAR(waypoint.y, GetParam().waypoint.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, PastTheCan,
    ::testing::Values(WaypointCase{"LeftOfTheNearCorner", Vec2(-7.99f, 4.24f), Vec2(-7.95f, 6.65f)},
                      WaypointCase{"BelowTheNearCorner", Vec2(-7.69f, 3.92f), Vec2(-5.25f, 3.95f)},
                      WaypointCase{"AtTheNearCorner", Vec2(-7.95f, 3.95f), Vec2(-7.95f, 6.65f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Steering, FollowingTheWaypointsFromBelowTheCanReachesTheTargetWithoutTouchingTheCan) {
  const bot::IdleView idle = BinField();
  const bot::GroundBox can = idle.walls[0];
  Vec2 p(-10.0f, 1.7f);
  int steps = 0;
  for (; steps < 200 && glm::distance(p, kIntake) > 0.1f; ++steps) {
    const Vec2 toward = bot::Steering::NextWaypoint(idle, p, kIntake) - p;
    p += toward * std::min(1.0f, 0.2f / glm::length(toward));  // 0.2 a step, as a frame walks
    ASSERT_FALSE(can.Contains(p, 0.5f)) << "at step " << steps;
  }
  EXPECT_LT(steps, 90) << "about 15 along the way round, at 0.2 a step";
}

TEST(Steering, AWalkThatSwingsToAndFroWithoutGettingNearerStepsAsideAfterFourSeconds) {
  engine::Scene scene;
  bot::Actions finger(scene.Emplace<engine::Input>());
  bot::Steering steering;
  bot::View view;
  view.idle = Field();
  view.idle.stickFree = true;
  const Vec2 target(0.0f, 20.0f);
  bool sidestepped = false;
  double firstStep = -1.0;
  for (int frame = 0; frame <= 6 * 30 && !sidestepped; ++frame) {
    view.gameTime = frame / 30.0;
    // Half a metre to either side and back every two seconds: far enough each second not to be
    // held up, never nearer the target.
    view.idle.player = Vec2(0.5f * std::cos(std::numbers::pi_v<float> * float(view.gameTime)), 0);
    steering.Walk(view, target, finger);
    if (steering.sidestepping()) {
      sidestepped = true;
      firstStep = view.gameTime;
    }
  }
  ASSERT_TRUE(sidestepped);
  EXPECT_GE(firstStep, 4.0);
  EXPECT_LT(firstStep, 5.1);
}

}  // namespace
