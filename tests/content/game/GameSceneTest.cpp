// The game scene as a player meets it: the stage waits at its start panel, closing it frees the
// character (and points to the jetpack shop when a purchase is worth it), and stage 2's idle phase
// plays through the pointer alone to the stage clear, which the saved record remembers.
#include "content/game/GameScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contribution/ContributionArea.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "player/PlayerMove.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/OilJack.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/IdleGameStartPanel.h"
#include "ui/IdleTutorialPanel.h"

namespace {

using engine::Vec3;
using testing_support::SandboxDriver;

IdleGameController& Idle() {
  return *IdleGameController::Instance();
}
bool HintShown() {
  return Idle().idleTutorialPanel->growJetpackLevelText->gameObject().activeSelf();
}
// The transform the live camera follows, or null for the idle main camera.
const engine::Transform* Focused(SandboxDriver& d) {
  const engine::VirtualCamera* live = d.scene.Require<engine::CameraBrain>().activeVirtualCamera();
  return live == Idle().MainCamera() ? nullptr : live->follow();
}
bool StickFree() {
  return Idle().GetPlayerMove()->inputEnabled();
}

TEST(GameScene, TheStageWaitsAtItsStartPanelUntilItsButtonIsPressed) {
  // Past the first stage's tutorial, which shows the oil jack before it frees the character.
  SandboxDriver d([](Store::PermanentStore& store) { store.stats.jumpCompleteCountTotal = 1; },
                  false);
  ASSERT_TRUE(Idle().gameStartPanel->gameObject().activeSelf());
  EXPECT_FALSE(StickFree());
  d.Frames(30);
  EXPECT_FALSE(Idle().StartPanelIsClosed());
  d.TapStartButton();
  EXPECT_FALSE(Idle().gameStartPanel->gameObject().activeSelf());
  EXPECT_TRUE(Idle().StartPanelIsClosed());
  EXPECT_TRUE(StickFree());
  EXPECT_FALSE(HintShown()) << "no money, no jetpack hint";
}

TEST(GameScene, WithMoneyForTheFirstJetpackGradeTheShopIsShownAndTheHintStaysUntilItOpens) {
  // Past the first stage's tutorial, whose own camera moves would take the live camera.
  SandboxDriver d(
      [](Store::PermanentStore& store) {
        store.money = 1000;
        store.stats.jumpCompleteCountTotal = 1;
      },
      false);
  JetpackShop* shop = d.scene.FindObjectOfType<JetpackShop>();
  d.TapStartButton();  // the panel closes with the release, in the second frame
  EXPECT_TRUE(HintShown());
  EXPECT_FALSE(StickFree()) << "the camera shows the shop first";
  EXPECT_EQ(Focused(d), &shop->transform()) << "the live camera follows the shop";
  d.Frames(56);  // 1.87 s
  EXPECT_EQ(Focused(d), &shop->transform()) << "still on the shop before 2 s";
  EXPECT_FALSE(StickFree());
  d.Frames(6);  // 2.07 s
  EXPECT_EQ(Focused(d), nullptr) << "back on the idle main camera after 2 s";
  EXPECT_TRUE(StickFree()) << "back after two seconds";
  EXPECT_TRUE(HintShown()) << "the hint waits for the shop";
  ASSERT_TRUE(d.WalkTo(shop->transform().position(), [&] { return !HintShown(); }));
}

TEST(GameScene, AForgottenUpgradeIsShownForFourSecondsAndForgottenAtOnce) {
  SandboxDriver d(
      [](Store::PermanentStore& store) {
        store.player.jetpackGrade = 1;
        store.forgotToUpgradeJetpack = true;
      },
      false);
  d.TapStartButton();
  EXPECT_FALSE(d.store().forgotToUpgradeJetpack);
  EXPECT_TRUE(HintShown());
  d.Frames(3 * 30);
  EXPECT_TRUE(HintShown()) << "at 3 s";
  d.Frames(30 + 2);
  EXPECT_FALSE(HintShown()) << "after 4 s";
}

TEST(GameScene, OpeningTheShopWithinTheFourSecondsHidesTheReminderAtOnce) {
  SandboxDriver d(
      [](Store::PermanentStore& store) {
        store.player.jetpackGrade = 1;
        store.forgotToUpgradeJetpack = true;
        store.stageIndex = 1;  // stage 2 sells the third grade for 210
        store.money = 210;
      },
      false);
  JetpackShop* shop = d.scene.FindObjectOfType<JetpackShop>();
  d.TapStartButton();
  ASSERT_TRUE(HintShown());
  const double shown = d.scene.time().time();
  ASSERT_TRUE(d.StepUntil([] { return StickFree(); }, 2.5f)) << "after the shop's 2 s";
  ASSERT_TRUE(d.WalkUntil(
      shop->transform().position(), [&] { return shop->IsActive(); }, 4.0f));
  const double opened = d.scene.time().time() - shown;
  EXPECT_LT(opened, 4.0) << "the shop opened within the reminder's 4 s";
  EXPECT_FALSE(HintShown()) << "hidden the frame the shop opened, at " << opened << " s";
  d.Frames(int((4.5 - opened) * 30));
  EXPECT_FALSE(HintShown()) << "and the 4 s end changes nothing";
}

TEST(GameScene, TheClearRemembersWhetherTheMoneyInHandWouldHaveBoughtAJetpackGrade) {
  // Stage 2 sells the third grade (jetpack grade 2) for 210 and no further; the second grade
  // asks 32 red and 26 yellow oil, the third 33 and 27.
  const struct {
    const char* name;
    int grade;    // the jetpack grade at the clear
    long money;   // in hand at the clear
    bool forgot;  // what the clear writes
  } cases[] = {{"210 in hand at grade 1", 1, 210, true},
               {"209 in hand at grade 1", 1, 209, false},
               {"210 in hand at the stage's top grade", 2, 210, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SandboxDriver d([&](Store::PermanentStore& store) {
      store.stageIndex = 1;
      store.player.jetpackGrade = c.grade;
      store.money = c.money;
      store.goal.chargedCounts = {31, 26};
    });
    ASSERT_TRUE(StickFree());
    ASSERT_FALSE(Idle().StageIsCleared());
    d.store().forgotToUpgradeJetpack = !c.forgot;  // the clear must write it either way
    d.store().goal.chargedCounts = {33, 27};       // the last canisters handed in
    ASSERT_TRUE(d.StepUntil([] { return Idle().StageIsCleared(); }, 1.0f));
    EXPECT_EQ(d.store().forgotToUpgradeJetpack, c.forgot);
    const auto saved =
        nlohmann::json::parse(d.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
    EXPECT_EQ(saved["forgotToUpgradeJetpack"], c.forgot) << "saved with the clear";
  }
}

TEST(GameScene, AGoalAlreadyMetWaitsForTheStartPanelBeforeTheStageClears) {
  SandboxDriver d([](Store::PermanentStore& store) { store.goal.chargedCounts = {32, 26}; }, false);
  d.Frames(30);
  EXPECT_FALSE(Idle().StageIsCleared()) << "the start panel is still open";
  d.TapStartButton();
  EXPECT_TRUE(Idle().StageIsCleared());
}

TEST(GameScene, StageTwosIdlePhasePlaysThroughThePointerToTheClear) {
  // Stage 2 opens the jack's next grade for 300; the goal has all but one red canister.
  SandboxDriver d([](Store::PermanentStore& store) {
    store.stageIndex = 1;
    store.money = 1000;
    store.player.jetpackGrade = 1;  // no jetpack hint on the way
    store.goal.chargedCounts = {31, 26};
  });
  ASSERT_TRUE(StickFree());
  // The starting pile's canisters go onto the back.
  const auto* pile = d.scene.FindObjectOfType<InitialWheatPackages>();
  ASSERT_TRUE(d.WalkTo(pile->transform().position() + Vec3(1.95f, 0, 0),
                       [&] { return d.player->backpackCount() > 0; }));
  // Up the middle onto the jack's pad: it takes 300 for the next grade.
  ContributionArea* jackArea = nullptr;
  for (ContributionArea* area : d.scene.FindObjectsOfType<ContributionArea>())
    if (dynamic_cast<OilJack*>(area->contributeTarget.Get())) jackArea = area;
  ASSERT_NE(jackArea, nullptr);
  const auto& pad = *jackArea->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(Vec3(-2.0f, 0, 0.0f)));
  ASSERT_TRUE(d.WalkTo(Vec3(-2.0f, 0, 6.0f)));
  ASSERT_TRUE(d.WalkTo(jackArea->transform().position(), [&] { return d.Touches(pad); }));
  ASSERT_TRUE(d.StepUntil([&] { return d.store().oilJack.grade == 2; }, 8.0f));
  // Down to the goal tank: one red canister meets the goal and the stage clears.
  auto* goal = d.scene.FindObjectOfType<GoalOilReceiver>();
  const auto& tank = *goal->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(Vec3(2.0f, 0, 6.0f)));
  // The tank takes the canister as soon as the character's body reaches its volume's edge.
  ASSERT_TRUE(d.WalkTo(goal->transform().position(),
                       [&] { return d.Touches(tank) || Idle().StageIsCleared(); }));
  ASSERT_TRUE(d.StepUntil([] { return Idle().StageIsCleared(); }, 5.0f));
  EXPECT_FALSE(StickFree());

  // Saved at once, with a flush: the next start begins the run phase.
  const auto saved =
      nlohmann::json::parse(d.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
  EXPECT_EQ(saved["nextGamePhase"], 1);
  EXPECT_EQ(saved["money"], 700);
  EXPECT_EQ(saved["oilJack"]["grade"], 2);
  EXPECT_EQ(saved["goal"]["chargedCounts"], nlohmann::json::array({32, 26}));
  // The clear happens once: the goal stays met, nothing runs again.
  d.Frames(60);
  EXPECT_EQ(d.store().nextGamePhase, GamePhase::Run);
}

}  // namespace
