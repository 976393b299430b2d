// The jetpack shop panel: what UpdateDisplay shows and allows, a breathing upgrade button that
// rests while nothing can be bought, and the buttons' events.
#include "ui/JetpackShopPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ScalingButton.h"

namespace {

using engine::ui::TextAnchor;

// Checks what a shop panel displays, when its upgrade button can be pressed and which event each
// button raises. UpdateDisplay is handed the price, level and flags, so the tests need no shop or
// money behind it. Clicks travel the other way, from a button through the panel's events to the
// subscribers. The breathing test builds its own scene because it also needs a tween manager and a
// ScalingButton on the upgrade button.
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
  // The upgrade is allowed only when canBuy is true and isMax is false. At the maximum a centred
  // dash takes the place of the price, so the 0 passed there never appears.
  const Case cases[] = {
      {250, 1, true, false, "250", TextAnchor::MiddleRight, true},
      {400, 2, false, false, "400", TextAnchor::MiddleRight, false},
      {0, 3, true, true, "-", TextAnchor::MiddleCenter, false},  // canBuy alone is not enough
      {0, 3, false, true, "-", TextAnchor::MiddleCenter, false},
  };
  // One panel goes through all the cases, so each call must also overwrite the text, alignment and
  // button state of the case before.
  for (const Case& c : cases) {
    panel->UpdateDisplay(c.price, c.level, c.canBuy, c.isMax);
    SCOPED_TRACE(c.priceText);
    EXPECT_EQ(panel->currentLevelText->text(), std::to_string(c.level));
    EXPECT_EQ(panel->requiredMoneyText->text(), c.priceText);
    EXPECT_EQ(panel->requiredMoneyText->alignment(), c.alignment);
    EXPECT_EQ(panel->upgradeButton->interactable(), c.interactable);
  }
}

TEST(JetpackShopPanelBreathTest, ABreathingUpgradeButtonBreathesOnlyWhileAGradeCanBeBought) {
  engine::Scene scene;
  scene.Emplace<engine::tween::TweenManager>();
  UI::JetpackShopPanel* panel = nullptr;
  {
    engine::Scene::BuildScope scope(scene);
    auto& root = scene.CreateGameObject("JetpackShopPanel");
    panel = &root.AddComponent<UI::JetpackShopPanel>();
    auto& upgrade = scene.CreateGameObject("Upgrade", &root.transform());
    panel->upgradeButton = &upgrade.AddComponent<engine::ui::Button>();
    // Sits on the same object as the button, whose interactable state decides whether it breathes.
    upgrade.AddComponent<UI::ScalingButton>();
  }
  const engine::Transform& button = panel->upgradeButton->transform();
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(0.033f);
  };
  panel->UpdateDisplay(400, 2, false, false);  // too little money
  EXPECT_FALSE(panel->upgradeButton->interactable());
  frames(5);
  // The comparison is exact: the scale may not have moved at all during the five frames.
  EXPECT_EQ(button.localScale(), engine::Vec3(1.0f)) << "a disabled button rests";

  panel->UpdateDisplay(400, 2, true, false);  // enough money now
  EXPECT_TRUE(panel->upgradeButton->interactable());
  frames(3);
  // Three frames lie before this call and two after it, 5 × 0.033 = 0.165 s in all. The 1.025
  // expected below belongs to the whole stretch, so a breath restarted here would have only two
  // frames behind it and miss the value.
  panel->UpdateDisplay(400, 2, true, false);  // the shop updates every frame
  frames(2);
  EXPECT_NEAR(button.localScale().x, 1.025f, 1e-4f) << "an unchanged display keeps the breath";
}

TEST_F(JetpackShopPanelTest, EachButtonRaisesItsOwnEvent) {
  std::vector<std::string> raised;
  panel->OnClickUpgradeButton.Subscribe([&] { raised.push_back("upgrade"); });
  panel->OnClickCloseButton.Subscribe([&] { raised.push_back("close"); });
  // Raises the click event directly, without pointer input.
  panel->upgradeButton->onClick().Invoke();
  panel->closeButton->onClick().Invoke();
  // Comparing the whole list in order catches crossed events as well as one raised twice.
  EXPECT_EQ(raised, (std::vector<std::string>{"upgrade", "close"}));
}

}  // namespace
