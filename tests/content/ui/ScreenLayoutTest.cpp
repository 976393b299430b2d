// The game scene on a tall notched phone (1080 × 2400, 90 px cut at the top, 60 px at the
// bottom): the corner displays keep inside the safe area, the start panel's backdrop covers the
// whole screen, the goal balloon stays in view, and the shop's UPGRADE breathes while it can be
// pressed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "production/GoalOilReceiver.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/JetpackShopPanel.h"
#include "ui/PlayerBalancePanel.h"
#include "ui/SalesGoalBalloon.h"

namespace {

using engine::ui::RectTransform;
using testing_support::SandboxDriver;

class ScreenLayoutTest : public testing::Test {
 protected:
  ScreenLayoutTest() {
    engine::Screen& screen = *d.scene.Get<engine::Screen>();
    screen.SetSize(1080, 2400);
    screen.SetSafeArea({0, 60, 1080, 2250});
    d.Frames(2);  // the layout follows the new screen
  }
  // Whether r lies inside the safe area, give or take a pixel.
  static bool InsideSafeArea(const engine::Rect& r) {
    return r.x >= -0.5f && r.x + r.width <= 1080.5f && r.y >= 59.5f && r.y + r.height <= 2310.5f;
  }
  RectTransform& Named(const char* name) { return RectTransform::Of(*d.scene.Find(name)); }

  SandboxDriver d{nullptr, /*closeStartPanel=*/false};
};

TEST_F(ScreenLayoutTest, TheBalanceAndTheGearSitInsideTheSafeAreaInTheTopCorners) {
  const engine::Rect balance =
      RectTransform::Of(Game::Instance()->BalancePanel()->gameObject()).screenRect();
  const engine::Rect gear = Named("SettingsButton").screenRect();
  EXPECT_TRUE(InsideSafeArea(balance));
  EXPECT_TRUE(InsideSafeArea(gear));
  // 36 canvas units (45 px) below the notch.
  EXPECT_NEAR(balance.y + balance.height, 2310.0f - 45.0f, 1.0f);
  EXPECT_NEAR(gear.y + gear.height, 2310.0f - 45.0f, 1.0f);
  EXPECT_NEAR(balance.x, 45.0f, 1.0f);
  EXPECT_NEAR(gear.x + gear.width, 1080.0f - 45.0f, 1.0f);
}

TEST_F(ScreenLayoutTest, TheStartPanelsBackdropCoversTheWholeScreenAndItsButtonTheSafeArea) {
  UI::IdleGameStartPanel& panel = *IdleGameController::Instance()->gameStartPanel;
  ASSERT_TRUE(panel.gameObject().activeInHierarchy());
  const engine::Rect backdrop = Named("Backdrop").screenRect();
  EXPECT_NEAR(backdrop.x, 0.0f, 1.0f);
  EXPECT_NEAR(backdrop.y, 0.0f, 1.0f);
  EXPECT_NEAR(backdrop.width, 1080.0f, 1.0f);
  EXPECT_NEAR(backdrop.height, 2400.0f, 1.0f);
  EXPECT_TRUE(InsideSafeArea(panel.startButton->screenRect()));
}

TEST_F(ScreenLayoutTest, TheGoalBalloonStaysInViewOnTheTallScreen) {
  d.TapStartButton();
  d.Frames(2);
  const SalesGoalBalloon* balloon =
      IdleGameController::Instance()->goalOilReceiver->GetSalesGoalBalloon();
  ASSERT_TRUE(balloon);
  EXPECT_TRUE(InsideSafeArea(RectTransform::Of(balloon->gameObject()).screenRect()));
}

TEST_F(ScreenLayoutTest, TheShopsUpgradeButtonBreathesWhileAGradeCanBeBoughtAndRestsWhenNot) {
  d.TapStartButton();
  d.store().money = 250;  // the price of the second grade
  const JetpackShop* shop = IdleGameController::Instance()->jetpackShop.Get();
  ASSERT_TRUE(d.WalkTo(shop->transform().position()));
  d.Frames(45);  // the camera's blend is over
  UI::JetpackShopPanel& panel = *IdleGameController::Instance()->JetpackShopPanel();
  ASSERT_TRUE(panel.gameObject().activeInHierarchy());
  ASSERT_TRUE(panel.upgradeButton->interactable());
  const engine::Transform& button = panel.upgradeButton->transform();
  float lowest = 2.0f, highest = 0.0f;
  for (int i = 0; i < 20; ++i) {  // one breath at 30 frames a second
    d.Frames(1);
    lowest = std::min(lowest, button.localScale().x);
    highest = std::max(highest, button.localScale().x);
  }
  EXPECT_GT(highest, 1.02f);
  EXPECT_LT(lowest, 0.98f);

  d.store().money = 0;  // nothing can be bought any more
  d.Frames(1);
  EXPECT_FALSE(panel.upgradeButton->interactable());
  EXPECT_EQ(button.localScale(), engine::Vec3(1.0f));
  d.Frames(5);
  EXPECT_EQ(button.localScale(), engine::Vec3(1.0f));
}

}  // namespace
