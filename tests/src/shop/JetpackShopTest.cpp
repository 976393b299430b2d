// The jetpack shop: prices and the maximum grade, purchases (refused, exact, twice), and opening
// and closing on the player's steps and the panel's buttons.
#include "shop/JetpackShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Tags.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/CameraController.h"
#include "production/Jetpack.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "tests/src/support/IdleField.h"
#include "ui/JetpackShopPanel.h"

namespace {

using testing_support::IdleField;

// What the saved record holds when the shop starts.
struct Saved {
  int stageIndex = 0;
  int jetpackGrade = 0;
  std::int64_t money = 0;
};

// The shop at the origin with its panel, its burst template and a jetpack of four models; the
// idle main camera and the shop camera; a kinematic player well away from the shop.
class JetpackShopTest : public ::testing::Test {
 protected:
  void Build(Saved saved) {
    field = std::make_unique<IdleField>(
        [this](engine::Scene& s, IdleGameController& idle) {
          s.GetOrEmplace<engine::CameraBrain>(s);
          idle.idleMainCamera = &Camera(s, "IdleMainCamera", 10);
          idle.jetpackShopCamera = &Camera(s, "JetpackShopCamera", 0);
          idle.jetpackShopPanel = &Panel(s);
          auto& shopObject = s.CreateGameObject("JetpackShop");
          shopObject.AddComponent<engine::BoxCollider>(engine::Vec3(0), engine::Vec3(3))
              .SetIsTrigger(true);
          shop = &shopObject.AddComponent<JetpackShop>();
          shop->jetpack = &Jetpack(s);
          auto burst = engine::Prefab::Make("GradeUpParticle", [](engine::GameObject& root) {
            root.AddComponent<engine::ParticleSystem>().main().playOnAwake = false;
          });
          engine::GameObject& effect = s.Instantiate(burst, &shopObject.transform());
          effect.transform().SetLocalPosition({0, 2, 0});
          effect.SetActive(false);
          shop->gradeUpEffect = effect.GetComponent<engine::ParticleSystem>();
          idle.jetpackShop = shop;
          auto& playerObject = s.CreateGameObject("Player");
          playerObject.SetTag(PlayerTag);
          playerObject.transform().SetPosition(kAway);
          playerObject.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
          playerObject.AddComponent<engine::SphereCollider>(engine::Vec3(0), 0.5f);
          player = &playerObject.transform();
        },
        [saved](Store::PermanentStore& store) {
          store.stageIndex = saved.stageIndex;
          store.player.jetpackGrade = saved.jetpackGrade;
          store.money = saved.money;
        });
    analytics = GameAnalyticsEventTracker::Sink().Subscribe(
        [this](const std::string& name) { events.push_back(name); });
  }
  ~JetpackShopTest() override {
    if (field) GameAnalyticsEventTracker::Sink().Unsubscribe(analytics);
  }

  static engine::VirtualCamera& Camera(engine::Scene& s, const char* name, int priority) {
    auto& vc = s.CreateGameObject(name).AddComponent<engine::VirtualCamera>();
    vc.SetPriority(priority);
    return vc;
  }
  UI::JetpackShopPanel& Panel(engine::Scene& s) {
    auto& root = s.CreateGameObject("JetpackShopPanel");
    panel = &root.AddComponent<UI::JetpackShopPanel>();
    panel->currentLevelText =
        &s.CreateGameObject("Level", &root.transform()).AddComponent<engine::ui::Text>();
    panel->requiredMoneyText =
        &s.CreateGameObject("Price", &root.transform()).AddComponent<engine::ui::Text>();
    panel->upgradeButton =
        &s.CreateGameObject("Upgrade", &root.transform()).AddComponent<engine::ui::Button>();
    panel->closeButton =
        &s.CreateGameObject("Close", &root.transform()).AddComponent<engine::ui::Button>();
    return *panel;
  }
  static ::Jetpack& Jetpack(engine::Scene& s) {
    auto& root = s.CreateGameObject("Jetpack");
    auto& jetpack = root.AddComponent<::Jetpack>();
    for (int grade = 0; grade < 4; ++grade)
      jetpack.modelsByGrade.emplace_back(
          s.CreateGameObject("Model", &root.transform()).AddComponent<JetpackModel>());
    return jetpack;
  }

  void StepIn() {
    player->SetPosition({0, 0, 0});
    field->Seconds(0.1, 0.02f);
  }
  void StepOut() {
    player->SetPosition(kAway);
    field->Seconds(0.1, 0.02f);
  }
  static void Click(engine::ui::Button& button) { button.onClick().Invoke(); }
  bool PanelOpen() const { return panel->gameObject().activeSelf(); }
  int Priority(const char* camera) const {
    return field->scene.Find(camera)->GetComponent<engine::VirtualCamera>()->priority();
  }
  int Bursts() const {
    int playing = 0;
    for (auto* p : field->scene.FindObjectsOfType<engine::ParticleSystem>())
      if (p->isPlaying()) ++playing;
    return playing;
  }

  static constexpr engine::Vec3 kAway{20, 0, 0};  // where the player stands outside the shop
  std::unique_ptr<IdleField> field;
  JetpackShop* shop = nullptr;
  UI::JetpackShopPanel* panel = nullptr;
  engine::Transform* player = nullptr;
  std::vector<std::string> events;  // analytics event names
  engine::SubscriptionId analytics = 0;
};

TEST_F(JetpackShopTest, ThePriceIsTheNextGradesChargeInTheStage) {
  Build({.stageIndex = 0, .jetpackGrade = 0, .money = 0});
  EXPECT_EQ(JetpackShop::MaxGrade(), 1);
  EXPECT_EQ(JetpackShop::NextRequiredMoney(), 165);
  EXPECT_FALSE(shop->CanChargeMoney()) << "no money";
  StepIn();
  EXPECT_EQ(panel->currentLevelText->text(), "1");
  EXPECT_EQ(panel->requiredMoneyText->text(), "165");
  EXPECT_EQ(panel->requiredMoneyText->alignment(), engine::ui::TextAnchor::MiddleRight);
  EXPECT_FALSE(panel->upgradeButton->interactable());
}

TEST_F(JetpackShopTest, AtMaxGrade2AndGrade2NothingIsForSaleAndThePanelShowsLevel3WithADash) {
  Build({.stageIndex = 1, .jetpackGrade = 2, .money = 100000});
  EXPECT_EQ(JetpackShop::MaxGrade(), 2);
  EXPECT_EQ(JetpackShop::NextRequiredMoney(), 0);
  EXPECT_FALSE(shop->CanChargeMoney());
  StepIn();
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(panel->currentLevelText->text(), "3");
  EXPECT_EQ(panel->requiredMoneyText->text(), "-");
  EXPECT_EQ(panel->requiredMoneyText->alignment(), engine::ui::TextAnchor::MiddleCenter);
  EXPECT_FALSE(panel->upgradeButton->interactable());
}

TEST_F(JetpackShopTest, APurchaseWithoutEnoughMoneyIsRefusedWithTheMessageAndChangesNothing) {
  Build({.stageIndex = 0, .jetpackGrade = 0, .money = 164});
  try {
    shop->ChargeMoney();
    FAIL() << "the purchase went through";
  } catch (const engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "JetpackShop: 課金できない状態で課金ボタンが押されました");
  }
  EXPECT_EQ(field->store().money, 164);
  EXPECT_EQ(field->store().player.jetpackGrade, 0);
  EXPECT_EQ(shop->Jetpack()->GetGrade(), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Bursts(), 0);
}

TEST_F(JetpackShopTest, ExactlyThePriceLeavesZeroRaisesTheGradeAndShowsTheNewModelAtOnce) {
  Build({.stageIndex = 0, .jetpackGrade = 0, .money = 165});
  StepIn();
  ASSERT_TRUE(panel->upgradeButton->interactable());
  Click(*panel->upgradeButton);
  EXPECT_EQ(field->store().money, 0);
  EXPECT_EQ(field->store().player.jetpackGrade, 1);
  EXPECT_EQ(shop->Jetpack()->GetGrade(), 1);
  EXPECT_EQ(events, std::vector<std::string>{"Event:Stage01_GradeUpJetpack_Lv02"});
  EXPECT_EQ(panel->requiredMoneyText->text(), "-") << "grade 1 is the stage's maximum";
  EXPECT_EQ(panel->currentLevelText->text(), "2");
  EXPECT_FALSE(panel->upgradeButton->interactable());
  EXPECT_EQ(Bursts(), 1) << "a copy of the burst plays; the template stays hidden";
  EXPECT_FALSE(shop->gradeUpEffect->gameObject().activeSelf());
}

TEST_F(JetpackShopTest, TheSecondOfTwoQuickPurchasesIsJudgedOnTheNewPrice) {
  Build({.stageIndex = 1, .jetpackGrade = 0, .money = 165 + 210 - 1});
  StepIn();
  Click(*panel->upgradeButton);
  EXPECT_EQ(field->store().money, 209);
  EXPECT_THROW(shop->ChargeMoney(), engine::InvalidOperationException) << "210 for grade 3";
  EXPECT_EQ(field->store().player.jetpackGrade, 1);
  field->store().money += 1;
  shop->ChargeMoney();
  EXPECT_EQ(field->store().money, 0);
  EXPECT_EQ(field->store().player.jetpackGrade, 2);
}

TEST_F(JetpackShopTest, SteppingInOpensTheShopAfterItsEventAndTheCloseButtonClosesIt) {
  Build({.stageIndex = 0, .jetpackGrade = 0, .money = 1000});
  EXPECT_FALSE(PanelOpen()) << "hidden at start";
  std::vector<bool> activeWhenRaised;
  shop->OnBeforeFocus.Subscribe([&] { activeWhenRaised.push_back(shop->IsActive()); });
  StepIn();
  EXPECT_EQ(activeWhenRaised, std::vector<bool>{false});
  EXPECT_TRUE(shop->IsActive());
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(Priority("JetpackShopCamera"), 11) << "one above the idle main camera";
  field->store().money = 100;
  field->Frames(1);
  EXPECT_FALSE(panel->upgradeButton->interactable()) << "the panel follows the balance";
  Click(*panel->closeButton);
  EXPECT_FALSE(shop->IsActive());
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Priority("IdleMainCamera"), 12);
  Click(*panel->upgradeButton);
  EXPECT_EQ(field->store().player.jetpackGrade, 0) << "the buttons are let go when closed";
}

TEST_F(JetpackShopTest, AfterTheStageClearSteppingInDoesNotOpenButSteppingOutStillCloses) {
  Build({.stageIndex = 0, .jetpackGrade = 0, .money = 0});
  StepIn();
  ASSERT_TRUE(PanelOpen());
  field->idle->MarkStageCleared();
  StepOut();
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(shop->IsActive());
  // The stage flow takes the view for the walk to the run phase.
  auto& walk = field->scene.CreateGameObject("PathCamera").AddComponent<engine::VirtualCamera>();
  walk.SetPriority(0);
  CameraController::SwitchTo(walk);
  StepIn();
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(shop->IsActive());
  StepOut();
  EXPECT_LT(Priority("IdleMainCamera"), walk.priority())
      << "leaving a shop that never opened takes no view back";
}

}  // namespace
