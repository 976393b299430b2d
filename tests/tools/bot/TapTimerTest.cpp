// When the bot presses for the take-off judgement it aims at: one frame ahead of the aimed hop
// second (Perfect at the hop's end, Great in the middle of the Great window), Good once the
// window shows Good, at once when the runner has braked to a stop, never after a tap; a person's
// hand (Human) aims at Perfect with its own error and may press before the window.
#include "tools/bot/TapTimer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"

namespace {

using bot::Skill;
using bot::TapTimer;
using RunGame::RunGamePlayerState;
using RunGame::TapTimingJudge;

constexpr float kFrame = 1.0f / 30.0f;

// A hop of 0.8 s with a 0.2 s Perfect window and a 0.2 s Great window after it.
bot::RunView Runner(float hopSeconds, TapTimingJudge judge, bool open, float speedRatio = 1.0f) {
  bot::RunView run;
  run.present = true;
  run.state = RunGamePlayerState::Landing1;
  run.hopLength = 0.8f;
  run.perfectWidth = 0.2f;
  run.greatWidth = 0.2f;
  run.hopSeconds = hopSeconds;
  run.judgement = judge;
  run.windowOpen = open;
  run.speedRatio = speedRatio;
  return run;
}

TEST(TapTimer, AimsPerfectAtTheHopsEndAndGreatInTheMiddleOfItsWindow) {
  const bot::RunView run = Runner(0.0f, TapTimingJudge::Perfect, false);
  EXPECT_FLOAT_EQ(TapTimer::AimSeconds(Skill::Perfect, run), 0.8f);
  EXPECT_FLOAT_EQ(TapTimer::AimSeconds(Skill::Great, run), 1.0f);
  EXPECT_FLOAT_EQ(TapTimer::AimSeconds(Skill::Good, run), 1.1f);
}

struct Case {
  const char* what;  // the moment
  Skill skill;       // aimed at
  bot::RunView run;  // what the bot sees
  bool press;        // expected
};

class TapTimerCases : public ::testing::TestWithParam<Case> {};

TEST_P(TapTimerCases, PressesOneFrameAheadOfTheAim) {
  const Case& c = GetParam();
  EXPECT_EQ(TapTimer::PressNow(c.skill, c.run, kFrame), c.press) << c.what;
}

bot::RunView Tapped() {
  bot::RunView run = Runner(0.9f, TapTimingJudge::Perfect, true);
  run.tapped = true;
  return run;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TapTimerCases,
    ::testing::Values(
        // The next frame lands at 0.733: more than half a frame's step short of 0.8.
        Case{"Perfect, two frames early", Skill::Perfect,
             Runner(0.70f, TapTimingJudge::Perfect, false), false},
        // The next frame lands at 0.793, within half a frame's step of 0.8.
        Case{"Perfect, one frame early", Skill::Perfect,
             Runner(0.76f, TapTimingJudge::Perfect, true), true},
        Case{"Perfect, late but still in the window", Skill::Perfect,
             Runner(0.85f, TapTimingJudge::Perfect, true), true},
        Case{"Great, in the Perfect window", Skill::Great,
             Runner(0.85f, TapTimingJudge::Perfect, true), false},
        // Braked to 80 %: the next frame lands at 0.965 + 0.027 = 0.992, within half a step of 1.0.
        Case{"Great, one frame before its middle", Skill::Great,
             Runner(0.965f, TapTimingJudge::Great, true, 0.8f), true},
        Case{"Great, two frames before its middle", Skill::Great,
             Runner(0.94f, TapTimingJudge::Great, true, 0.8f), false},
        Case{"Good, while the window says Great", Skill::Good,
             Runner(1.05f, TapTimingJudge::Great, true, 0.5f), false},
        Case{"Good, once the window says Good", Skill::Good,
             Runner(1.12f, TapTimingJudge::Good, true, 0.1f), true},
        Case{"Great, the runner stopped in the Good window", Skill::Great,
             Runner(1.15f, TapTimingJudge::Good, true, 0.0f), true},
        Case{"Perfect, already tapped", Skill::Perfect, Tapped(), false}));

TEST(TapTimer, AHumanAimsAtPerfectAndMayPressBeforeTheWindowOpens) {
  EXPECT_FLOAT_EQ(TapTimer::AimSeconds(Skill::Human, Runner(0.0f, TapTimingJudge::Perfect, false)),
                  0.8f);
  // 0.25 s early: the aim moves to 0.55; the next frame lands at 0.563, the window still shut.
  EXPECT_TRUE(TapTimer::PressNow(Skill::Human, Runner(0.53f, TapTimingJudge::Perfect, false),
                                 kFrame, -0.25f));
  EXPECT_FALSE(TapTimer::PressNow(Skill::Perfect, Runner(0.53f, TapTimingJudge::Perfect, false),
                                  kFrame, -0.25f))
      << "the other skills wait for the window";
  // 0.1 s late: from 0.84 the next frame lands at 0.873, more than half a step short of 0.9.
  EXPECT_FALSE(
      TapTimer::PressNow(Skill::Human, Runner(0.84f, TapTimingJudge::Perfect, true), kFrame, 0.1f));
}

TEST(TapTimer, AHumansErrorIsEightyMillisecondsWideAndOneFirstTryInFiveJumpsTheGun) {
  engine::Random random(7);
  int early = 0, n = 20000;
  double sum = 0.0, squares = 0.0;
  int normals = 0;
  for (int i = 0; i < n; ++i) {
    const float e = TapTimer::HumanError(random, false);
    if (e <= -0.15f && e >= -0.3f) ++early;
    if (e > -0.15f) {  // (almost only) the normal ones
      sum += e;
      ++normals;
    }
  }
  // A normal error falls below -0.15 s (1.9 sigma) about 3 % of the time, into the early band.
  EXPECT_NEAR(double(early) / n, 0.2 + 0.8 * 0.028, 0.012);
  // Centred on the aim: with the tail below -0.15 s cut off, the mean is 0.08 × 0.069 / 0.97.
  EXPECT_NEAR(sum / normals, 0.0057, 0.002);
  for (int i = 0; i < n; ++i) {
    const float e = TapTimer::HumanError(random, true);
    squares += double(e) * e;
  }
  EXPECT_NEAR(std::sqrt(squares / n), 0.08, 0.003) << "a retry has the normal error only";
  engine::Random a(11), b(11);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(TapTimer::HumanError(a, i % 2 == 0), TapTimer::HumanError(b, i % 2 == 0));
}

TEST(TapTimer, NeverPressesOnceTheRunnerFlies) {
  bot::RunView run = Runner(0.8f, TapTimingJudge::Perfect, true);
  run.state = RunGamePlayerState::Flying;
  EXPECT_FALSE(TapTimer::PressNow(Skill::Perfect, run, kFrame));
}

}  // namespace
