// How the bot's thumb steers: a ground direction becomes a finger offset in the view's frame, far
// enough for full speed; a wall in the way is passed by the shortest way round it that the body
// fits through; a walk that moves about without getting nearer its target steps aside, and one
// that cannot reach the corner it heads for backs off and goes round the other side.
#include "tools/bot/Steering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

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

// The factory shop's kiosk by the field's right hedge: the gap between them is narrower than the
// character's body, so the kiosk's east side is no way round.
const bot::GroundBox kKiosk{Vec2(6.9f, 5.0f), Vec2(10.3f, 8.8f)};
const bot::GroundBox kRightHedge{Vec2(11.0f, -16.0f), Vec2(11.8f, 22.0f)};
const Vec2 kGoalFace(10.02f, 2.75f);  // the goal tank's hand-over, south of the kiosk
constexpr float kBodyRadius = 0.9f;

bot::IdleView KioskField(bool hedge) {
  bot::IdleView idle = Field();
  idle.bodyRadius = kBodyRadius;
  idle.walls = {kKiosk};
  if (hedge) idle.walls.push_back(kRightHedge);
  return idle;
}

TEST(Steering, AKioskBesideTheHedgeIsPassedOnTheOpenSide) {
  // Wedged between the kiosk's back and the hedge, and on the changer's pile north of it.
  for (const Vec2 from : {Vec2(10.02f, 9.71f), Vec2(9.7f, 12.1f)}) {
    SCOPED_TRACE(testing::Message() << from.x << ", " << from.y);
    const Vec2 waypoint = bot::Steering::NextWaypoint(KioskField(true), from, kGoalFace);
    EXPECT_NEAR(waypoint.x, 6.15f, 1e-4f) << "the west corner, 0.75 off the kiosk";
    EXPECT_NEAR(waypoint.y, 9.55f, 1e-4f);
  }
  // With no hedge there, the shorter east side is the way.
  const Vec2 open = bot::Steering::NextWaypoint(KioskField(false), Vec2(10.02f, 9.71f), kGoalFace);
  EXPECT_NEAR(open.x, 11.05f, 1e-4f);
  EXPECT_NEAR(open.y, 9.55f, 1e-4f);
}

// A character on the ground walking at 5 m/s where the finger points, held by the given walls
// (sliding along them), as the game's body would be.
struct Walker {
  Vec2 position;
  std::vector<bot::GroundBox> walls;

  bool Free(Vec2 p) const {
    return std::none_of(walls.begin(), walls.end(),
                        [&](const bot::GroundBox& w) { return w.Contains(p, kBodyRadius); });
  }
  void Step(const bot::View& view, const bot::Actions& finger, float dt) {
    if (!finger.pressed()) return;
    const Vec2 offset = (finger.position() - bot::Steering::Anchor(view)) / view.screen;
    if (glm::length(offset) < 1e-4f) return;
    const Vec2 next = position + glm::normalize(offset) * 5.0f * dt;
    if (Free(next))
      position = next;
    else if (Free(Vec2(next.x, position.y)))
      position.x = next.x;
    else if (Free(Vec2(position.x, next.y)))
      position.y = next.y;
  }
};

TEST(Steering, AWalkThatCannotReachItsCornerBacksOffAfterThreeSecondsAndGoesRoundTheOtherSide) {
  // The bot does not see the hedge, so it heads for the kiosk's east corner and is held there.
  engine::Scene scene;
  bot::Actions finger(scene.Emplace<engine::Input>());
  bot::Steering steering;
  bot::View view;
  view.idle = KioskField(false);
  view.idle.stickFree = true;
  Walker body{Vec2(10.02f, 9.71f), {kKiosk, kRightHedge}};
  constexpr float dt = 1.0f / 30.0f;
  double backedOff = -1.0, arrived = -1.0;
  for (int frame = 0; frame <= 20 * 30 && arrived < 0.0; ++frame) {
    view.gameTime = frame * double(dt);
    view.idle.player = body.position;
    if (glm::distance(body.position, kGoalFace) < 0.6f) {
      arrived = view.gameTime;
      break;
    }
    steering.Walk(view, kGoalFace, finger);
    if (steering.backingOff() && backedOff < 0.0) backedOff = view.gameTime;
    body.Step(view, finger, dt);
  }
  EXPECT_GE(backedOff, 3.0);
  EXPECT_LT(backedOff, 3.2);
  ASSERT_EQ(steering.closedCorners().size(), 1u);
  EXPECT_NEAR(steering.closedCorners()[0].x, 11.05f, 1e-4f);
  EXPECT_NEAR(steering.closedCorners()[0].y, 9.55f, 1e-4f);
  ASSERT_GT(arrived, 0.0) << "still at " << body.position.x << ", " << body.position.y;
  EXPECT_LT(arrived, 8.0) << "3 s held, half a second backing off, 13 m round the west side";
}

}  // namespace
