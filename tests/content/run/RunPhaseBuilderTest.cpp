// The run phase as the builder makes it, in the game scene, through the pointer: the goal line
// passed or missed, money rounded half to even, the last stage repeating, the take-off and landing
// counters that never count an unfinished attempt twice, the first-ever flight paused at the tap
// window and taken off on the press, the tap hint as the hop nears, "Too early!", the HOLD prompt,
// the failed card's advice, and the high-score wall and NEW RECORD banner against the stage's old
// record.
#include "rungame/RunGameController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/LumbraPublishing.h"
#include "rungame/FuelCounter.h"
#include "rungame/GoalArea.h"
#include "rungame/HighScoreWall.h"
#include "rungame/RunGamePlayerModel.h"
#include "tests/content/support/RunDriver.h"
#include "ui/NewRecordPanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunTutorialPanel.h"

namespace {

using RunGame::RunGameController;
using testing_support::RunDriver;

// A record that has flown before, so no flight pauses.
void Flown(Store::PermanentStore& store) {
  // Non-zero counts keep the first-flight pause away, and equal ones leave no attempt open, so the
  // next take-off raises the total to 5.
  store.stats.jumpCountTotal = 4;
  store.stats.jumpCompleteCountTotal = 4;
}

// Records each stage-complete progression event of the active scene into progress: the stage,
// and ":score" when withScore.
void CompletedStages(std::vector<std::string>& progress, bool withScore) {
  using Publishing = Lumbra::LumbraPublishing;
  // The subscription belongs to the active scene, so call this after the RunDriver has been made.
  // The handler keeps a reference to progress, so the list must outlive the driver's scene; the
  // tests declare it before the driver, and C++ destroys it after.
  Publishing::OnGAProgressEventTracked().Subscribe(
      [&progress, withScore](Publishing::ProgressionStatus status, const std::string& stage,
                             std::optional<int> score) {
        if (status != Publishing::ProgressionStatus::Complete) return;
        // A missing score is written as -1, which no flight in these tests earns, so an event sent
        // without one fails the comparison instead of throwing.
        progress.push_back(withScore ? stage + ":" + std::to_string(score.value_or(-1)) : stage);
      });
}

TEST(RunGameControllerMoney, RoundsTheProductHalfToEven) {
  struct Case {
    double score, rate;
    int expected;
  };
  // 1.25 × 2 and 7 × 0.5 give exact ties, 2.5 and 3.5, which go to the even neighbours 2 and 4, so
  // ties go down as well as up; 99.49 is no tie and rounds as usual. -1e12 is below the int range
  // and stops at its lowest value, written as -2147483647 - 1 because 2147483648 on its own
  // doesn't fit an int.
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
  CompletedStages(progress, true);
  ASSERT_TRUE(d.Run().gameStartPanel->gameObject().activeSelf());
  EXPECT_EQ(d.Run().GoalArea()->transform().position().z, 18.0f + 80.0f) << "stage 1's goal";
  d.TapStart();
  ASSERT_TRUE(d.FlyPerfect());
  ASSERT_TRUE(d.WaitForResult());

  // Index 0 is the stage just flown; stageIndex already reads 1 here, so indexing with it would
  // give the next stage's score.
  const double score = d.store().highScoreByStage[0];
  // Grade 1 flies 100 m with a Perfect tap, measured to the front of the character.
  EXPECT_GT(score, 99.0);
  EXPECT_LT(score, 106.0);
  EXPECT_EQ(d.store().stageIndex, 1);
  EXPECT_FALSE(d.store().stageIsInitialized);
  EXPECT_EQ(d.store().stats.getOil01CountInStage, 0);
  EXPECT_EQ(d.store().stats.jumpCompleteCountTotal, 5);
  const int earned = RunGameController::RoundHalfToEven(score);
  EXPECT_EQ(d.store().money, 50 + earned);
  // One event in all, with the stage counted from 1: a flight of 102.4 m from stage index 0 gives
  // "1:102".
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
    store.money = 9223372036854775707;  // 100 below the int64 limit
    // With take-offs equal to landings the flight counts as a new attempt, so all four counters
    // would go up by one. Had the landings been lower, the take-off counts would stay put for
    // another reason and prove nothing about the limit.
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
  CompletedStages(progress, false);
  d.TapStart();
  ASSERT_TRUE(d.FlyPerfect());
  ASSERT_TRUE(d.WaitForResult());
  EXPECT_EQ(d.store().stageIndex, 2);
  EXPECT_TRUE(d.store().stageIsInitialized);
  EXPECT_EQ(d.store().stats.jumpCompleteCountInStage, 3);
  EXPECT_GT(d.store().highScoreByStage[2], 95.0);
  // The record starts with no money, so the balance is the pay alone: missing the goal costs the
  // next stage, not the pay for the distance flown.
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
  // There is no stage past index 19, so passing the goal keeps the index and still clears the
  // set-up flag, the same sign of a fresh stage as after an advance.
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
  // The first case has every attempt finished at 4 and 4, so the flight is take-off 5 and sends an
  // event. In the second, take-off 5 was saved but never landed; the flight takes its place, so no
  // take-off is added or sent, and the landing brings both counts to 5.
  for (const Case& c : std::vector<Case>{{4, 4, 5, {"JumpTotalCount:5"}}, {5, 4, 5, {}}}) {
    RunDriver d([&](Store::PermanentStore& store) {
      store.stats.jumpCountTotal = c.taken;
      store.stats.jumpCompleteCountTotal = c.landed;
      // In the stage the same cases read 1 and 1, then 2 and 1, so the gap that marks an open
      // attempt is the same as in the totals.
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
  // Ten frames pass with the time scale at 0. The exact comparison of z holds because nothing may
  // move the runner at all, and the changed text scale shows that frames really ran.
  d.Frames(10);
  EXPECT_EQ(d.Run().playerController->playerModel->transform().position().z, z) << "paused";
  EXPECT_NE(tutorial.tapText->transform().localScale(), scale) << "the instruction still pulses";
  d.Tap(d.ScreenMiddle());
  EXPECT_EQ(d.scene().time().timeScale(), 1.0f);
  EXPECT_FALSE(tutorial.tapText->gameObject().activeSelf());
  ASSERT_TRUE(d.StepUntil(
      [&] { return d.Runner().PlayerState() == RunGame::RunGamePlayerState::Flying; }, 2.0f));
  EXPECT_EQ(d.Runner().TapTiming(), RunGame::TapTimingJudge::Perfect);
}

TEST(RunGameController, LaterFlightsShowTheTapHintAsTheHopNearsAndNeverPause) {
  RunDriver d(Flown);
  d.TapStart();
  engine::GameObject& hint = d.Run().runTutorialPanel->tapInstruction->gameObject();
  RunGame::RunGamePlayerController& runner = d.Runner();
  EXPECT_FALSE(hint.activeSelf()) << "not for the whole run-up";
  // The hop's end is 0.8 s into the hop; the hint comes 1.5 s before it.
  ASSERT_TRUE(d.StepUntil([&] { return runner.HopSeconds() >= -0.75f; }, 10.0f));
  // HopSeconds counts from the start of the hop and is negative before it, so -0.75 is 0.75 + 0.8
  // = 1.55 s before the hop's end. The hint is due at -0.7, and testing 0.05 s to either side
  // leaves room for a step that overshoots.
  EXPECT_FALSE(hint.activeSelf()) << "1.55 s or more before the hop lands";
  ASSERT_TRUE(d.StepUntil([&] { return runner.HopSeconds() >= -0.65f; }, 1.0f));
  EXPECT_TRUE(hint.activeSelf()) << "1.45 s before the hop lands";
  ASSERT_TRUE(d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f));
  d.Frames(1);
  EXPECT_EQ(d.scene().time().timeScale(), 1.0f);
  EXPECT_FALSE(d.Run().runTutorialPanel->tapText->gameObject().activeSelf());
}

// The first-ever flight through the pointer: the instruction says to tap and hold and acts on
// the press, so the finger that pressed holds the jet from the take-off on.
TEST(RunGameController, TheFirstEverFlightPressedAndHeldFiresTheJetAtOnceAndPassesTheGoal) {
  RunDriver d;  // a new player: no flight ever
  UI::RunTutorialPanel& tutorial = *d.Run().runTutorialPanel;
  d.TapStart();
  ASSERT_TRUE(d.StepUntil([&] { return d.Runner().CanTakeOff(); }, 10.0f));
  ASSERT_EQ(d.scene().time().timeScale(), 0.0f);
  EXPECT_EQ(tutorial.tapText->text(), "TAP & HOLD!\n<size=42%>keep holding to fire the jet</size>");
  engine::Input& input = engine::Input::Of(d.scene());
  // The pointer goes down and stays down until after the landing, where Tap would let go at once.
  // One touch has to dismiss the instruction, take off and burn the fuel.
  input.PointerDown(d.ScreenMiddle());
  d.Frames(1);
  EXPECT_EQ(d.scene().time().timeScale(), 1.0f) << "the press alone resumes the game";
  EXPECT_FALSE(tutorial.overlay->gameObject().activeSelf());
  RunGame::RunGamePlayerController& runner = d.Runner();
  ASSERT_TRUE(d.StepUntil(
      [&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Flying; }, 2.0f));
  RunGame::FuelCounter& fuel = *d.Run().fuelCounter;
  // The tank's capacity is the measure, not a reading taken at the take-off, so fuel burnt in the
  // very step that began the flight counts too.
  const float full = fuel.Capacity();
  d.Frames(1);
  EXPECT_LT(fuel.Remainder(), full) << "the jet fires from the first frame of the flight";
  EXPECT_FALSE(tutorial.holdPrompt->gameObject().activeSelf()) << "the finger is down";
  ASSERT_TRUE(d.StepUntil(
      [&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Landed; }, 20.0f));
  input.PointerUp(d.ScreenMiddle());
  ASSERT_TRUE(d.WaitForResult());
  EXPECT_GT(d.store().highScoreByStage[0], 98.0) << "stage 1's goal line stands at 80 m";
  EXPECT_TRUE(d.Run().gameClearPanel->clearStageContainer->gameObject().activeSelf());
  EXPECT_EQ(d.store().stageIndex, 1);
}

TEST(RunGameController, TheFirstEverFlightPressedAndReleasedPromptsHoldAndAdvisesHoldingTheJet) {
  RunDriver d;
  UI::RunTutorialPanel& tutorial = *d.Run().runTutorialPanel;
  d.TapStart();
  ASSERT_TRUE(d.StepUntil([&] { return d.Runner().CanTakeOff(); }, 10.0f));
  // Tap presses and lets go, which is enough to take off, but the jet burns while the finger is
  // down, so this flight is carried by the take-off alone.
  d.Tap(d.ScreenMiddle());
  RunGame::RunGamePlayerController& runner = d.Runner();
  ASSERT_TRUE(d.StepUntil(
      [&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Flying; }, 2.0f));
  // The prompt is given one frame to follow a change in the flight, here and again after the
  // landing, before it is checked.
  d.Frames(1);
  EXPECT_TRUE(tutorial.holdPrompt->gameObject().activeSelf()) << "fuel left, the finger up";
  EXPECT_EQ(tutorial.holdPrompt->text(), "HOLD!");
  ASSERT_TRUE(d.StepUntil(
      [&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Landed; }, 20.0f));
  d.Frames(1);
  EXPECT_FALSE(tutorial.holdPrompt->gameObject().activeSelf()) << "gone at the landing";
  ASSERT_TRUE(d.WaitForResult());
  EXPECT_LT(d.store().highScoreByStage[0], 80.0) << "no jet: short of the goal line";
  EXPECT_TRUE(d.Run().gameClearPanel->failedContainer->gameObject().activeSelf());
  // Nearly all the fuel is unburnt, and that outweighs the judgement: even a Perfect take-off gets
  // the advice to hold, not the one about a better jetpack.
  EXPECT_EQ(d.Run().gameClearPanel->failedCaption->text(),
            "Hold your finger down\nto fire the jet!");
}

TEST(RunGameController, TheHoldPromptShowsWhileTheFingerIsUpAndFuelIsLeft) {
  RunDriver d(Flown);
  d.TapStart();
  RunGame::RunGamePlayerController& runner = d.Runner();
  ASSERT_TRUE(d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f));
  d.Tap(d.ScreenMiddle());
  ASSERT_TRUE(d.StepUntil(
      [&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Flying; }, 2.0f));
  engine::GameObject& hold = d.Run().runTutorialPanel->holdPrompt->gameObject();
  d.Frames(1);
  EXPECT_TRUE(hold.activeSelf());
  engine::Input& input = engine::Input::Of(d.scene());
  input.PointerDown(d.ScreenMiddle());
  d.Frames(1);
  EXPECT_FALSE(hold.activeSelf()) << "the finger went down";
  input.PointerUp(d.ScreenMiddle());
  d.Frames(1);
  EXPECT_TRUE(hold.activeSelf()) << "up again with fuel left";
  input.PointerDown(d.ScreenMiddle());
  // The jet is held until the tank is empty, so the release that follows leaves the finger up with
  // no fuel. It takes both a lifted finger and fuel for the prompt to show, and this is the half
  // that the presses above don't cover.
  ASSERT_TRUE(d.StepUntil([&] { return d.Run().fuelCounter->Remainder() <= 0.0f; }, 5.0f));
  input.PointerUp(d.ScreenMiddle());
  d.Frames(1);
  EXPECT_FALSE(hold.activeSelf()) << "the tank is empty";
}

TEST(RunGameController, APressBeforeTheWindowSaysTooEarlyAndDoesNothing) {
  RunDriver d(Flown);
  d.TapStart();
  RunGame::RunGamePlayerController& runner = d.Runner();
  UI::RunTutorialPanel& tutorial = *d.Run().runTutorialPanel;
  EXPECT_FALSE(tutorial.tooEarly->gameObject().activeSelf());
  // 0.3 s before the Perfect window opens (0.7 s into the 0.8 s hop, whose window is 0.2 s).
  ASSERT_TRUE(d.StepUntil([&] { return runner.HopSeconds() >= 0.4f; }, 10.0f));
  d.Tap(d.ScreenMiddle());
  EXPECT_TRUE(tutorial.tooEarly->gameObject().activeSelf());
  EXPECT_EQ(tutorial.tooEarly->text(), "Too early!");
  EXPECT_FALSE(runner.Tapped()) << "the press still does nothing";
  d.StepUntil([&] { return runner.CanTakeOff(); }, 1.0f);
  d.Frames(1);
  // The text came up about 0.4 s into the hop and lasts to about 1.1 s. The window opens at about
  // 0.7 s, so the valid press below comes while the text is still showing and must not be blocked
  // by it.
  EXPECT_TRUE(tutorial.tooEarly->gameObject().activeSelf()) << "up for 0.7 s";
  d.Tap(d.ScreenMiddle());
  EXPECT_TRUE(runner.Tapped()) << "a press in the window still takes off";
  EXPECT_EQ(runner.TapTiming(), RunGame::TapTimingJudge::Perfect);
  d.StepUntil([&] { return !tutorial.tooEarly->gameObject().activeSelf(); }, 1.0f);
  EXPECT_FALSE(tutorial.tooEarly->gameObject().activeSelf());
}

TEST(RunGameControllerAdvice, FollowsTheUnburntFuelThenTheJudgement) {
  using UI::FlightAdvice;
  struct Case {
    float fuelLeft;
    RunGame::TapTimingJudge judge;
    FlightAdvice expected;
  };
  using J = RunGame::TapTimingJudge;
  // Fuel is looked at first: above 0.1 the advice is to hold, whatever the judgement. At 0.1 or
  // less the judgement decides, Perfect leading to the jetpack and Good or Great to the tap. The
  // two 0.1 rows fix the limit itself as not counting as unburnt, with 0.11 just over it.
  for (const Case& c : std::vector<Case>{{1.0f, J::Perfect, FlightAdvice::HoldTheJet},
                                         {0.11f, J::Good, FlightAdvice::HoldTheJet},
                                         {0.1f, J::Great, FlightAdvice::TapOnTheLanding},
                                         {0.0f, J::Good, FlightAdvice::TapOnTheLanding},
                                         {0.1f, J::Perfect, FlightAdvice::GrowTheJetpack},
                                         {0.0f, J::Perfect, FlightAdvice::GrowTheJetpack}})
    EXPECT_EQ(RunGameController::AdviceFor(c.fuelLeft, c.judge), c.expected)
        << c.fuelLeft << " left, judgement " << int(c.judge);
}

// The failed card's words after a held flight short of stage 3's 140 m goal: a Great take-off
// asks for Perfect, a Perfect one for a better jetpack.
TEST(RunGameControllerAdvice, TheFailedCardSaysWhatToDoBetter) {
  struct Case {
    bool great;           // braked into the Great window before the press
    const char* caption;  // expected
  };
  for (const Case& c :
       {Case{true, "Tap just as the hop lands\nfor a Perfect take-off!"},
        Case{false, "The goal line is further on.\nGrow your jetpack and fly again!"}}) {
    RunDriver d([](Store::PermanentStore& store) {
      Flown(store);
      store.stageIndex = 2;
    });
    d.TapStart();
    RunGame::RunGamePlayerController& runner = d.Runner();
    const auto judge = c.great ? RunGame::TapTimingJudge::Great : RunGame::TapTimingJudge::Perfect;
    // TapTiming already tells, before the press, how a press now would be judged. The window opens
    // on Perfect, so waiting for Great lets that part go by and the press comes late.
    ASSERT_TRUE(
        d.StepUntil([&] { return runner.CanTakeOff() && runner.TapTiming() == judge; }, 10.0f));
    engine::Input& input = engine::Input::Of(d.scene());
    // Held until the landing so that the fuel is burnt; with more than 0.1 left both cases would
    // get the advice to hold instead.
    input.PointerDown(d.ScreenMiddle());
    ASSERT_TRUE(d.StepUntil(
        [&] { return runner.PlayerState() == RunGame::RunGamePlayerState::Landed; }, 20.0f));
    input.PointerUp(d.ScreenMiddle());
    ASSERT_TRUE(d.WaitForResult());
    ASSERT_TRUE(d.Run().gameClearPanel->failedContainer->gameObject().activeSelf());
    EXPECT_EQ(d.Run().gameClearPanel->failedCaption->text(), c.caption);
  }
}

TEST(RunGameController, TheHighScoreWallAndTheNewRecordBannerFollowTheOldRecord) {
  // A Perfect flight of stage 1 lands a little past 100 m.
  const struct {
    double oldRecord;
    bool wall;            // the wall shows, at take-off + the old record
    bool wallHides;       // and hides again once the record is passed
    int banners;          // times the banner shows
    bool recordIsFlight;  // the saved best becomes this flight, else the old record stays
  } cases[] = {{0.0, false, false, 0, true},
               {50.0, true, true, 1, true},
               {150.0, true, false, 0, false},
               {400.0, false, false, 0, false}};
  // With no old record there is no wall and no banner, though the flight is still saved as the
  // best. 50 is passed on the way: the wall hides and the banner shows. 150 is near enough for the
  // wall to show but stays out of reach, so the wall remains. 400 is so far off that a flight of
  // about 100 m ends before the wall appears.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oldRecord);
    RunDriver d([&](Store::PermanentStore& store) {
      Flown(store);
      store.highScoreByStage[0] = c.oldRecord;
    });
    RunGameController& run = d.Run();
    RunGame::HighScoreWall& wall = *run.highScoreWall;
    engine::GameObject& banner = run.newRecordPanel->gameObject();
    ASSERT_FALSE(wall.IsActive());
    ASSERT_FALSE(banner.activeSelf());
    d.TapStart();
    RunGame::RunGamePlayerController& runner = d.Runner();
    ASSERT_TRUE(d.StepUntil([&] { return runner.CanTakeOff(); }, 10.0f));
    engine::Input& input = engine::Input::Of(d.scene());
    input.PointerDown(d.ScreenMiddle());
    bool wallShown = false, bannerWasShown = false;
    int banners = 0;
    float wallZ = 0.0f;
    double shownAt = 0.0, hiddenAt = 0.0;  // the flight's distance at either change
    // The predicate doubles as a recorder, since the wall and the banner change in mid-flight and
    // the end state alone wouldn't show when. It runs as the driver steps, until the landing or
    // the 20 s limit.
    const bool landed = d.StepUntil(
        [&] {
          const double flown = runner.GetMaxFliedDistance();
          if (wall.IsActive() && !wallShown) {
            wallShown = true;
            wallZ = wall.transform().position().z;
            shownAt = flown;
          }
          // 0.0 stands for not hidden yet, so the first hiding is the one kept. The wall has to
          // have been seen before, or its absence at the start would count as a hiding.
          if (wallShown && !wall.IsActive() && hiddenAt == 0.0) hiddenAt = flown;
          // Counts the change from hidden to shown, not the checks it stays up for, so a banner
          // seen at 100 checks in a row is still 1.
          if (banner.activeSelf() && !bannerWasShown) ++banners;
          bannerWasShown = banner.activeSelf();
          return runner.PlayerState() == RunGame::RunGamePlayerState::Landed;
        },
        20.0f);
    input.PointerUp(d.ScreenMiddle());
    ASSERT_TRUE(landed);
    ASSERT_TRUE(d.WaitForResult());
    const double flight = runner.GetMaxFliedDistance();
    ASSERT_GT(flight, 99.0);
    ASSERT_LT(flight, 106.0);
    EXPECT_EQ(wallShown, c.wall);
    if (c.wall) {
      // The wall's place is measured from where this runner took off, not from a fixed line: a
      // take-off at z = 20 with a record of 50 would put it at 70.
      EXPECT_FLOAT_EQ(wallZ, runner.GetTakeOffPosition().z + float(c.oldRecord))
          << "at the old record's distance";
      EXPECT_LE(shownAt, c.oldRecord) << "before the record is reached";
    }
    EXPECT_EQ(hiddenAt > 0.0, c.wallHides);
    if (c.wallHides) {
      EXPECT_GT(hiddenAt, c.oldRecord) << "hidden once the record is passed";
    }
    EXPECT_EQ(banners, c.banners);
    EXPECT_EQ(banner.activeSelf(), c.banners > 0) << "the banner stays until the reload";
    // A flight that falls short must not lower the best: after 150 a flight of about 102 leaves
    // 150, both in memory and in the save.
    const double best = c.recordIsFlight ? flight : c.oldRecord;
    EXPECT_DOUBLE_EQ(d.store().highScoreByStage[0], best);
    const auto saved = nlohmann::json::parse(
        d.idle.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
    EXPECT_DOUBLE_EQ(saved["highScoreByStage"][0].get<double>(), best) << "through the save";
  }
}

}  // namespace
