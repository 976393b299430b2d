// The publishing facade: analytics events queued before the ad service is ready and sent in
// order, the messages for missing ids, the banner that shows after its first load, the second
// facade of a reload that destroys itself, interstitials around their events, the status mapping,
// and keys and tokens that never reach the log or the record.
#include "publishing/LumbraPublishing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AdMediationService.h"
#include "publishing/AdTimer.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/GameAnalyticsWrapper.h"
#include "tests/src/support/Publishing.h"

namespace {

using Lumbra::LumbraPublishing;
using Status = LumbraPublishing::ProgressionStatus;
using testing_support::PublishingScene;
using Kind = engine::AdMediationService::AdKind;

// Drives the static facade inside a PublishingScene, which steps the game in frames of 0.1 s by
// default and returns what the services recorded, filtered by service and kind. Most tests first
// step past 0.5 s, when the ad service becomes ready, then call the facade and compare the
// recorded lines, the log or the fake ad service's state. Log captures are created before the
// scene, because start-up already writes messages. Each test builds its own scene, so the facade
// instance and its events start fresh.
TEST(LumbraPublishing, EventsTrackedBeforeTheAdServiceIsReadyGoOutInTheirOrderOnceItIs) {
  PublishingScene p;
  LumbraPublishing::TrackGAProgressEvent(Status::Start, "1");
  GameAnalyticsEventTracker::Progress_00_RedStackUU(0);
  LumbraPublishing::TrackGACustomEvent("Event:Custom", 2.5f);
  // Three different entry points feed one queue, which is what keeps their order across event
  // kinds.
  EXPECT_EQ(Lumbra::GameAnalyticsWrapper::QueuedEventCount(), 3u);
  p.Frames(4);
  EXPECT_TRUE(p.Lines("analytics").empty());
  p.Frames(1);  // 0.5 s: the ad service is ready
  const auto lines = p.Lines("analytics");
  // The initialize line comes first, then the three queued events.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["kind"], "initialize");
  // Comparing the dumped text also proves that no score key exists at all. The time is 0.5, when
  // the queue was emptied, not 0, when the call was made.
  EXPECT_EQ(
      lines[1].dump(),
      R"({"service":"analytics","kind":"progression","status":"Start","progress":"1","t":0.5})")
      << "no score, not a score of 0";
  EXPECT_EQ(
      lines[2].dump(),
      R"({"service":"analytics","kind":"design","name":"Progress:Stage01_00_RedStackUU","t":0.5})");
  EXPECT_EQ(lines[3]["name"], "Event:Custom");
  EXPECT_EQ(lines[3]["value"], 2.5);
  // From now on at once.
  LumbraPublishing::TrackGAProgressEvent(Status::Complete, "1", 120);
  // No frame is stepped between the call and this check, so a queued event would be missed here.
  EXPECT_EQ(p.Lines("analytics", "progression").back()["score"], 120);
  EXPECT_EQ(p.scene.Find("GameAnalytics") != nullptr, true) << "the analytics host object";
}

TEST(LumbraPublishing, ProgressionStatusesMapOneToOneAndAnyOtherValueIsUndefined) {
  PublishingScene p;
  // Five frames reach 0.5 s, so the events below are sent at once instead of being queued.
  p.Frames(5);
  LumbraPublishing::TrackGAProgressEvent(Status::Fail, "3");
  LumbraPublishing::TrackGAProgressEvent(Status::Undefined, "3");
  // A cast can carry a number outside the named statuses, and the mapping must still give it a
  // defined result.
  LumbraPublishing::TrackGAProgressEvent(static_cast<Status>(7), "3");
  const auto lines = p.Lines("analytics", "progression");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["status"], "Fail");
  EXPECT_EQ(lines[1]["status"], "Undefined");
  EXPECT_EQ(lines[2]["status"], "Undefined");
}

TEST(LumbraPublishing, WithEveryIdEmptyStartUpSaysSoAndTheGameRunsWithoutAds) {
  // Created before the scene so that it catches the messages of start-up.
  engine::LogCapture log;
  PublishingScene p;
  p.Frames(5);
  // Counts exact matches on level, channel and text, so a message logged twice gives 2 and fails.
  auto infoLines = [&](const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries())
      if (e.level == engine::LogLevel::Info && e.channel == "publishing" && e.message == text) ++n;
    return n;
  };
  EXPECT_EQ(infoLines("InterstitialAdUnitId is not set"), 1);
  EXPECT_EQ(infoLines("BannerAdUnitId is not set"), 1);
  EXPECT_EQ(infoLines("RewardedAdUnitId is not set"), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "adjustAppToken is not set"));
  EXPECT_TRUE(p.Lines("attribution").empty());
  // The checks below read entries 0 and 1 by position, so the start-up messages have to go first.
  log.Clear();
  EXPECT_FALSE(LumbraPublishing::IsInterstitialAdReady());
  EXPECT_FALSE(LumbraPublishing::IsRewardedAdReady());
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_EQ(log.Entries()[0].message, "InterstitialAdUnitId is not set");
  EXPECT_EQ(log.Entries()[1].message, "RewardedAdUnitId is not set");
  EXPECT_EQ(LumbraPublishing::GetBannerAdHeight(), 0.0f);
  // Three more seconds, longer than a load takes in the tests with ids, so an attempted load would
  // have been recorded by now.
  p.Frames(30);
  EXPECT_TRUE(p.Lines("ads", "load").empty());
  EXPECT_TRUE(p.Lines("ads", "createBanner").empty());
}

TEST(LumbraPublishing, ShowBannerAdBeforeTheFirstLoadOnlySetsTheFlag) {
  PublishingScene p(testing_support::WithAllAdUnits);
  // A dp is one pixel at 160 dpi, so 320 dpi gives 320 / 160 = 2 pixels per dp and a 50 dp banner
  // is 100 pixels high.
  p.scene.Get<engine::Screen>()->SetDpi(320.0f);
  LumbraPublishing::ShowBannerAd();
  EXPECT_TRUE(p.facade->showBannerAd);
  // The height follows the flag, not the loaded banner: it is already reported here, before the
  // service is even ready.
  EXPECT_EQ(LumbraPublishing::GetBannerAdHeight(), 100.0f) << "50 dp at two pixels per dp";
  // Ready at 0.5 s plus a load of 1 s makes 1.5 s. Fourteen frames stop at 1.4 s, just short of
  // it, and the next two pass it.
  p.Frames(14);
  EXPECT_FALSE(p.ads().bannerShown());
  EXPECT_FALSE(p.facade->IsBannerAdInitialized());
  p.Frames(2);  // loaded 1 s after the service was ready
  EXPECT_TRUE(p.facade->IsBannerAdInitialized());
  EXPECT_TRUE(p.ads().bannerShown());
  // Once the first load is done, hiding and showing act within the call, with no frame in between.
  LumbraPublishing::HideBannerAd();
  EXPECT_FALSE(p.ads().bannerShown());
  EXPECT_EQ(LumbraPublishing::GetBannerAdHeight(), 0.0f);
  LumbraPublishing::ShowBannerAd();
  EXPECT_TRUE(p.ads().bannerShown());
}

TEST(LumbraPublishing, ABannerThatShouldNotShowStaysHiddenAfterItsFirstLoad) {
  PublishingScene p(testing_support::WithAllAdUnits);
  // Two seconds, past the first load at 1.5 s. Nothing has called ShowBannerAd, so the load alone
  // must not reveal the banner.
  p.Frames(20);
  EXPECT_TRUE(p.facade->IsBannerAdInitialized());
  EXPECT_FALSE(p.ads().bannerShown());
}

TEST(LumbraPublishing, TheSecondFacadeOfAReloadDestroysItsObjectAndTheFirstRunsOn) {
  PublishingScene p(testing_support::WithAllAdUnits);
  LumbraPublishing* first = p.facade;
  Lumbra::AdTimer* timer = LumbraPublishing::GetAdTimer();
  ASSERT_NE(timer, nullptr);
  p.Frames(20);
  p.scene.Reload();
  // Proves that the reload really built a second facade; otherwise the checks below would hold
  // without testing anything.
  ASSERT_NE(p.facade, first);
  // Gives the second facade the frames it needs to start, find the first and be destroyed.
  p.Frames(2);
  EXPECT_EQ(p.scene.FindObjectsOfType<LumbraPublishing>().size(), 1u);
  EXPECT_EQ(LumbraPublishing::Instance(), first);
  EXPECT_EQ(LumbraPublishing::GetAdTimer(), timer);
  // The timer sits on the facade's own object, so a single timer shows that the whole second
  // object went, not just its facade component.
  EXPECT_EQ(p.scene.FindObjectsOfType<Lumbra::AdTimer>().size(), 1u);
  EXPECT_EQ(p.Lines("ads", "initialize").size(), 1u) << "the ad service started once";
  EXPECT_TRUE(LumbraPublishing::IsInterstitialAdReady()) << "the first one's ads are still there";
}

TEST(LumbraPublishing, AnInterstitialRaisesItsEventsResetsTheAdTimerAndReachesAnalytics) {
  PublishingScene p(testing_support::WithAllAdUnits);
  std::vector<std::string> heard;
  LumbraPublishing::OnBeforeShowInterstitialEvent().Subscribe([&] { heard.push_back("before"); });
  LumbraPublishing::OnAfterHideInterstitialEvent().Subscribe([&] { heard.push_back("after"); });
  p.Frames(20);
  ASSERT_TRUE(LumbraPublishing::IsInterstitialAdReady());
  Lumbra::AdTimer& timer = *LumbraPublishing::GetAdTimer();
  // Twenty frames add up to about 2 s; the looser bound allows for float rounding in the sum.
  ASSERT_GT(timer.Time(), 1.9f);
  LumbraPublishing::ShowInterstitialAd();
  // The event is raised inside the show call, before any frame runs, so listeners can react before
  // the ad covers the game.
  EXPECT_EQ(heard, std::vector<std::string>{"before"});
  EXPECT_EQ(timer.Time(), 0.0f);
  ASSERT_TRUE(p.ads().fullScreenAdShown());
  // Lets the ad run for 3.1 s before its close button is tapped.
  p.Frames(31);
  testing_support::TapButton(p.scene, p.ads().overlay().closeButton());
  p.Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"before", "after"}));
  const auto adEvents = p.Lines("analytics", "ad");
  ASSERT_EQ(adEvents.size(), 1u);
  // The time of 2.1 is 20 frames before the ad plus the one after it: the 31 frames under the ad
  // add no game time.
  EXPECT_EQ(
      adEvents[0].dump(),
      R"({"service":"analytics","kind":"ad","action":"Show","adType":"Interstitial","adSdkName":"max","placement":"inter-unit-a1b2","t":2.1})")
      << "sent when the game runs again after the ad";
  // The wait of 1.2 s gives the unit time to load its next ad after the hide.
  p.Frames(12);
  EXPECT_TRUE(LumbraPublishing::IsInterstitialAdReady()) << "the next one loaded after the hide";
}

TEST(LumbraPublishing, ARewardedAdRaisesItsEventsAroundTheReward) {
  PublishingScene p(testing_support::WithAllAdUnits);
  std::vector<std::string> heard;
  LumbraPublishing::OnBeforeShowRewardedAdEvent().Subscribe([&] { heard.push_back("before"); });
  LumbraPublishing::OnReceiveRewardEvent().Subscribe([&] { heard.push_back("reward"); });
  LumbraPublishing::OnAfterHideRewardedAdEvent().Subscribe([&] { heard.push_back("after"); });
  p.Frames(20);
  ASSERT_TRUE(LumbraPublishing::IsRewardedAdReady());
  LumbraPublishing::ShowRewardedAd();
  p.Frames(31);
  ASSERT_TRUE(p.ads().CloseFullScreenAd());
  p.Frames(1);
  // The reward has to arrive before the hide event, so a listener that resumes the game on "after"
  // can rely on having it.
  EXPECT_EQ(heard, (std::vector<std::string>{"before", "reward", "after"}));
  EXPECT_EQ(p.Lines("analytics", "ad")[0]["adType"], "RewardedVideo");
}

// All three values share the word "secret", so one search finds a leak of the SDK key, the app
// token or an event token.
TEST(LumbraPublishing, KeysAndTokensNeverReachTheLogOrTheRecord) {
  for (const bool development : {false, true}) {
    engine::LogCapture log;
    PublishingScene p(
        [](LumbraPublishing& f) {
          // Fills in the ad units first, then adds the keys, so this run has both ads and
          // attribution switched on.
          testing_support::WithAllAdUnits(f);
          f.maxSDKKey = "sdk-key-secret";
          f.adjustAppToken = "app-token-secret";
        },
        testing_support::QuickAds(), development);
    LumbraPublishing::TrackAdjustEvent("event-token-secret");  // before the start: dropped
    p.Frames(30);
    LumbraPublishing::TrackEvent("event-token-secret");
    const auto start = p.Lines("attribution", "start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["environment"], development ? "sandbox" : "production");
    // Two events were tracked but only one is recorded, because the first came before attribution
    // had started and is not kept for later.
    EXPECT_EQ(p.Lines("attribution", "event").size(), 1u);
    for (const auto& e : log.Entries())
      EXPECT_EQ(e.message.find("secret"), std::string::npos) << e.message;
    // Searches the raw recorded lines rather than chosen fields, so a token under any key would be
    // found.
    for (const std::string& line : p.scene.Get<engine::ServiceLog>()->lines())
      EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // The advertising id is logged in development builds only, and makes this a test device.
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "advertisingId: "), development);
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "isSupportedAdvertisingId: true"), development);
    EXPECT_EQ(p.ads().testMode(), development);
    EXPECT_TRUE(LumbraPublishing::IsInterstitialAdReady()) << "ads start in both builds";
  }
}

TEST(LumbraPublishing, WithoutAnInstanceTheOperationsAnswerSafely) {
  // An engine scene without a facade: the static calls have a world around them but no instance to
  // act on.
  engine::Scene scene;
  EXPECT_EQ(LumbraPublishing::Instance(), nullptr);
  EXPECT_EQ(LumbraPublishing::GetAdTimer(), nullptr);
  EXPECT_EQ(LumbraPublishing::InterstitialAdUnitId(), "");
  EXPECT_EQ(LumbraPublishing::GetBannerAdHeight(), 0.0f);
  // These three return nothing to compare; the check is that each comes back without an instance.
  LumbraPublishing::ShowBannerAd();
  LumbraPublishing::ShowInterstitialAd();
  LumbraPublishing::ShowAppLovinMediationDebugger();
  EXPECT_FALSE(LumbraPublishing::IsRewardedAdReady());
}

}  // namespace
