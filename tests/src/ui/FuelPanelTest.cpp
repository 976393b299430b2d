// The fuel gauge: the clamped rate, the smooth approach, the snap to empty.
#include "ui/FuelPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace {

// Sets the rate of a fuel gauge and checks how its image follows. UpdateRate changes the target at
// once, which Rate() returns, while the picture approaches it over the scene's steps. The image
// shows what is used, so its y scale is 1 minus the shown rate.
class FuelPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& root = scene.CreateGameObject("FuelPanel");
    panel = &root.AddComponent<UI::FuelPanel>();
    usage = &scene.CreateGameObject("Usage", &root.transform()).AddComponent<engine::ui::Image>();
    usage->transform().SetLocalScale({1.0f, 0.0f, 1.0f});  // full: nothing used
    panel->usageImage = usage;
  }
  float Used() const { return usage->transform().localScale().y; }

  engine::Scene scene;
  UI::FuelPanel* panel = nullptr;
  engine::ui::Image* usage = nullptr;
};

TEST_F(FuelPanelTest, TheRateIsClampedIntoZeroToOne) {
  EXPECT_EQ(panel->Rate(), 1.0f) << "full until told otherwise";
  panel->UpdateRate(1.7f);
  EXPECT_EQ(panel->Rate(), 1.0f);
  panel->UpdateRate(-0.2f);
  EXPECT_EQ(panel->Rate(), 0.0f);
}

TEST_F(FuelPanelTest, ApproachesANewRateBySixtyPercentOfTheGapPerTenthOfASecond) {
  panel->UpdateRate(0.5f);
  // Each 0.1 s leaves 40 % of the gap however the time is divided: four short frames must land
  // where one step of 0.1 s would.
  for (int i = 0; i < 4; ++i)
    scene.Step(0.025f);              // 0.1 s in four frames
  EXPECT_NEAR(Used(), 0.3f, 1e-5f);  // shown 0.5 + 0.5 × 0.4 = 0.7
  EXPECT_EQ(usage->transform().localScale().x, 1.0f);
  scene.Step(0.1f);
  EXPECT_NEAR(Used(), 0.42f, 1e-5f);  // shown 0.5 + 0.5 × 0.16
  for (int i = 0; i < 100; ++i) {
    scene.Step(0.1f);
    ASSERT_LE(Used(), 0.5f) << "never past the rate";
  }
  EXPECT_NEAR(Used(), 0.5f, 1e-5f);
}

TEST_F(FuelPanelTest, AnEmptyTankSnapsToFullyUsedOnceWithinOnePercent) {
  // After n steps of 0.1 s the shown rate is 0.4^n, which never reaches 0 by itself; only the snap
  // makes the exact comparison with 1 possible.
  panel->UpdateRate(0.0f);
  for (int i = 0; i < 5; ++i)
    scene.Step(0.1f);
  EXPECT_NEAR(Used(), 0.98976f, 1e-5f);  // shown 0.4^5 = 0.01024
  scene.Step(0.1f);                      // shown 0.0041: below 0.01
  EXPECT_EQ(Used(), 1.0f);
}

}  // namespace
