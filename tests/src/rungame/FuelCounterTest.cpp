// The fuel counter: filling, burning, its rate, and what the gauge is told.
#include "rungame/FuelCounter.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "ui/FuelPanel.h"

namespace {

// Wires a fuel counter to a gauge panel and its usage image, then fills and burns fuel and reads
// both ends. Filling sets capacity and remainder together, using lowers only the remainder, and
// both pass the remaining share to the panel within the call. The image works the other way round:
// its vertical scale is the used share, so 0 means a full tank.
class FuelCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& panelObject = scene.CreateGameObject("FuelPanel");
    panel = &panelObject.AddComponent<UI::FuelPanel>();
    usage = &scene.CreateGameObject("Usage", &panelObject.transform())
                 .AddComponent<engine::ui::Image>();
    usage->transform().SetLocalScale({1.0f, 0.0f, 1.0f});  // nothing used
    panel->usageImage = usage;
    counter = &scene.CreateGameObject("FuelCounter").AddComponent<RunGame::FuelCounter>();
    counter->fuelPanel = panel;
  }

  engine::Scene scene;
  UI::FuelPanel* panel = nullptr;
  engine::ui::Image* usage = nullptr;
  RunGame::FuelCounter* counter = nullptr;
};

// With capacity 0 the share would be 0 / 0, so the counter must answer 0 itself. The panel still
// shows 1 after ten steps, because an unfilled counter tells it nothing.
TEST_F(FuelCounterTest, ANeverFilledCounterHasRateZeroAndTheGaugeStaysFull) {
  EXPECT_EQ(counter->Capacity(), 0.0f);
  EXPECT_EQ(counter->Remainder(), 0.0f);
  EXPECT_EQ(counter->RemainingRate(), 0.0f);
  for (int i = 0; i < 10; ++i)
    scene.Step(0.1f);
  EXPECT_EQ(panel->Rate(), 1.0f);
  EXPECT_EQ(usage->transform().localScale().y, 0.0f);
}

TEST_F(FuelCounterTest, FillAndUseTellTheGaugeTheShareLeft) {
  counter->Fill(4.0f);
  EXPECT_EQ(counter->Capacity(), 4.0f);
  EXPECT_EQ(counter->Remainder(), 4.0f);
  EXPECT_EQ(panel->Rate(), 1.0f);
  counter->Use(1.0f);
  EXPECT_EQ(counter->Remainder(), 3.0f);
  EXPECT_EQ(counter->RemainingRate(), 0.75f);
  EXPECT_EQ(panel->Rate(), 0.75f);
}

TEST_F(FuelCounterTest, UseNeverDrivesTheRemainderBelowZero) {
  counter->Fill(0.5f);
  // 0.5 - 0.02 leaves 0.48; the next 2.0 overshoots and must stop at 0, and a further use on the
  // empty counter must stay there.
  counter->Use(0.02f);
  counter->Use(2.0f);
  EXPECT_EQ(counter->Remainder(), 0.0f);
  EXPECT_EQ(counter->Capacity(), 0.5f);
  EXPECT_EQ(panel->Rate(), 0.0f);
  counter->Use(0.02f);
  EXPECT_EQ(counter->Remainder(), 0.0f);
}

}  // namespace
