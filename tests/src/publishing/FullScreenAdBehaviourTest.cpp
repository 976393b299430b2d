// The interstitial and rewarded units keep an ad loaded: after a failed load the next one waits
// 2, 4, 8, 16, 32, 64, 64 s of game time; a successful load starts the sequence over.
#include "publishing/FullScreenAdBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "publishing/InterstitialAdBehaviour.h"
#include "publishing/LumbraPublishing.h"
#include "tests/src/support/Publishing.h"

namespace {

using testing_support::PublishingScene;

// Seconds from each failed load of the unit to the next load request, as recorded.
std::vector<double> WaitsAfterFailures(const PublishingScene& p, const std::string& unit) {
  std::vector<double> waits;
  double failedAt = -1.0;
  for (const auto& line : p.Lines("ads")) {
    if (line.value("placement", "") != unit) continue;
    if (line["kind"] == "loadFailed") failedAt = line["t"].get<double>();
    if (line["kind"] == "load" && failedAt >= 0.0) {
      waits.push_back(line["t"].get<double>() - failedAt);
      failedAt = -1.0;
    }
  }
  return waits;
}

TEST(FullScreenAdBehaviour, SevenFailedLoadsWaitTwoToSixtyFourSecondsAndASuccessStartsOver) {
  auto ads = testing_support::QuickAds();
  ads.loadSeconds = 0.5f;
  ads.loadFailureRate = 1.0f;
  PublishingScene p(testing_support::WithAllAdUnits, ads);
  constexpr float dt = 0.25f;  // every wait is a whole number of frames
  p.Seconds(0.5 + 0.5 + 2 + 0.5 + 4 + 0.5 + 8 + 0.5 + 16 + 0.5 + 32 + 0.5 + 64 + 0.5 + 64 + 0.25,
            dt);
  EXPECT_EQ(WaitsAfterFailures(p, testing_support::kInterstitialId),
            (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
  auto* unit = p.scene.FindObjectOfType<Lumbra::InterstitialAdBehaviour>();
  EXPECT_EQ(unit->retryAttempt, 7);

  // The eighth load succeeds; the next failure waits 2 s again.
  p.ads().settings().loadFailureRate = 0.0f;
  p.Seconds(0.5 + 0.5, dt);
  ASSERT_TRUE(Lumbra::LumbraPublishing::IsInterstitialAdReady());
  EXPECT_EQ(unit->retryAttempt, 0);
  p.ads().settings().loadFailureRate = 1.0f;
  Lumbra::LumbraPublishing::ShowInterstitialAd();
  p.Frames(13, dt);
  ASSERT_TRUE(p.ads().CloseFullScreenAd());
  p.Seconds(0.25 + 0.5 + 2 + 0.25, dt);  // hidden, loads, fails, waits
  const auto waits = WaitsAfterFailures(p, testing_support::kInterstitialId);
  ASSERT_EQ(waits.size(), 8u);
  EXPECT_EQ(waits.back(), 2.0);
}

TEST(FullScreenAdBehaviour, TheRetryDelayDoublesUpToSixtyFourSeconds) {
  const std::vector<float> expected = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 0; attempt < int(expected.size()); ++attempt)
    EXPECT_EQ(Lumbra::FullScreenAdBehaviour::RetryDelay(attempt), expected[attempt]) << attempt;
}

}  // namespace
