// The bot's finger feeds the scene's pointer and nothing else: a tap is a press seen in one frame
// and its release in the next; a drag moves the finger that is down; a release lifts it.
#include "tools/bot/Actions.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace {

using engine::Vec2;

TEST(Actions, ATapIsAPressInOneFrameAndItsReleaseInTheNext) {
  engine::Scene scene;
  engine::Input& input = scene.Emplace<engine::Input>();
  bot::Actions finger(input);
  ASSERT_TRUE(finger.BeginFrame());
  finger.Tap(Vec2(100, 200));
  scene.Step(1.0f / 30.0f);
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_FALSE(input.GetMouseButtonUp());
  EXPECT_EQ(input.mousePosition(), Vec2(100, 200));
  EXPECT_FALSE(finger.BeginFrame()) << "the release goes out before this frame";
  scene.Step(1.0f / 30.0f);
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_TRUE(finger.BeginFrame());
  EXPECT_FALSE(finger.pressed());
}

TEST(Actions, ADragMovesTheFingerThatIsDownAndNothingWhenItIsUp) {
  engine::Scene scene;
  engine::Input& input = scene.Emplace<engine::Input>();
  bot::Actions finger(input);
  finger.Drag(Vec2(50, 50));
  scene.Step(1.0f / 30.0f);
  EXPECT_FALSE(input.GetMouseButton());
  finger.Press(Vec2(270, 240));
  finger.Drag(Vec2(300, 400));
  scene.Step(1.0f / 30.0f);
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_EQ(input.pressPosition(), Vec2(270, 240));
  EXPECT_EQ(input.mousePosition(), Vec2(300, 400));
  finger.Release();
  scene.Step(1.0f / 30.0f);
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_FALSE(finger.pressed());
}

}  // namespace
