// One whole stage through the pointer alone: the last canister delivered, the walk through the
// goal gate, the run, a Perfect tap, the flight with the finger held, the landing, the result
// panel's NEXT button and the reload into the next stage's idle phase; and a saved record with
// the run phase next starts straight in the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "game/Game.h"
#include "production/GoalOilReceiver.h"
#include "production/InitialWheatPackages.h"
#include "rungame/GoalArea.h"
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
