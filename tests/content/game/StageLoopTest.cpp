// One whole stage through the pointer alone: the last canister delivered, the walk through the
// goal gate, the run, a Perfect tap, the flight with the finger held, the landing, the result
// panel's NEXT button and the reload into the next stage's idle phase; the clear's timings (the
// jetpack worn after 1.5 s, the turn, the standby, the shrink and the animation handed to the run
// character); and a saved record with the run phase next starts straight in the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "game/Game.h"
#include "player/HumanAnimation.h"
#include "player/Player.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "production/Jetpack.h"
#include "rungame/GoalArea.h"
#include "rungame/RunGamePlayerModel.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "stage/PathToRunGame.h"
#include "tests/content/support/RunDriver.h"
#include "ui/FuelPanel.h"
#include "ui/IdleGameStartPanel.h"

namespace {

using engine::Vec3;
using testing_support::RunDriver;

TEST(StageLoop, StageOnePlaysFromTheLastCanisterThroughTheRunToStageTwosIdlePhase) {
  RunDriver d(
      [](Store::PermanentStore& store) {
        store.goal.chargedCounts = {31, 26};  // grade 1 asks 32 red and 26 yellow
        store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
        store.money = 20;
      },
      false);
  testing_support::SandboxDriver& idle = d.idle;
  const auto* pile = d.scene().FindObjectOfType<InitialWheatPackages>();
  ASSERT_TRUE(idle.WalkTo(pile->transform().position() + Vec3(1.95f, 0, 0),
                          [&] { return idle.player->backpackCount() > 0; }));
  auto* goal = d.scene().FindObjectOfType<GoalOilReceiver>();
  const auto& tank = *goal->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(idle.WalkTo(goal->transform().position(), [&] {
    return idle.Touches(tank) || IdleGameController::Instance()->StageIsCleared();
  }));
  ASSERT_TRUE(d.StepUntil([] { return IdleGameController::Instance()->StageIsCleared(); }, 5.0f));

  // The character walks the path through the gate on its own; the run's start panel opens.
  PathToRunGame* path = IdleGameController::Instance()->pathToRunGame.Get();
  ASSERT_NE(path, nullptr);
  ASSERT_TRUE(d.StepUntil([&] { return path->IsMovingPlayer(); }, 1.0f));
  ASSERT_TRUE(d.StepUntil(
      [] {
        auto* run = RunGame::RunGameController::Instance();
        return run && run->gameStartPanel->gameObject().activeSelf();
      },
      30.0f));
  EXPECT_FALSE(idle.player->gameObject().activeSelf()) << "the idle character handed over";
  EXPECT_EQ(Game::Phase(), GamePhase::Run);

  d.TapStart();
  ASSERT_TRUE(d.FlyPerfect());
  ASSERT_TRUE(d.WaitForResult());
  const double score = d.store().highScoreByStage[0];
  const int earned = RunGame::RunGameController::RoundHalfToEven(score);
  EXPECT_GT(score, 98.0) << "past the 80 m goal line";

  d.Tap(d.NextButton());
  d.Frames(2);  // the reload and the first frame of the next stage
  IdleGameController* next = IdleGameController::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Game::Phase(), GamePhase::Idle);
  EXPECT_TRUE(next->gameStartPanel->gameObject().activeSelf());
  EXPECT_EQ(RunGame::RunGameController::Instance(), nullptr) << "the run phase waits inactive";
  const auto saved =
      nlohmann::json::parse(idle.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
  EXPECT_EQ(saved["stageIndex"], 1);
  EXPECT_EQ(saved["nextGamePhase"], 2);
  EXPECT_EQ(saved["money"], 20 + earned);
  EXPECT_DOUBLE_EQ(saved["highScoreByStage"][0].get<double>(), score);
  EXPECT_EQ(saved["goal"]["chargedCounts"], nlohmann::json::array({0, 0}));
}

TEST(StageLoop, TheClearWearsTheJetpackAfterOneAndAHalfSecondsThenTurnsStandsByAndShrinks) {
  using testing_support::SandboxDriver;
  SandboxDriver d(
      [](Store::PermanentStore& store) {
        store.stats.jumpCompleteCountTotal = 1;  // past the tutorial
        store.goal.chargedCounts = {32, 26};     // the goal is met: the start panel clears it
      },
      false);
  IdleGameController& idle = *IdleGameController::Instance();
  Jetpack& jetpack = *idle.jetpackShop->Jetpack();
  Player& player = *d.player;
  const auto worn = [&] {
    for (const engine::Transform* t = jetpack.transform().parent(); t; t = t->parent())
      if (t == &player.transform()) return true;
    return false;
  };
  d.TapStartButton();
  ASSERT_TRUE(idle.StageIsCleared());
  const double cleared = d.scene.time().time();
  const auto since = [&](double from) { return d.scene.time().time() - from; };
  ASSERT_TRUE(d.StepUntil([&] { return since(cleared) > 1.45; }, 2.0f));
  EXPECT_FALSE(worn()) << "the oil still pours at " << since(cleared) << " s";
  ASSERT_TRUE(d.StepUntil([&] { return since(cleared) > 1.52; }, 1.0f));
  EXPECT_TRUE(worn()) << "on the back at 1.5 s";

  // At the path's end: the run phase begins, the character turns to +z in 0.2 s and stands by,
  // while it shrinks to 0.7 / 3 over 1.25 s, ease out quad.
  ASSERT_TRUE(d.StepUntil([] { return Game::Phase() == GamePhase::Run; }, 30.0f));
  const double arrived = d.scene.time().time();
  const float startScale = player.transform().localScale().x;
  ASSERT_TRUE(d.StepUntil([&] { return since(arrived) > 0.09; }, 1.0f));
  HumanAnimation& animation = *player.GetComponentInChildren<HumanAnimation>(true);
  EXPECT_FALSE(animation.GetAnimatorState().IsName("Standby")) << "not before the turn ends";
  // (The standby asked for at 0.2 s follows once the walk has slowed to a stand.)
  ASSERT_TRUE(d.StepUntil([&] { return since(arrived) > 0.6249; }, 1.0f));
  const double t = since(arrived);
  const float p = 1.0f - float((1.0 - t / 1.25) * (1.0 - t / 1.25));  // out quad
  EXPECT_NEAR(player.transform().localScale().x, startScale + (0.7f / 3.0f - startScale) * p, 0.01f)
      << "at " << t << " s";
  EXPECT_NEAR(glm::dot(player.transform().forward(), engine::Vec3(0, 0, 1)), 1.0f, 1e-4f)
      << "facing +z after the 0.2 s turn";
  ASSERT_TRUE(d.StepUntil([&] { return !player.gameObject().activeSelf(); }, 1.0f));
  EXPECT_NEAR(since(arrived), 1.25, 0.05) << "handed over when the shrink ends";
  EXPECT_NEAR(player.transform().localScale().x, 0.7f / 3.0f, 1e-4f);
  const engine::AnimatorStateInfo idlePose = animation.GetAnimatorState();
  EXPECT_TRUE(idlePose.IsName("Standby")) << "standing by since the turn";
  RunGame::RunGameController& run = *RunGame::RunGameController::Instance();
  const engine::AnimatorStateInfo runPose =
      run.playerController->playerModel->humanAnimation->GetAnimatorState();
  EXPECT_TRUE(runPose.IsName("Standby")) << "the run character starts in the same state";
  EXPECT_NEAR(runPose.normalizedTime, idlePose.normalizedTime, 0.1f) << "and at the same time";
}

TEST(StageLoop, ASavedRecordWithTheRunNextStartsStraightInTheRunPhase) {
  RunDriver d([](Store::PermanentStore& store) { store.stageIndex = 3; });
  EXPECT_EQ(Game::Phase(), GamePhase::Run);
  RunGame::RunGameController& run = d.Run();
  EXPECT_TRUE(run.gameObject().activeSelf());
  EXPECT_TRUE(run.gameStartPanel->gameObject().activeSelf());
  EXPECT_TRUE(run.FuelPanel()->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(run.GoalArea()->transform().position().z, 18.0f + 170.0f) << "stage 4's line";
  EXPECT_FALSE(IdleGameController::Instance()->gameStartPanel->gameObject().activeSelf());
}

}  // namespace
