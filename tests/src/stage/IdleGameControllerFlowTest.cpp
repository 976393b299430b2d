// The idle controller's stage flow without a scene's content: the goal check clears the stage once.
#include "stage/IdleGameController.h"

#include <gtest/gtest.h>

#include "data/store/PermanentStore.h"
#include "tests/src/support/IdleField.h"

namespace {

TEST(IdleGameControllerFlow, AMetGoalClearsTheStageOnTheNextFrameAndOnlyOnce) {
  // The first jetpack grade asks 32 red and 26 yellow canisters.
  testing_support::IdleField field(nullptr, [](Store::PermanentStore& store) {
    store.goal.chargedCounts = {32, 25};
  });
  EXPECT_FALSE(field.idle->StageIsCleared()) << "one yellow canister short";
  field.store().goal.chargedCounts = {34, 26};
  field.Frames(1);
  ASSERT_TRUE(field.idle->StageIsCleared());
  EXPECT_EQ(field.store().nextGamePhase, GamePhase::Run);
  // The goal stays met; a second clear would write the phase again.
  field.store().nextGamePhase = GamePhase::Idle;
  field.Frames(30);
  EXPECT_EQ(field.store().nextGamePhase, GamePhase::Idle);
}

TEST(IdleGameControllerFlow, DonutsStillToSellDoNotHoldUpTheClearOfAStageWhoseOilIsIn) {
  testing_support::IdleField field(
      [](engine::Scene&, IdleGameController& idle) {
        idle.donutSalesGoal = {{ItemType::Donut02Chocolate, 12}};
      },
      [](Store::PermanentStore& store) {
        store.goal.chargedCounts = {32, 25};
      });
  EXPECT_FALSE(field.idle->StageIsCleared());
  field.store().goal.chargedCounts = {34, 26};
  field.Frames(1);
  EXPECT_EQ(field.idle->GetRemainingRequiredCountOfDonut(1), 12);
  EXPECT_TRUE(field.idle->StageIsCleared());
}

}  // namespace
