// The idle chain as a player plays it: the sandbox built headless with the real systems, the
// character steered through the pointer from the starting pile to the oil changer, back with
// yellow oil and on to the goal tank.
#include "content/game/GameScene.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/Collectable.h"
#include "player/HumanAnimation.h"
#include "player/TrashBox.h"
#include "production/FactorySourceReceiver.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/Jetpack.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/ItemCountRow.h"
#include "ui/SalesGoalBalloon.h"

namespace {

using engine::Vec3;
using testing_support::SandboxDriver;

TEST(IdleSandbox, EveryAuthoredReferenceIsSetAndTheGoalReads) {
  SandboxDriver d;
  IdleGameController* idle = IdleGameController::Instance();
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->StartPanelIsClosed());
  EXPECT_NE(idle->GetPlayer(), nullptr);
  EXPECT_NE(idle->GetPlayerMove(), nullptr);
  EXPECT_NE(idle->GetOilJack(), nullptr);
  EXPECT_NE(idle->GetOilChanger(), nullptr);
  EXPECT_NE(idle->GetGoalOilReceiver(), nullptr);
  EXPECT_NE(idle->GetJetpack(), nullptr);
  EXPECT_NE(idle->MainCamera(), nullptr);
  EXPECT_EQ(d.scene.Require<engine::CameraBrain>().activeVirtualCamera(), idle->MainCamera());
  for (const char* tag : {"Player", "FactorySourceReceiver", "GoalOilReceiver", "TrashBox",
                          "Collectable", "MainCamera"})
    EXPECT_NE(d.scene.FindWithTag(tag), nullptr) << tag;

  // The character shows exactly one of its three grade models, its worn jetpack put away.
  Player& player = *d.player;
  int shown = 0;
  for (HumanAnimation* model :
       {player.modelNormal1.Get(), player.modelNormal2.Get(), player.modelNormal3.Get()}) {
    ASSERT_NE(model, nullptr);
    shown += model->gameObject().activeSelf();
    ASSERT_NE(model->jetpack.Get(), nullptr);
    EXPECT_FALSE(model->jetpack->gameObject().activeInHierarchy());
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(player.activeModel(), player.modelNormal1.Get());

  // The goal balloon lists the first jetpack grade's 32 red and 26 yellow canisters.
  SalesGoalBalloon* balloon = idle->GetSalesGoalBalloon();
  ASSERT_NE(balloon, nullptr);
  ASSERT_EQ(balloon->itemCountRows.size(), 2u);
  EXPECT_EQ(balloon->itemCountRows[0]->currentItemType(), ItemType::Wheat);
  EXPECT_EQ(balloon->itemCountRows[0]->currentText(), "32");
  EXPECT_EQ(balloon->itemCountRows[1]->currentItemType(), ItemType::Flour);
  EXPECT_EQ(balloon->itemCountRows[1]->currentText(), "26");

  // Drawing headless without a GL context builds the frame's lists and draws nothing.
  d.scene.Render(540, 960);
  EXPECT_GT(d.scene.Require<engine::render::Renderer>().BuildDrawList(540, 960).stats.instances, 0);
}

TEST(IdleSandbox, RedOilBecomesYellowAndBothReachTheGoal) {
  // Past the first stage's tutorial, whose camera moves would stop the character on the way.
  SandboxDriver d([](Store::PermanentStore& store) { store.stats.jumpCompleteCountTotal = 1; });
  Player& player = *d.player;
  auto& stock = d.store().player.stock;
  auto& changerState = d.store().oilChanger.stock;

  // 1. The starting pile fills the backpack.
  const auto* pile = d.scene.FindObjectOfType<InitialWheatPackages>();
  ASSERT_NE(pile, nullptr);
  engine::Animator& body = *player.activeModel()->controller;
  bool ran = false;  // the humanoid ran on the way
  ASSERT_TRUE(d.WalkTo(pile->transform().position() + Vec3(1.95f, 0, 0), [&] {
    ran = ran || body.GetCurrentAnimatorStateInfo(0).IsName("Run");
    return player.backpackCount() >= player.MaxStock();
  }));
  EXPECT_TRUE(ran);
  EXPECT_EQ(stock.wheat, player.MaxStock());
  EXPECT_EQ(player.backpackCount(), player.MaxStock());

  // 2. In the changer's receiver the red oil goes in, and after the processing time a yellow
  // canister lies in the output pile.
  auto* receiver = d.scene.FindObjectOfType<FactorySourceReceiver>();
  auto* changer = d.scene.FindObjectOfType<OilChanger>();
  ASSERT_NE(receiver, nullptr);
  ASSERT_NE(changer, nullptr);
  const auto& volume = *receiver->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(receiver->transform().position(), [&] { return d.Touches(volume); }));
  ASSERT_TRUE(d.StepUntil([&] { return changerState.processing > 0; }, 3.0f));
  const double started = d.scene.time().time();
  EXPECT_LT(stock.wheat, player.MaxStock()) << "red oil left the backpack";
  ASSERT_TRUE(d.StepUntil([&] { return changerState.distributions > 0; }, 15.0f));
  const double processing = d.scene.time().time() - started;
  // Seen at frame ends: the machine's motion already ran in the frame processing started.
  EXPECT_GE(processing, changer->ProcessingCoolTime() * float(changer->MaxStock().processing) -
                            2.5 * SandboxDriver::kDt);
  Collectable* yellow = changer->FindLastDistributionIfExists();
  ASSERT_NE(yellow, nullptr);
  EXPECT_EQ(yellow->GetItemType(), ItemType::Flour);

  // 3. Yellow oil is picked up from the output pile.
  d.StepUntil([] { return false; }, 1.0f);  // the canister lands on the pile
  const Vec3 pilePosition = yellow->transform().position();
  ASSERT_TRUE(d.WalkTo(pilePosition, [&] { return stock.flour > 0; }));
  EXPECT_GE(stock.flour, 1);

  // 4. Red oil from the oil jack's output pile, which has been filling meanwhile.
  auto* jack = d.scene.FindObjectOfType<OilJack>();
  ASSERT_NE(jack, nullptr);
  Collectable* red = jack->FindLastDistributionIfExists();
  ASSERT_NE(red, nullptr) << "the jack produced red oil";
  ASSERT_TRUE(d.WalkTo(red->transform().position(), [&] { return stock.wheat > 0; }));

  // 5. At the goal tank both kinds are handed over.
  auto* goal = d.scene.FindObjectOfType<GoalOilReceiver>();
  ASSERT_NE(goal, nullptr);
  const auto& goalVolume = *goal->gameObject().GetComponent<engine::BoxCollider>();
  const int yellowCarried = stock.flour;
  ASSERT_TRUE(d.WalkTo(goal->transform().position(), [&] { return d.Touches(goalVolume); }));
  ASSERT_TRUE(d.StepUntil([&] { return stock.wheat == 0 && stock.flour == 0; }, 5.0f));
  const auto& charged = d.store().goal.chargedCounts;
  // Red oil met on the way (the jack's pile, the rest of the starting pile) comes along too.
  EXPECT_GT(charged.at(0), 0);
  EXPECT_EQ(charged.at(1), yellowCarried);
  EXPECT_EQ(goal->heapCount(), charged.at(0) + charged.at(1));
  EXPECT_EQ(player.backpackCount(), 0);
}

TEST(IdleSandbox, StandingOnTheBinEmptiesTheBackpack) {
  SandboxDriver d;
  Player& player = *d.player;
  const auto* pile = d.scene.FindObjectOfType<InitialWheatPackages>();
  ASSERT_TRUE(d.WalkTo(pile->transform().position() + Vec3(1.95f, 0, 0),
                       [&] { return player.backpackCount() >= 3; }));
  auto* bin = d.scene.FindObjectOfType<TrashBox>();
  ASSERT_NE(bin, nullptr);
  const auto& volume = *bin->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(bin->transform().position(), [&] { return d.Touches(volume); }));
  ASSERT_TRUE(d.StepUntil([&] { return player.backpackCount() == 0; }, 3.0f));
  EXPECT_EQ(d.store().player.stock.wheat, 0);
  EXPECT_EQ(d.store().goal.chargedCounts.at(0), 0) << "the bin is not the goal";
}

}  // namespace

namespace {

TEST(IdleSandbox, WalkingAlongTheStartingPileTakesEveryCanisterUpToTheTopOne) {
  SandboxDriver d([](Store::PermanentStore& store) { store.player.capacityGrade = 1; });
  Player& player = *d.player;
  ASSERT_GE(player.MaxStock(), 10) << "room for the whole pile";
  const auto* pile = d.scene.FindObjectOfType<InitialWheatPackages>();
  const Vec3 base = pile->transform().position();
  // Along the pyramid's bottom row, from its left end to its right end and back to the middle.
  for (const float x : {0.0f, 3.9f, 1.95f}) {
    const Vec3 to = base + Vec3(x, 0, 0);
    d.WalkTo(to, [&] {
      return player.backpackCount() >= 10 || d.GroundDistance(d.PlayerPosition(), to) < 0.6f;
    });
  }
  d.Frames(30);
  EXPECT_EQ(player.backpackCount(), 10);
  EXPECT_EQ(pile->transform().childCount(), 0) << "no canister is left hanging in the air";
}

}  // namespace
