// The idle registry's count display: the money goes to the game's balance panel.
#include "game/IdleGameRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "tests/src/support/IdleField.h"
#include "ui/PlayerBalancePanel.h"

namespace {

TEST(IdleGameRegistryTest, UpdateDisplayCountsShowsTheMoneyOnTheGamesBalancePanel) {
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
  field.store().money = 250;
  field.idle->UpdateDisplayCounts();
  EXPECT_EQ(text->text(), "250");
  EXPECT_EQ(field.game->BalancePanel()->Amount(), 250);
}

TEST(IdleGameRegistryTest, UpdateDisplayCountsWithoutABalancePanelShowsNothingAndGoesOn) {
  testing_support::IdleField field;
  EXPECT_FALSE(field.game->BalancePanel());
  field.store().money = 250;
  EXPECT_NO_THROW(field.idle->UpdateDisplayCounts());
}

}  // namespace
