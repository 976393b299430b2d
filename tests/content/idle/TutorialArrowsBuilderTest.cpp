// The first stage's tutorial in the game scene, as a player meets it: the five arrows wait hidden
// over their places on every stage field, a fresh first stage is played through the pointer from
// the oil jack's arrow to the first delivery with the goal tank closed until the yellow oil is
// picked up, and the jetpack shop's arrow comes and goes with the idle controller's hint.
#include "content/idle/TutorialArrowsBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "production/FactorySourceReceiver.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "stage/Tutorial.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/SalesGoalBalloon.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::SandboxDriver;

IdleGameController& Idle() {
  return *IdleGameController::Instance();
}
Tutorial& TheTutorial() {
  return *Idle().GetTutorial();
}
// The names of the arrows shown, in the order of the tutorial's steps.
std::string ShownArrows() {
  Tutorial& t = TheTutorial();
  std::string shown;
  for (const auto* arrow :
       {&t.oilJackArrow, &t.oilChangerSourcesArrow, &t.oilChangerDistributionsArrow,
        &t.goalOilReceiverArrow, &t.jetpackShopArrow})
    if ((*arrow)->activeSelf()) shown += (shown.empty() ? "" : " ") + (*arrow)->name();
  return shown;
}
// The transform the live camera follows, or null for the idle main camera.
const engine::Transform* Focused(SandboxDriver& d) {
  const engine::VirtualCamera* live = d.scene.Require<engine::CameraBrain>().activeVirtualCamera();
  return live == Idle().MainCamera() ? nullptr : live->follow();
}
bool StickFree() {
  return Idle().GetPlayerMove()->inputEnabled();
}
int Charged() {
  int sum = 0;
  for (int n : Store::PermanentStore::Instance().goal.chargedCounts)
    sum += n;
  return sum;
}

TEST(TutorialArrows, OnEveryStageFieldEachArrowWaitsHiddenOverItsPlaceLeaningAwayFromTheCamera) {
  for (int stageIndex = 0; stageIndex < 5; ++stageIndex) {
    SandboxDriver d([stageIndex](Store::PermanentStore& store) { store.stageIndex = stageIndex; },
                    false);
    IdleGameController& idle = Idle();
    ASSERT_NE(idle.GetTutorial(), nullptr);
    Tutorial& t = TheTutorial();
    struct Place {
      const engine::GameObject* arrow;
      const engine::Transform* place;
      Vec2 min, max;  // the place's ground footprint around it (x, z)
    };
    // The output piles run five columns of 1.6 across their origin and rows back towards -z; the
    // intake volume is 3.6 by 3.2, the tank 10 by 8.4, the shop's pad 3 by 3.
    const Place places[] = {
        {t.oilJackArrow.Get(),
         idle.GetOilJack()->distributionsContainer.Get(),
         {-3.2f, -3.2f},
         {3.2f, 0.0f}},
        {t.oilChangerSourcesArrow.Get(),
         &d.scene.FindObjectOfType<FactorySourceReceiver>()->transform(),
         {-1.8f, -2.6f},
         {1.8f, 1.6f}},
        {t.oilChangerDistributionsArrow.Get(),
         idle.GetOilChanger()->distributionsContainer.Get(),
         {-3.2f, -3.2f},
         {3.2f, 0.0f}},
        {t.goalOilReceiverArrow.Get(),
         &idle.GetGoalOilReceiver()->transform(),
         {-5.0f, -4.2f},
         {5.0f, 4.2f}},
        {t.jetpackShopArrow.Get(), &idle.jetpackShop->transform(), {-1.5f, -1.5f}, {1.5f, 1.5f}},
    };
    for (const Place& p : places) {
      ASSERT_NE(p.arrow, nullptr);
      const std::string name = p.arrow->name() + " on stage index " + std::to_string(stageIndex);
      EXPECT_FALSE(p.arrow->activeSelf()) << name;
      const Vec3 tip = p.arrow->transform().position();
      const Vec3 from = tip - p.place->position();
      EXPECT_GE(from.x, p.min.x) << name;
      EXPECT_LE(from.x, p.max.x) << name;
      EXPECT_GE(from.z, p.min.y) << name;
      EXPECT_LE(from.z, p.max.y) << name;
      EXPECT_GT(tip.y, 0.5f) << name << ": the tip floats over the place";
      // From the tip the arrow runs up and back, so the idle camera sees it pointing down.
      const Vec3 back = p.arrow->transform().up();
      EXPECT_GT(back.y, 0.5f) << name;
      EXPECT_GT(back.z, 0.5f) << name;
    }
  }
}

TEST(TutorialArrows, AFreshFirstStagePlaysThroughItWithTheGoalClosedUntilTheYellowOilIsPickedUp) {
  SandboxDriver d(nullptr, false);
  IdleGameController& idle = Idle();
  Tutorial& t = TheTutorial();
  auto& stats = d.store().stats;
  EXPECT_EQ(ShownArrows(), "");
  d.Frames(30);
  EXPECT_EQ(t.step(), 0) << "the start panel is still open";

  // START: the arrow over the jack's pile, and the camera on the jack for two seconds.
  d.TapStartButton();
  EXPECT_EQ(t.step(), 1);
  EXPECT_EQ(ShownArrows(), "OilJackArrow");
  EXPECT_EQ(Focused(d), &idle.GetOilJack()->transform());
  EXPECT_FALSE(StickFree());
  // The arrow bobs half a metre along itself.
  const engine::Transform& body = *t.oilJackArrow->transform().GetChild(0);
  float highest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    d.Frames(1);
    highest = std::max(highest, body.localPosition().y);
  }
  EXPECT_NEAR(highest, 0.5f, 0.02f);
  ASSERT_TRUE(d.StepUntil([] { return StickFree(); }, 1.5f)) << "two seconds after START";
  EXPECT_EQ(Focused(d), nullptr);

  // Red oil from the starting pile: the arrow moves to the changer's intake.
  const auto* pile = d.scene.FindObjectOfType<InitialWheatPackages>();
  ASSERT_TRUE(d.WalkTo(pile->transform().position() + Vec3(1.95f, 0, 0),
                       [&] { return d.player->backpackCount() >= 4; }));
  EXPECT_EQ(t.step(), 2);
  EXPECT_EQ(ShownArrows(), "OilChangerSourcesArrow");

  // The goal tank refuses the red oil: it is closed until step 5, and its balloon is hidden.
  GoalOilReceiver& goal = *idle.GetGoalOilReceiver();
  const auto& tank = *goal.gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(goal.transform().position(), [&] { return d.Touches(tank); }));
  const int carried = d.player->backpackCount();
  d.Frames(60);
  EXPECT_EQ(Charged(), 0);
  EXPECT_EQ(stats.putToGoalOilReceiverCountTotal, 0);
  EXPECT_EQ(d.player->backpackCount(), carried);
  EXPECT_FALSE(goal.GetSalesGoalBalloon()->gameObject().activeSelf());

  // Into the changer: no arrow while it works; the yellow canister brings the output arrow.
  auto* receiver = d.scene.FindObjectOfType<FactorySourceReceiver>();
  ASSERT_TRUE(d.WalkTo(receiver->transform().position(),
                       [&] { return stats.putToOilChangerCountTotal > 0; }));
  d.Frames(1);
  EXPECT_EQ(t.step(), 3);
  EXPECT_EQ(ShownArrows(), "");
  EXPECT_EQ(Focused(d), &idle.GetOilChanger()->transform());
  ASSERT_TRUE(d.StepUntil([&] { return d.store().oilChanger.stock.distributions > 0; }, 10.0f));
  d.Frames(1);
  EXPECT_EQ(t.step(), 4);
  EXPECT_EQ(ShownArrows(), "OilChangerDistributionsArrow");
  EXPECT_FALSE(goal.IsWorking());

  // Yellow oil picked up: the arrow and the camera go to the goal tank, which opens.
  ASSERT_TRUE(d.StepUntil([] { return StickFree(); }, 3.0f));
  const Vec3 output = idle.GetOilChanger()->distributionsContainer->position();
  ASSERT_TRUE(d.WalkTo(output, [&] { return stats.getOil02CountTotal > 0; }));
  EXPECT_EQ(t.step(), 5);
  EXPECT_EQ(ShownArrows(), "GoalOilReceiverArrow");
  EXPECT_EQ(Focused(d), &goal.transform());
  EXPECT_TRUE(goal.IsWorking());
  EXPECT_TRUE(goal.GetSalesGoalBalloon()->gameObject().activeSelf());
  EXPECT_FALSE(t.IsCompleted());

  // The first delivery ends the tutorial.
  ASSERT_TRUE(d.WalkTo(goal.transform().position(),
                       [&] { return stats.putToGoalOilReceiverCountTotal > 0; }));
  d.Frames(1);
  EXPECT_EQ(t.step(), 6);
  EXPECT_EQ(ShownArrows(), "");
  EXPECT_TRUE(t.IsCompleted());
  EXPECT_GT(Charged(), 0);
}

TEST(TutorialArrows, TheJetpackShopArrowComesAndGoesWithTheControllersHint) {
  {
    // After the first stage's first run, money for the first jetpack grade: the arrow stays
    // until the character steps on the shop's pad.
    SandboxDriver d(
        [](Store::PermanentStore& store) {
          store.stats.jumpCompleteCountTotal = 1;
          store.money = 1000;
        },
        false);
    d.TapStartButton();
    EXPECT_EQ(ShownArrows(), "JetpackShopArrow");
    d.Frames(3 * 30);
    EXPECT_EQ(ShownArrows(), "JetpackShopArrow") << "the shop has not been visited";
    JetpackShop& shop = *Idle().jetpackShop;
    ASSERT_TRUE(d.WalkTo(shop.transform().position(), [&] { return ShownArrows().empty(); }));
    EXPECT_TRUE(shop.IsActive()) << "gone as the shop opens";
  }
  {
    // On stage 4 a forgotten upgrade shows it for four seconds.
    SandboxDriver d(
        [](Store::PermanentStore& store) {
          store.stageIndex = 3;
          store.player.jetpackGrade = 1;
          store.forgotToUpgradeJetpack = true;
        },
        false);
    d.TapStartButton();
    EXPECT_EQ(ShownArrows(), "JetpackShopArrow");
    d.Frames(3 * 30);
    EXPECT_EQ(ShownArrows(), "JetpackShopArrow") << "at 3 s";
    d.Frames(30 + 2);
    EXPECT_EQ(ShownArrows(), "") << "after 4 s";
  }
}

}  // namespace
