// The idle registry's count display (the money goes to the game's balance panel) and the stage
// goal's donut entries.
#include "game/IdleGameRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "tests/src/support/IdleField.h"
#include "ui/PlayerBalancePanel.h"

namespace {

TEST(IdleGameRegistryTest, UpdateDisplayCountsShowsTheMoneyOnTheGamesBalancePanel) {
  // Filled in by the build function while the field is constructed, and so valid as soon as the
  // constructor returns.
  engine::ui::Text* text = nullptr;
  testing_support::IdleField field([&](engine::Scene& s, IdleGameController&) {
    auto& go = s.CreateGameObject("PlayerBalancePanel");
    auto& panel = go.AddComponent<UI::PlayerBalancePanel>();
    text = &s.CreateGameObject("Amount", &go.transform()).AddComponent<engine::ui::Text>();
    panel.amountText = text;
    s.FindObjectOfType<Game>()->balancePanel = &panel;
  });
  ASSERT_TRUE(field.game->BalancePanel());
  EXPECT_EQ(text->text(), "0") << "the stage's start shows the balance";
  // The store is changed directly, and it is UpdateDisplayCounts that must bring the new amount to
  // the panel.
  field.store().money = 250;
  field.idle->UpdateDisplayCounts();
  EXPECT_EQ(text->text(), "250");
  EXPECT_EQ(field.game->BalancePanel()->Amount(), 250);
}

// The panel is optional: without one the call must pass quietly and not throw.
TEST(IdleGameRegistryTest, UpdateDisplayCountsWithoutABalancePanelShowsNothingAndGoesOn) {
  testing_support::IdleField field;
  EXPECT_FALSE(field.game->BalancePanel());
  field.store().money = 250;
  EXPECT_NO_THROW(field.idle->UpdateDisplayCounts());
}

// Donut entries follow the two oil entries in the order of donutSalesGoal, each less the number
// already sold. Donut index 1 is Donut02Chocolate, so 12 wanted and 5 sold leave 7, while the
// strawberry one has no sales and keeps its 2.
TEST(IdleGameRegistryTest, TheGoalNamesNoDonutUnlessDonutsToSellAreGivenLessWhatWasSold) {
  testing_support::IdleField field(nullptr, [](Store::PermanentStore& store) {
    store.goal.chargedCounts = {3, 0};
    store.player.soldDonuts[1] = 5;
  });
  IdleGameRegistry& idle = *field.idle;
  const auto oil = idle.AggregateRemainingRequiredItemCounts();
  ASSERT_EQ(oil.size(), 2u);
  // Without a sales goal nothing is required, even though 5 of this donut have been sold.
  EXPECT_EQ(idle.GetRemainingRequiredCountOfDonut(1), 0);
  idle.donutSalesGoal = {{ItemType::Donut02Chocolate, 12}, {ItemType::Donut03Strawberry, 2}};
  const auto goal = idle.AggregateRemainingRequiredItemCounts();
  ASSERT_EQ(goal.size(), 4u);
  EXPECT_EQ(goal[0], oil[0]);
  EXPECT_EQ(goal[1], oil[1]);
  EXPECT_EQ(goal[2], (RequiredContribution{ItemType::Donut02Chocolate, 7}));
  EXPECT_EQ(goal[3], (RequiredContribution{ItemType::Donut03Strawberry, 2}));
  EXPECT_EQ(idle.GetRemainingRequiredCountOfDonut(1), 7);
  // Index 0 is not named in the goal and therefore needs none.
  EXPECT_EQ(idle.GetRemainingRequiredCountOfDonut(0), 0);
  // 12 less 20 would be -8.
  field.store().player.soldDonuts[1] = 20;
  EXPECT_EQ(idle.GetRemainingRequiredCountOfDonut(1), 0) << "never below 0";
}

}  // namespace
