// How the bot's thumb steers: a ground direction becomes a finger offset in the view's frame, far
// enough for full speed; a wall in the way is passed at its nearer corner.
#include "tools/bot/Steering.h"

#include <gtest/gtest.h>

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

}  // namespace
