// The jetpack shop on the field as a player meets it: stepping on the pad swings the camera to
// the shop and opens the panel over the lower screen, the panel reads at 540 × 960, a tap on
// UPGRADE buys the next grade, and stepping off returns to the idle main camera.
#include "content/idle/JetpackShopBuilder.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "production/Jetpack.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/JetpackShopPanel.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::SandboxDriver;

// Each test starts from the same state: the character on the shop's pad, money for one upgrade and
// the camera settled. gtest builds the fixture anew for each test, so the walk is repeated each
// time.
struct OnThePad : ::testing::Test {
  OnThePad() {
    idle = IdleGameController::Instance();
    shop = idle->jetpackShop.Get();
    panel = idle->JetpackShopPanel();
    // Set before the walk, so the money is there when the panel opens. It is the exact price, so
    // one purchase has to leave 0.
    d.store().money = 165;  // the price of the second grade
    // ASSERT_TRUE cannot be used in a constructor, so a failed walk is recorded here and the test
    // body still runs.
    EXPECT_TRUE(d.WalkTo(shop->transform().position()));
    d.Frames(45);  // the camera's blend is over
  }
  // Goes through the pointer instead of the button's handler, so the button's place on the screen
  // is tested too. Press and release fall in separate frames.
  void Tap(engine::ui::Button& button) {
    const Vec2 at = engine::ui::center(button.rectTransform().screenRect());
    auto& input = engine::Input::Of(d.scene);
    input.PointerDown(at);
    d.Frames(1);
    input.PointerUp(at);
    d.Frames(1);
  }
  SandboxDriver d;
  // These three pointers are borrowed from the scene that d holds; the fixture does not own them.
  IdleGameController* idle = nullptr;
  JetpackShop* shop = nullptr;
  UI::JetpackShopPanel* panel = nullptr;
};

TEST_F(OnThePad, TheShopCameraShowsTheJetpackAndThePadAboveTheOpenPanel) {
  ASSERT_TRUE(shop->IsActive());
  ASSERT_TRUE(panel->gameObject().activeInHierarchy());
  auto& brain = d.scene.Require<engine::CameraBrain>();
  EXPECT_EQ(brain.activeVirtualCamera(), idle->JetpackShopCamera());
  EXPECT_FALSE(brain.isBlending());
  // Screen y grows upwards, so the panel's top edge is its yMax and a point clear of the panel has
  // the greater y.
  const float panelTop =
      engine::ui::yMax(panel->GetComponent<engine::ui::RectTransform>()->screenRect());
  const engine::Camera& camera = *engine::Camera::main(d.scene);
  for (const Vec3& point :
       {shop->Jetpack()->transform().position(), shop->transform().position()}) {
    const Vec3 screen = camera.WorldToScreenPoint(point);
    EXPECT_GT(screen.x, 0.0f);
    EXPECT_LT(screen.x, 540.0f);
    EXPECT_GT(screen.y, panelTop) << "above the panel";
    EXPECT_LT(screen.y, 960.0f);
  }
}

TEST_F(OnThePad, ThePanelReadsOnAPhoneAndItsButtonsTakeAThumb) {
  // Font sizes are in canvas units and this factor turns them into pixels: at a factor of 0.5, a
  // size of 52 would just reach 26.
  const float scale = panel->GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
  for (engine::ui::Text* text : panel->GetComponentsInChildren<engine::ui::Text>())
    EXPECT_GE(text->fontSize() * scale, 26.0f) << text->text();
  EXPECT_GE(panel->currentLevelText->fontSize() * scale, 50.0f) << "the level stands out";
  for (engine::ui::Button* button : {panel->upgradeButton.Get(), panel->closeButton.Get()}) {
    // Already in pixels, so no scale factor is applied here.
    const engine::Rect r = button->rectTransform().screenRect();
    EXPECT_GE(r.height, 56.0f) << button->gameObject().name();
    EXPECT_GE(r.width, 56.0f) << button->gameObject().name();
  }
  const engine::Rect card = panel->GetComponent<engine::ui::RectTransform>()->screenRect();
  EXPECT_GE(card.x, 0.0f);
  EXPECT_LE(engine::ui::xMax(card), 540.0f);
  EXPECT_LE(engine::ui::yMax(card), 960.0f * 0.4f) << "the lower part of the screen only";
  // The panel counts grades from 1 and the store from 0: the purchase of the second grade leaves
  // jetpackGrade at 1.
  EXPECT_EQ(panel->currentLevelText->text(), "1");
  EXPECT_EQ(panel->requiredMoneyText->text(), "165");
}

TEST_F(OnThePad, ATapOnUpgradeBuysTheNextGradeAndSteppingOffReturnsToTheIdleCamera) {
  Tap(*panel->upgradeButton);
  EXPECT_EQ(d.store().player.jetpackGrade, 1);
  EXPECT_EQ(d.store().money, 0);
  EXPECT_EQ(shop->Jetpack()->GetGrade(), 1);
  EXPECT_EQ(panel->requiredMoneyText->text(), "-") << "grade 2 is the first stage's last";
  EXPECT_FALSE(panel->upgradeButton->interactable());
  ASSERT_TRUE(d.WalkTo(shop->transform().position() + Vec3(-6, 0, 0)));
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
  // The panel has to be gone when the walk ends, while the camera gets another 45 frames before it
  // is read.
  d.Frames(45);
  EXPECT_EQ(d.scene.Require<engine::CameraBrain>().activeVirtualCamera(), idle->MainCamera());
}

TEST_F(OnThePad, TheCloseButtonClosesTheShopWhileTheCharacterStaysOnThePad) {
  Tap(*panel->closeButton);
  EXPECT_FALSE(shop->IsActive());
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
}

}  // namespace
