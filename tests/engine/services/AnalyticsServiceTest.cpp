// The analytics stand-in: initialisation by its host object, progression and design events with
// score and value only when given, ad events, impressions followed from the ad service, events
// before initialisation dropped, and the keys never recorded.
#include "engine/services/AnalyticsService.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/AnalyticsHost.h"
#include "tests/engine/services/AdsTestScene.h"

namespace {

using engine::AnalyticsService;
using engine::testing::AdsTestScene;

// Checks the analytics service through the lines it records, mostly as exact JSON text, so that a
// changed field order or number format fails too. Each test adds its own service to the shared
// test scene and initialises it, through the host object or directly, because events sent earlier
// are dropped. The first two tests step no frames, which keeps t at 0.0. The last one runs the ad
// service until a banner has earned revenue and looks for the impression that follows from it.
TEST(AnalyticsService, ItsHostObjectInitialisesItAndStaysAcrossSceneLoads) {
  AdsTestScene s;
  auto& analytics = s.scene.Emplace<AnalyticsService>(s.scene);
  analytics.Configure("game-key-secret", "secret-key-secret");
  // The host object is made inside a loaded scene, so that loading "b" would remove it if it did
  // not keep itself.
  s.scene.Load("a", [](engine::Scene&) {});
  s.scene.CreateGameObject(engine::AnalyticsHost::kObjectName)
      .AddComponent<engine::AnalyticsHost>();
  EXPECT_TRUE(analytics.isInitialized());
  s.scene.Load("b", [](engine::Scene&) {});
  EXPECT_NE(s.scene.Find(engine::AnalyticsHost::kObjectName), nullptr);
  // Configuring records nothing, and the second load does not initialise the service again.
  ASSERT_EQ(s.log.lines().size(), 1u);
  EXPECT_EQ(s.log.lines()[0],
            R"({"service":"analytics","kind":"initialize","keysSet":true,"t":0.0})");
}

TEST(AnalyticsService, ScoreAndValueAreSentOnlyWhenGiven) {
  AdsTestScene s;
  auto& analytics = s.scene.Emplace<AnalyticsService>(s.scene);
  analytics.TrackDesign("Event:Early");
  analytics.Initialize();
  using Status = AnalyticsService::ProgressionStatus;
  analytics.TrackProgression(Status::Start, "1");
  // A score of 0 is still a score and is recorded as "score":0, while the Start call above leaves
  // the field out. Zero must not be used to mean "not given".
  analytics.TrackProgression(Status::Complete, "1", 0);
  analytics.TrackDesign("Event:A");
  analytics.TrackDesign("Event:B", 2.5f);
  analytics.TrackAd(AnalyticsService::AdAction::Clicked, AnalyticsService::AdType::RewardedVideo,
                    "max", "unit-9");
  const auto& lines = s.log.lines();
  // The initialize line and the five events after it.
  ASSERT_EQ(lines.size(), 6u) << "the early event is dropped";
  EXPECT_EQ(
      lines[1],
      R"({"service":"analytics","kind":"progression","status":"Start","progress":"1","t":0.0})");
  EXPECT_EQ(
      lines[2],
      R"({"service":"analytics","kind":"progression","status":"Complete","progress":"1","score":0,"t":0.0})");
  EXPECT_EQ(lines[3], R"({"service":"analytics","kind":"design","name":"Event:A","t":0.0})");
  EXPECT_EQ(lines[4],
            R"({"service":"analytics","kind":"design","name":"Event:B","value":2.5,"t":0.0})");
  EXPECT_EQ(
      lines[5],
      R"({"service":"analytics","kind":"ad","action":"Clicked","adType":"RewardedVideo","adSdkName":"max","placement":"unit-9","t":0.0})");
}

TEST(AnalyticsService, ImpressionsFollowTheAdServiceRevenue) {
  AdsTestScene s;
  auto& analytics = s.scene.Emplace<AnalyticsService>(s.scene);
  analytics.Initialize();
  analytics.SubscribeToAdImpressions(s.ads);
  analytics.SubscribeToAdImpressions(s.ads);  // once is enough
  s.ads.Initialize();
  s.Frames(5);
  s.ads.CreateBanner("banner-1", engine::Vec4{1.0f},
                     engine::AdMediationService::BannerPosition::BottomCenter);
  s.ads.ShowBanner("banner-1");
  s.Frames(20);
  // Both services write to the same log, so the lines are filtered by kind. A single impression
  // shows that the second subscription added nothing.
  const auto impressions = s.Lines("impression");
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0]["service"], "analytics");
  EXPECT_EQ(impressions[0]["adType"], "banner");
  EXPECT_EQ(impressions[0]["placement"], "banner-1");
  EXPECT_DOUBLE_EQ(impressions[0]["revenue"].get<double>(), 0.002);
}

}  // namespace
