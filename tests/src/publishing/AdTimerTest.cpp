// The ad timer shows an interstitial every interval of game time; with none ready it starts
// over and tries one interval later; a paused game, a paused timer and a development build that
// excludes it do not count.
#include "publishing/AdTimer.h"

#include <gtest/gtest.h>

#include "publishing/LumbraPublishing.h"
#include "tests/src/support/Publishing.h"

namespace {

using testing_support::PublishingScene;

TEST(AdTimer, WithNoInterstitialReadyItStartsOverAndTriesAgainOneIntervalLater) {
  auto ads = testing_support::QuickAds();
  ads.loadSeconds = 0.5f;
  ads.loadFailureRate = 1.0f;  // loads at 0.5, 3, 7.5 and 16 s; the last one succeeds
  PublishingScene p(testing_support::WithAllAdUnits, ads);
  Lumbra::AdTimer& timer = *Lumbra::LumbraPublishing::GetAdTimer();
  timer.SetInterval(10.0f);
  constexpr float dt = 0.25f;
  p.Seconds(10.0, dt);
  EXPECT_EQ(timer.Time(), 0.0f) << "no interstitial was ready at 10 s";
  EXPECT_TRUE(p.Lines("ads", "show").empty());
  p.Seconds(2.0, dt);
  p.ads().settings().loadFailureRate = 0.0f;
  p.Seconds(7.75, dt);
  EXPECT_TRUE(Lumbra::LumbraPublishing::IsInterstitialAdReady()) << "ready since 16.5 s";
  EXPECT_TRUE(p.Lines("ads", "show").empty());
  p.Seconds(0.25, dt);
  const auto shows = p.Lines("ads", "show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0]["t"], 20.0);
}

TEST(AdTimer, CountsGameTimeOnlyWhileTheGameAndTheTimerRun) {
  PublishingScene p;
  Lumbra::AdTimer& timer = *Lumbra::LumbraPublishing::GetAdTimer();
  p.Frames(10);
  EXPECT_FLOAT_EQ(timer.Time(), 1.0f);
  p.scene.time().SetTimeScale(0.0f);
  p.Frames(10);
  EXPECT_FLOAT_EQ(timer.Time(), 1.0f) << "a paused game does not count";
  p.scene.time().SetTimeScale(1.0f);
  timer.PauseTimer();
  p.Frames(10);
  EXPECT_FLOAT_EQ(timer.Time(), 1.0f);
  timer.ResumeTimer();
  p.Frames(10);
  EXPECT_FLOAT_EQ(timer.Time(), 2.0f);
  EXPECT_FALSE(timer.IsReady());
  timer.SetInterval(2.0f);
  EXPECT_TRUE(timer.IsReady());
  timer.ResetTimer();
  EXPECT_EQ(timer.Time(), 0.0f);
}

TEST(AdTimer, ADevelopmentBuildRunsItOnlyWhenItIsEnabledThere) {
  for (const bool enabled : {true, false}) {
    PublishingScene p(
        [enabled](Lumbra::LumbraPublishing& f) {
          f.gameObject().GetComponent<Lumbra::AdTimer>()->SetEnabledInDevelopmentBuild(enabled);
        },
        testing_support::QuickAds(), true);
    p.Frames(10);
    EXPECT_FLOAT_EQ(Lumbra::LumbraPublishing::GetAdTimer()->Time(), enabled ? 1.0f : 0.0f);
  }
}

}  // namespace
