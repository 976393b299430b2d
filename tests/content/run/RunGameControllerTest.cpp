// The run phase of the game scene through the pointer: the goal line passed or missed, money
// rounded half to even, the last stage repeating, the take-off and landing counters that never
// count an unfinished attempt twice, and the first-ever flight paused at the tap window.
#include "rungame/RunGameController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "rungame/GoalArea.h"
#include "rungame/RunGamePlayerModel.h"
#include "tests/content/support/RunDriver.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunTutorialPanel.h"

namespace {

using RunGame::RunGameController;
using testing_support::RunDriver;

// A record that has flown before, so no flight pauses.
void Flown(Store::PermanentStore& store) {
  // Equal take-off and landing counts mean the last attempt was finished, so the next take-off
  // counts as a new one and takes the total from 4 to 5.
  store.stats.jumpCountTotal = 4;
  store.stats.jumpCompleteCountTotal = 4;
}

TEST(RunGameControllerMoney, RoundsTheProductHalfToEven) {
  struct Case {
    double score, rate;
    int expected;
  };
  // The tie is judged on the product, not on the score: 1.25 × 2 is 2.5 and goes to 2, 0.75 × 2 is
  // 1.5 and also goes to 2, 7 × 0.5 is 3.5 and goes to 4. These factors are exact in binary, so
  // the ties are true ones. 360 × 3e7 is 1.08e10 and is held at the int limit, and NaN pays
  // nothing.
  for (const Case& c : std::vector<Case>{{100.5, 1.0, 100},
                                         {101.5, 1.0, 102},
                                         {99.49, 1.0, 99},
                                         {1.25, 2.0, 2},
                                         {0.75, 2.0, 2},
                                         {-2.5, 1.0, -2},
                                         {7.0, 0.5, 4},
                                         // beyond 32 bits the pay stays at the limit
                                         {360.0, 3e7, 2147483647},
                                         {-1e12, 1.0, -2147483647 - 1},
                                         {std::nan(""), 1.0, 0}})
    EXPECT_EQ(RunGameController::EarnedMoney(c.score, c.rate), c.expected)
        << c.score << " × " << c.rate;
}

TEST(RunGameController, AFlightPastTheGoalLinePaysAdvancesTheStageAndSavesIdleNext) {
  std::vector<std::string> progress;
  RunDriver d([](Store::PermanentStore& store) {
    Flown(store);
    store.money = 50;
    store.stats.getOil01CountInStage = 3;
  });
  d.Run().trackStageComplete = [&](const std::string& stage, int score) {
    progress.push_back(stage + ":" + std::to_string(score));
  };
  ASSERT_TRUE(d.Run().gameStartPanel->gameObject().activeSelf());
  EXPECT_EQ(d.Run().GoalArea()->transform().position().z, 18.0f + 80.0f) << "stage 1's goal";
  d.TapStart();
  ASSERT_TRUE(d.FlyPerfect());
  ASSERT_TRUE(d.WaitForResult());

  const double score = d.store().highScoreByStage[0];
  // Grade 1 flies 100 m with a Perfect tap, measured to the front of the character.
  EXPECT_GT(score, 99.0);
  EXPECT_LT(score, 106.0);
  EXPECT_EQ(d.store().stageIndex, 1);
  // The next stage has yet to be set up, so its flag is down and the per-stage oil count is back
  // from 3 to 0. The total landing count belongs to no stage and goes on from 4 to 5.
  EXPECT_FALSE(d.store().stageIsInitialized);
  EXPECT_EQ(d.store().stats.getOil01CountInStage, 0);
  EXPECT_EQ(d.store().stats.jumpCompleteCountTotal, 5);
  // The pay is the rounded distance at a rate of 1, so a flight of 101.5 m would earn 102 and
  // leave 152 with the 50 held before. The event, the panel and the save must all agree with this
  // one number.
  const int earned = RunGameController::RoundHalfToEven(score);
  EXPECT_EQ(d.store().money, 50 + earned);
  EXPECT_EQ(progress, std::vector<std::string>{"1:" + std::to_string(earned)});
  EXPECT_TRUE(d.Run().gameClearPanel->clearStageContainer->gameObject().activeSelf());
  EXPECT_EQ(d.Run().gameClearPanel->earnedCountText->text(), std::to_string(earned));
  EXPECT_TRUE(d.Run().jumpStageClearEffect->activeSelf());
  // Saved with a flush before the panel opened.
  const auto saved =
      nlohmann::json::parse(d.idle.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
  EXPECT_EQ(saved["nextGamePhase"], 2);
  EXPECT_EQ(saved["stageIndex"], 1);
  EXPECT_EQ(saved["money"], 50 + earned);
}

TEST(RunGameController, MoneyAndCountersAtTheirLimitsStayThereAfterAFlight) {
  RunDriver d([](Store::PermanentStore& store) {
    // A pay of a little over 100 would pass the limit: 102 on top of this sum is 2 too many, and a
    // plain signed addition would overflow. The sum must stop at the limit instead.
    store.money = 9223372036854775707;  // 100 below the int64 limit
    store.stats.jumpCountTotal = 2147483647;
    store.stats.jumpCompleteCountTotal = 2147483647;
    store.stats.jumpCountInStage = 2147483647;
    store.stats.jumpCompleteCountInStage = 2147483647;
  });
  d.TapStart();
  ASSERT_TRUE(d.FlyPerfect());
  ASSERT_TRUE(d.WaitForResult());
  EXPECT_EQ(d.store().money, 9223372036854775807);
  EXPECT_EQ(d.store().stats.jumpCountTotal, 2147483647);
  EXPECT_EQ(d.store().stats.jumpCompleteCountTotal, 2147483647);
  const auto saved =
      nlohmann::json::parse(d.idle.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
  // A whole number in the save is read back as a 64-bit integer, so the two limits are compared
  // without passing through a double.
  EXPECT_EQ(saved["money"], 9223372036854775807);
}

TEST(RunGameController, AFlightShortOfTheGoalLinePaysAndKeepsTheStage) {
  std::vector<std::string> progress;
  RunDriver d([](Store::PermanentStore& store) {
    Flown(store);
    store.stageIndex = 2;  // a 140 m goal; grade 1 flies 100 m
    store.stats.jumpCountInStage = 2;
    store.stats.jumpCompleteCountInStage = 2;
  });
  d.Run().trackStageComplete = [&](const std::string& stage, int) { progress.push_back(stage); };
  d.TapStart();
  ASSERT_TRUE(d.FlyPerfect());
  ASSERT_TRUE(d.WaitForResult());
  EXPECT_EQ(d.store().stageIndex, 2);
  // A missed goal leaves the set-up flag up and the stage's counters running, 2 landings becoming
  // 3, where a passed one clears the flag.
  EXPECT_TRUE(d.store().stageIsInitialized);
  EXPECT_EQ(d.store().stats.jumpCompleteCountInStage, 3);
  EXPECT_GT(d.store().highScoreByStage[2], 95.0);
  EXPECT_EQ(d.store().money, RunGameController::RoundHalfToEven(d.store().highScoreByStage[2]));
  EXPECT_TRUE(progress.empty());
  EXPECT_TRUE(d.Run().gameClearPanel->failedContainer->gameObject().activeSelf());
  EXPECT_FALSE(d.Run().jumpStageClearEffect->activeSelf());
  EXPECT_EQ(d.store().nextGamePhase, GamePhase::Idle);
}

TEST(RunGameController, TheLastStageRepeatsAfterItsGoalIsPassed) {
  RunDriver d([](Store::PermanentStore& store) {
    Flown(store);
    store.stageIndex = 19;           // the last of twenty, an 820 m goal
    store.player.jetpackGrade = 14;  // 975 m
  });
  d.TapStart();
  ASSERT_TRUE(d.FlyPerfect());
  ASSERT_TRUE(d.WaitForResult());
  EXPECT_GT(d.store().highScoreByStage[19], 820.0);
  EXPECT_EQ(d.store().stageIndex, 19);
  EXPECT_FALSE(d.store().stageIsInitialized) << "set up afresh";
  EXPECT_TRUE(d.Run().gameClearPanel->clearStageContainer->gameObject().activeSelf());
}

TEST(RunGameController, AnAttemptThatNeverLandedIsNotCountedAgain) {
  struct Case {
    int taken, landed;                // take-offs and landings saved before
    int takenAfter;                   // take-offs after this flight
    std::vector<std::string> events;  // the count events sent at the take-off
  };
  // With 4 take-offs and 4 landings the flight is a new attempt: 5 take-offs and one event. With 5
  // and 4 the fifth take-off never landed, so this flight stands in for it: the count stays 5 and
  // no event is sent. Both cases end with 5 and 5.
  for (const Case& c : std::vector<Case>{{4, 4, 5, {"JumpTotalCount:5"}}, {5, 4, 5, {}}}) {
    RunDriver d([&](Store::PermanentStore& store) {
      store.stats.jumpCountTotal = c.taken;
      store.stats.jumpCompleteCountTotal = c.landed;
      // Taking 3 from both keeps the gap between take-offs and landings the same in the stage as
      // in the total, so both pairs tell of the same unfinished attempt.
      store.stats.jumpCountInStage = c.taken - 3;
      store.stats.jumpCompleteCountInStage = c.landed - 3;
    });
    std::vector<std::string> events;
    const auto id = GameAnalyticsEventTracker::Sink().Subscribe([&](const std::string& e) {
      if (e.find("JumpTotalCount") != std::string::npos) events.push_back(e);
    });
    d.TapStart();
    ASSERT_TRUE(d.FlyPerfect());
    EXPECT_EQ(d.store().stats.jumpCountTotal, c.takenAfter) << c.taken << "/" << c.landed;
    EXPECT_EQ(d.store().stats.jumpCountInStage, c.takenAfter - 3);
    ASSERT_TRUE(d.WaitForResult());
    EXPECT_EQ(d.store().stats.jumpCompleteCountTotal, c.landed + 1);
    EXPECT_EQ(d.store().stats.jumpCountTotal, c.takenAfter);
    // The handler writes to this pass's events list by reference, so it is taken off before the
    // list goes out of scope.
    GameAnalyticsEventTracker::Sink().Unsubscribe(id);
    EXPECT_EQ(events.size(), c.events.size()) << c.taken << "/" << c.landed;
  }
}

TEST(RunGameController, TheFirstEverFlightWaitsAtTheTapWindowUntilTheInstructionIsTapped) {
  RunDriver d;  // a new player: no flight ever
  UI::RunTutorialPanel& tutorial = *d.Run().runTutorialPanel;
  d.TapStart();
  EXPECT_FALSE(tutorial.tapInstruction->gameObject().activeSelf()) << "no hint before the first";
  ASSERT_TRUE(d.StepUntil([&] { return d.Runner().CanTakeOff(); }, 10.0f));
  EXPECT_EQ(d.scene().time().timeScale(), 0.0f);
  EXPECT_TRUE(tutorial.tapText->gameObject().activeSelf());
  const float z = d.Run().playerController->playerModel->transform().position().z;
  const engine::Vec3 scale = tutorial.tapText->transform().localScale();
  // With the time scale at 0 the runner must stand at exactly the same z after ten frames, while
  // the text goes on changing size, so its pulse can't depend on scaled time.
  d.Frames(10);
  EXPECT_EQ(d.Run().playerController->playerModel->transform().position().z, z) << "paused";
  EXPECT_NE(tutorial.tapText->transform().localScale(), scale) << "the instruction still pulses";
  d.Tap(d.ScreenMiddle());
  EXPECT_EQ(d.scene().time().timeScale(), 1.0f);
  EXPECT_FALSE(tutorial.tapText->gameObject().activeSelf());
  ASSERT_TRUE(d.StepUntil(
      [&] { return d.Runner().PlayerState() == RunGame::RunGamePlayerState::Flying; }, 2.0f));
  // The hop stands still during the pause, so the ten frames of waiting cost nothing and the tap
  // is still judged as if made when the window opened.
  EXPECT_EQ(d.Runner().TapTiming(), RunGame::TapTimingJudge::Perfect);
}

TEST(RunGameController, LaterFlightsShowTheTapHintFromTheStartAndNeverPause) {
  RunDriver d(Flown);
  d.TapStart();
  EXPECT_TRUE(d.Run().runTutorialPanel->tapInstruction->gameObject().activeSelf());
  ASSERT_TRUE(d.StepUntil([&] { return d.Runner().CanTakeOff(); }, 10.0f));
  // One more frame gives a pause set off by the open window time to show before the time scale is
  // read.
  d.Frames(1);
  EXPECT_EQ(d.scene().time().timeScale(), 1.0f);
  EXPECT_FALSE(d.Run().runTutorialPanel->tapText->gameObject().activeSelf());
}

}  // namespace
