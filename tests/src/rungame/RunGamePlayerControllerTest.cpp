// The run-phase character: its states along the run, the tap window and its judgements, the press
// told as too early, braking, the jet and its fuel, the landing, the distance flown and the jet's
// sound.
//
// Timeline of every test (RunField): running at 10 m/s from Z 0.1, the fixed step of the n-th frame
// after Start sees the body at Z = 0.1 + 0.2 (n - 1). The hop leaves at Z 10 (frame 50.5), lasts
// 0.8 s (8 m) and the Perfect window is its end ± 0.1 s, so at c = (Z - 10) / 10 seconds into the
// hop: the hop starts at Z ≥ 8.54 (frame 44), the landing pose at Z ≥ 16 (frame 81), the window
// opens at c ≥ 0.7 (frame 86, c 0.71), the hop ends at Z ≥ 18 (frame 91), Perfect lasts to
// c ≤ 0.9 (frame 95), Great to c ≤ 1.1.
#include "rungame/RunGamePlayerController.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Errors.h"
#include "rungame/RunGamePlayerModel.h"
#include "sound/Sound.h"
#include "tests/src/support/RunField.h"

namespace {

using RunGame::RunGamePlayerState;
using RunGame::TapTimingJudge;
using testing_support::RunField;
using State = RunGamePlayerState;

TEST(RunGamePlayerControllerTest, GoesFromIdlingThroughTheHopToFlyingAndLanded) {
  RunField f;
  EXPECT_EQ(f.state(), State::Idling);
  EXPECT_FALSE(f.model->gameObject().activeSelf()) << "hidden until the run controller shows it";
  f.Frames(10);
  EXPECT_EQ(f.state(), State::Idling);
  EXPECT_EQ(f.body->velocity(), engine::Vec3(0.0f));

  f.Start();
  EXPECT_TRUE(f.model->gameObject().activeSelf());
  EXPECT_EQ(f.state(), State::Running);
  EXPECT_FALSE(f.body->useGravity());
  EXPECT_EQ(f.body->velocity(), engine::Vec3(0.0f, 0.0f, 10.0f));
  f.ToFrame(43);
  EXPECT_EQ(f.state(), State::Running);
  EXPECT_TRUE(f.marker->gameObject().activeSelf());
  EXPECT_NEAR(f.marker->last.z, 8.5f, 1e-3f) << "under the model, placed each step";
  f.ToFrame(44);
  EXPECT_EQ(f.state(), State::Jumping);
  f.ToFrame(80);
  EXPECT_EQ(f.state(), State::Jumping);
  f.ToFrame(81);
  EXPECT_EQ(f.state(), State::Landing1);

  f.ToFrame(87);
  f.Press();  // held from here on: the jet fires
  f.ToFrame(91);
  EXPECT_EQ(f.state(), State::Flying);
  EXPECT_TRUE(f.body->useGravity());
  f.Frames(1);
  EXPECT_FALSE(f.marker->gameObject().activeSelf()) << "no marker in flight";
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Landed; }, 500));
  f.Frames(50);
  EXPECT_EQ(f.state(), State::Landed);
  EXPECT_EQ(f.events, (std::vector<std::string>{"allowed tap", "flied", "landed"}));
}

TEST(RunGamePlayerControllerTest, ATapBeforeThePerfectWindowIsIgnoredAndALaterOneCounts) {
  RunField f;
  f.Start();
  f.ToFrame(84);
  f.Tap();
  f.ToFrame(85);  // c 0.69: the window is still closed
  EXPECT_FALSE(f.runner->Tapped());
  f.ToFrame(92);
  EXPECT_EQ(f.state(), State::Landing1) << "past the hop's end, but nobody tapped";
  f.Tap();
  f.ToFrame(93);
  EXPECT_EQ(f.state(), State::Flying);
  EXPECT_EQ(f.flights, std::vector<TapTimingJudge>{TapTimingJudge::Perfect});
}

TEST(RunGamePlayerControllerTest, APressBeforeTheWindowIsToldAsTooEarlyAndOnlyThen) {
  RunField f;
  int tooEarly = 0;
  f.runner->OnTooEarlyTapEvent.Subscribe([&] { ++tooEarly; });
  f.Tap();  // standing, before the run
  f.Frames(1);
  EXPECT_EQ(tooEarly, 0) << "idling: nothing to be early for";
  f.Start();
  f.ToFrame(20);
  f.Tap();  // running, Z 3.9
  f.ToFrame(21);
  EXPECT_EQ(tooEarly, 1);
  f.ToFrame(84);
  f.Tap();  // in the hop, c 0.67
  f.ToFrame(85);
  EXPECT_EQ(tooEarly, 2);
  EXPECT_FALSE(f.runner->Tapped());
  f.ToFrame(88);
  f.Press();  // in the window
  f.ToFrame(89);
  EXPECT_EQ(tooEarly, 2);
  EXPECT_TRUE(f.runner->Tapped());
  f.Release();
  f.ToFrame(95);
  f.Tap();  // flying
  f.ToFrame(96);
  EXPECT_EQ(f.state(), State::Flying);
  EXPECT_EQ(tooEarly, 2);
}

TEST(RunGamePlayerControllerTest, ATapBeforeTheHopsEndIsKeptAndTakesOffAtTheEndOfTheHop) {
  RunField f;
  f.Start();
  f.ToFrame(85);
  f.Tap();
  f.ToFrame(86);  // the window's first frame
  EXPECT_TRUE(f.runner->Tapped());
  f.ToFrame(90);  // Z 17.9
  EXPECT_EQ(f.state(), State::Landing1);
  EXPECT_TRUE(f.flights.empty());
  f.ToFrame(91);  // Z 18.1
  EXPECT_EQ(f.state(), State::Flying);
  EXPECT_EQ(f.flights, std::vector<TapTimingJudge>{TapTimingJudge::Perfect});
  EXPECT_NEAR(f.runner->GetTakeOffPosition().z, 18.1f, 1e-3f);
  EXPECT_EQ(f.runner->GetTakeOffPosition().y, 0.0f);
}

TEST(RunGamePlayerControllerTest, OnAllowedTapEventIsRaisedOnceWhenTheWindowOpens) {
  RunField f;
  f.Start();
  f.ToFrame(85);
  EXPECT_TRUE(f.events.empty());
  EXPECT_FALSE(f.runner->CanTakeOff());
  f.ToFrame(86);
  EXPECT_EQ(f.events, std::vector<std::string>{"allowed tap"});
  EXPECT_TRUE(f.runner->CanTakeOff());
  f.ToFrame(200);  // through Great into Good, stopped, never tapped
  EXPECT_EQ(f.events, std::vector<std::string>{"allowed tap"});
  EXPECT_EQ(f.runner->TapTiming(), TapTimingJudge::Good);
}

TEST(RunGamePlayerControllerTest, PastThePerfectWindowTheRunnerBrakesToAStandstill) {
  RunField f;
  f.Start();
  f.ToFrame(95);  // c 0.89, Perfect: full speed
  EXPECT_FLOAT_EQ(f.body->velocity().z, 10.0f);
  f.ToFrame(96);  // c 0.91, Great: 2 × 10 m/s² × 0.02 s off per step
  EXPECT_NEAR(f.body->velocity().z, 9.6f, 1e-4f);
  f.ToFrame(100);
  EXPECT_NEAR(f.body->velocity().z, 8.0f, 1e-4f);
  f.ToFrame(121);  // 25 steps, 0.5 s
  EXPECT_EQ(f.body->velocity().z, 0.0f);
  const float stoppedAt = f.body->position().z;
  EXPECT_NEAR(stoppedAt, 21.5f, 1e-3f);  // 2.4 m of braking from 19.1
  f.ToFrame(200);
  EXPECT_EQ(f.body->position().z, stoppedAt);
  EXPECT_EQ(f.state(), State::Landing1);
  f.Tap();
  f.Frames(1);
  EXPECT_EQ(f.state(), State::Flying);
  EXPECT_EQ(f.flights, std::vector<TapTimingJudge>{TapTimingJudge::Good});
  EXPECT_EQ(f.runningSpeedAtTakeOff, 0.0f);
}

TEST(RunGamePlayerControllerTest, AGreatTapTakesOffAtTheSpeedBrakingLeft) {
  RunField f;
  f.Start();
  f.ToFrame(99);
  f.Tap();
  f.ToFrame(100);  // braked in frames 96 to 100
  EXPECT_EQ(f.flights, std::vector<TapTimingJudge>{TapTimingJudge::Great});
  EXPECT_NEAR(f.runningSpeedAtTakeOff, 8.0f, 1e-4f);
  // The take-off adds what the lower speed lacks: the body leaves as fast as from a full run.
  const float leftAt = f.body->velocity().z;
  f.body->SetVelocity({0.0f, 0.0f, 10.0f});
  EXPECT_NEAR(leftAt, 10.0f + f.runner->CalculateJetVelocity(TapTimingJudge::Great).velocityZ,
              1e-3f);
}

TEST(RunGamePlayerControllerTest, ATapWhileTheGameIsPausedAtTheWindowsOpeningCounts) {
  RunField f;
  // As the first-ever run does: the game stops when the window opens.
  f.runner->OnAllowedTapEvent.Subscribe([&] { f.scene.time().SetTimeScale(0.0f); });
  f.Start();
  f.ToFrame(86);
  ASSERT_EQ(f.scene.time().timeScale(), 0.0f);
  const float z = f.body->position().z;
  f.Frames(10);
  EXPECT_EQ(f.body->position().z, z) << "nothing moves while paused";
  f.Tap();
  f.Frames(1);
  EXPECT_TRUE(f.runner->Tapped());
  EXPECT_EQ(f.state(), State::Landing1);
  f.scene.time().SetTimeScale(1.0f);
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Flying; }, 10));
  EXPECT_EQ(f.flights, std::vector<TapTimingJudge>{TapTimingJudge::Perfect});
}

// ---- the judgement by the moment of the tap ----

struct TapCase {
  float seconds;         // after Start, at the end of the frame that sees the tap
  bool counts;           // the tap is taken
  TapTimingJudge judge;  // the take-off's judgement when it is
};

class RunGamePlayerControllerJudgeTest : public testing::TestWithParam<TapCase> {};

TEST_P(RunGamePlayerControllerJudgeTest, TheTapsMomentGivesTheJudgement) {
  const TapCase c = GetParam();
  RunField f;
  f.Start();
  const int frame = static_cast<int>(std::lround(c.seconds / RunField::kDt));
  f.ToFrame(frame - 1);
  f.Tap();
  f.ToFrame(frame);
  EXPECT_EQ(f.runner->Tapped(), c.counts);
  if (!c.counts) return;
  ASSERT_TRUE(f.FramesUntil([&] { return !f.flights.empty(); }, 10));
  EXPECT_EQ(f.flights.front(), c.judge);
}

// Braking from frame 96 on, Great ends after frame 109 (Z 20.97, c 1.097; frame 110 is c 1.106).
INSTANTIATE_TEST_SUITE_P(Moments, RunGamePlayerControllerJudgeTest,
                         testing::Values(TapCase{1.70f, false, TapTimingJudge::Perfect},
                                         TapCase{1.72f, true, TapTimingJudge::Perfect},
                                         TapCase{1.90f, true, TapTimingJudge::Perfect},
                                         TapCase{1.92f, true, TapTimingJudge::Great},
                                         TapCase{2.18f, true, TapTimingJudge::Great},
                                         TapCase{2.20f, true, TapTimingJudge::Good},
                                         TapCase{4.00f, true, TapTimingJudge::Good}));

// ---- the flight ----

TEST(RunGamePlayerControllerTest, LandsOnTheFirstStepBelowTheGroundAndStaysThere) {
  RunField f;
  f.Start();
  f.ToFrame(87);
  f.Press();
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Flying; }, 10));
  int frames = 0;
  while (f.state() == State::Flying && frames++ < 500) {
    const float yBefore = f.body->position().y;  // what the coming fixed step reads
    f.Frames(1);
    if (f.state() == State::Landed)
      EXPECT_LT(yBefore, 0.0f);
    else
      EXPECT_GE(yBefore, 0.0f) << "frame " << frames;
  }
  ASSERT_EQ(f.state(), State::Landed);
  const engine::Vec3 landedAt = f.body->position();
  EXPECT_EQ(landedAt.y, 0.0f);
  EXPECT_TRUE(f.body->isKinematic());
  EXPECT_FALSE(f.body->useGravity());
  EXPECT_EQ(f.body->velocity(), engine::Vec3(0.0f));
  EXPECT_EQ(f.model->transform().position().y, 0.0f);
  f.Frames(30);
  EXPECT_EQ(f.body->position(), landedAt);
  EXPECT_EQ(f.events.back(), "landed");
}

TEST(RunGamePlayerControllerTest, APerfectFlightAtGradeZeroLandsNearTheAimedHundredMetres) {
  RunField f;
  f.Start();
  EXPECT_EQ(f.runner->GetMaxFliedDistance(), 0.0);
  f.ToFrame(87);
  f.Press();
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Flying; }, 10));
  const double tookOff = f.scene.time().time();
  const float aimed = f.runner->GetFlyingDistance(TapTimingJudge::Perfect);
  EXPECT_GE(aimed, 99.5f);
  EXPECT_LE(aimed, 100.5f);
  EXPECT_NEAR(f.fuel->remainder, aimed * 0.005f, 1e-5f) << "half a second of jet";
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Landed; }, 500));
  EXPECT_NEAR(f.scene.time().time() - tookOff, 2.57, 0.1) << "the computed 2.57 s flight";
  f.Frames(20);  // the lean back to upright ends
  const double flown = f.runner->GetMaxFliedDistance();
  // Fuel burns a whole step at a time, so the jet may outlast its plan by up to 0.02 s: here
  // 0.5014 s of fuel burn in 26 steps, which carries the body 2.3 m further.
  EXPECT_NEAR(flown, aimed, 3.0);
  // Measured to the front of the 0.6 m deep body, not to its middle.
  const float bodyFlown = f.body->position().z - f.runner->GetTakeOffPosition().z;
  EXPECT_NEAR(flown, bodyFlown + 0.3, 1e-3);
  EXPECT_EQ(f.runner->GetMaxFliedPosition().x, 0.0f);
  EXPECT_EQ(f.runner->GetMaxFliedPosition().y, 0.0f);
}

TEST(RunGamePlayerControllerTest, TheJetPushesOnlyWhileHeldAndFuelIsLeft) {
  RunField f;
  f.Start();
  f.ToFrame(87);
  f.Press();
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Flying; }, 10));
  const float fuel = f.fuel->remainder;
  // cos 15° × 25 = 24.15 m/s² up against 15 down: +0.183 m/s per step while it pushes.
  float vy = f.body->velocity().y;
  f.Frames(5);
  EXPECT_NEAR(f.body->velocity().y - vy, 5 * 0.02f * (24.148146f - 15.0f), 1e-3f);
  EXPECT_NEAR(f.fuel->remainder, fuel - 5 * 0.02f, 1e-5f);

  f.Release();
  vy = f.body->velocity().y;
  f.Frames(5);
  EXPECT_NEAR(f.body->velocity().y - vy, 5 * 0.02f * -15.0f, 1e-3f) << "gravity alone";
  EXPECT_NEAR(f.fuel->remainder, fuel - 5 * 0.02f, 1e-5f) << "no fuel burnt";

  f.Press();
  f.Frames(30);  // longer than the fuel lasts
  EXPECT_EQ(f.fuel->remainder, 0.0f);
  vy = f.body->velocity().y;
  f.Frames(3);
  EXPECT_NEAR(f.body->velocity().y - vy, 3 * 0.02f * -15.0f, 1e-3f) << "held, but out of fuel";
}

TEST(RunGamePlayerControllerTest, AutoBoostFiresTheJetWithoutTheFinger) {
  RunField f;
  f.runner->autoBoost = true;
  f.Start();
  f.ToFrame(87);
  f.Tap();
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Flying; }, 10));
  const float fuel = f.fuel->remainder;
  f.Frames(5);
  EXPECT_NEAR(f.fuel->remainder, fuel - 5 * 0.02f, 1e-5f);
}

TEST(RunGamePlayerControllerTest, TheFlyingDistanceIsTheGradesScaledByTheJudgementPlusOneOffset) {
  RunField f;
  Store::PermanentStore::Instance().player.jetpackGrade = 14;  // 975 m
  const float perfect = f.runner->GetFlyingDistance(TapTimingJudge::Perfect);
  const float offset = perfect - 975.0f;
  EXPECT_LE(std::abs(offset), 975.0f * 0.005f);
  EXPECT_FLOAT_EQ(f.runner->GetFlyingDistance(TapTimingJudge::Great), 893.74994f + offset);
  EXPECT_FLOAT_EQ(f.runner->GetFlyingDistance(TapTimingJudge::Good), 812.49997f + offset);
  EXPECT_FLOAT_EQ(f.runner->GetJetDuration(TapTimingJudge::Perfect), perfect * 0.005f);
  EXPECT_THROW(f.runner->GetFlyingDistance(static_cast<TapTimingJudge>(3)),
               engine::ArgumentOutOfRangeException);
}

// ---- the jet's sound ----

TEST(RunGamePlayerControllerTest, LiftingTheFingerPlaysWindAndFadesTheJetSoundInHalfASecond) {
  RunField f(true);
  Store::PermanentStore::Instance().player.jetpackGrade = 14;  // 4.9 s of fuel
  f.Start();
  f.ToFrame(87);
  f.Press();
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Flying; }, 10));
  f.Frames(1);
  ASSERT_TRUE(f.runner->IsPlayingBoostingSound());
  ASSERT_EQ(f.runner->BoostingSoundChannels().size(), 1u);
  const engine::Ref<engine::AudioChannel> boost = f.runner->BoostingSoundChannels()[0];
  EXPECT_EQ(boost->clip(), Sound::ClipOf(SE::Boost));
  f.haptics->ClearRecord();
  f.Frames(45);  // 0.9 s: the loop goes on with BoostFadeIn
  ASSERT_EQ(f.runner->BoostingSoundChannels().size(), 2u);
  EXPECT_EQ(f.runner->BoostingSoundChannels()[1]->clip(), Sound::ClipOf(SE::BoostFadeIn));
  EXPECT_EQ(f.haptics->requests(), std::vector<std::int64_t>(15, 6)) << "6 ms every 3rd frame";

  f.Release();
  f.Frames(1);
  EXPECT_FALSE(f.runner->IsPlayingBoostingSound());
  const engine::AudioChannel* wind = Sound::SEChannel(IndexOf(SE::Wind)).Get();
  ASSERT_NE(wind, nullptr);
  EXPECT_TRUE(wind->isPlaying());
  EXPECT_NEAR(boost->volume(), 0.96f, 1e-4f);
  f.Frames(12);  // 0.26 s
  EXPECT_NEAR(boost->volume(), 0.48f, 1e-4f);
  f.Frames(12);
  EXPECT_EQ(boost->volume(), 0.0f);
  for (const auto& channel : f.runner->BoostingSoundChannels())
    EXPECT_EQ(channel->volume(), 0.0f);

  f.Press();  // the loop starts again from Boost, loud
  f.Frames(1);
  EXPECT_TRUE(f.runner->IsPlayingBoostingSound());
  EXPECT_FALSE(wind->isPlaying());
  EXPECT_TRUE(boost->isPlaying());
  EXPECT_EQ(boost->volume(), 1.0f);
}

TEST(RunGamePlayerControllerTest, WithSoundOffNoJetChannelsAreCollected) {
  RunField f(true);
  Store::ConfigStore::Instance().soundEnabled = false;
  f.Start();
  f.ToFrame(87);
  f.Press();
  ASSERT_TRUE(f.FramesUntil([&] { return f.state() == State::Flying; }, 10));
  f.Frames(5);
  EXPECT_TRUE(f.runner->IsPlayingBoostingSound());
  EXPECT_TRUE(f.runner->BoostingSoundChannels().empty());
  EXPECT_FALSE(f.haptics->requests().empty()) << "vibration follows its own setting";
}

}  // namespace
