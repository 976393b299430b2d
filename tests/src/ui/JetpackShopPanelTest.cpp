// The jetpack shop panel: what UpdateDisplay shows and allows, and the buttons' events.
#include "ui/JetpackShopPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::TextAnchor;

struct JetpackShopPanelTest : ::testing::Test {
  JetpackShopPanelTest() {
    engine::Scene::BuildScope scope(scene);  // the references are set before Awake
    auto& root = scene.CreateGameObject("JetpackShopPanel");
    panel = &root.AddComponent<UI::JetpackShopPanel>();
    auto child = [&](const char* name) -> engine::GameObject& {
      return scene.CreateGameObject(name, &root.transform());
    };
    panel->currentLevelText = &child("Level").AddComponent<engine::ui::Text>();
    panel->requiredMoneyText = &child("Price").AddComponent<engine::ui::Text>();
    panel->upgradeButton = &child("Upgrade").AddComponent<engine::ui::Button>();
    panel->closeButton = &child("Close").AddComponent<engine::ui::Button>();
  }
  engine::Scene scene;
  UI::JetpackShopPanel* panel = nullptr;
};

TEST_F(JetpackShopPanelTest, ShowsLevelAndPriceAndAllowsTheUpgradeOnlyWhenBuyableBelowTheMaximum) {
  struct Case {
    int price, level;
    bool canBuy, isMax;
    const char* priceText;
    TextAnchor alignment;
    bool interactable;
  };
  const Case cases[] = {
      {250, 1, true, false, "250", TextAnchor::MiddleRight, true},
      {400, 2, false, false, "400", TextAnchor::MiddleRight, false},
      {0, 3, true, true, "-", TextAnchor::MiddleCenter, false},  // canBuy alone is not enough
      {0, 3, false, true, "-", TextAnchor::MiddleCenter, false},
  };
  for (const Case& c : cases) {
    panel->UpdateDisplay(c.price, c.level, c.canBuy, c.isMax);
    SCOPED_TRACE(c.priceText);
    EXPECT_EQ(panel->currentLevelText->text(), std::to_string(c.level));
    EXPECT_EQ(panel->requiredMoneyText->text(), c.priceText);
    EXPECT_EQ(panel->requiredMoneyText->alignment(), c.alignment);
    EXPECT_EQ(panel->upgradeButton->interactable(), c.interactable);
  }
}

TEST_F(JetpackShopPanelTest, EachButtonRaisesItsOwnEvent) {
  std::vector<std::string> raised;
  panel->OnClickUpgradeButton.Subscribe([&] { raised.push_back("upgrade"); });
  panel->OnClickCloseButton.Subscribe([&] { raised.push_back("close"); });
  panel->upgradeButton->onClick().Invoke();
  panel->closeButton->onClick().Invoke();
  EXPECT_EQ(raised, (std::vector<std::string>{"upgrade", "close"}));
}

}  // namespace
