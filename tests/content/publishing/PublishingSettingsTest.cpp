// The publishing settings: the shipped resource has every id and key empty; a file's fields
// replace the defaults, the ad service's tuning included; a broken file is refused with a message
// that names at most a field and never quotes the text, which holds keys.
#include "content/publishing/PublishingSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "publishing/GameAnalyticsSettings.h"
#include "tests/src/support/IdleField.h"

namespace {

using content::PublishingSettings;

TEST(PublishingSettings, TheShippedSettingsLeaveEveryIdAndKeyEmpty) {
  const engine::Resources resources(testing_support::ShippedResources());
  std::string error;
  const auto s = PublishingSettings::Load(resources, {}, error);
  ASSERT_TRUE(s) << error;
  // The list holds addresses of fields inside s, so the ids are compared in place and s must
  // outlive the loop. A new id or key field has to be added here by hand, or the test will not
  // look at it.
  for (const std::string* id :
       {&s->adjustAppToken, &s->maxSDKKey, &s->maxIOSInterstitialAdUnitId, &s->maxIOSBannerAdUnitId,
        &s->maxIOSRewardedAdUnitId, &s->maxAndroidInterstitialAdUnitId,
        &s->maxAndroidBannerAdUnitId, &s->maxAndroidRewardedAdUnitId})
    EXPECT_EQ(*id, "");
  EXPECT_FALSE(s->showBannerAd);
  EXPECT_EQ(s->adTimerInterval, 60.0f);
  // The analytics keys come through a loader of their own from the same resources, so the check of
  // s above does not cover them.
  const auto keys = Lumbra::GameAnalyticsSettings::Load(resources);
  EXPECT_EQ(keys.gameAnalyticsAndroidGameKey, "");
  EXPECT_EQ(keys.gameAnalyticsAndroidSecretKey, "");
}

TEST(PublishingSettings, AFilesFieldsReplaceTheDefaults) {
  std::string error;
  const auto s = PublishingSettings::FromText(
      R"({"maxAndroidBannerAdUnitId": "b-1", "adjustLogLevel": 6, "adTimerInterval": 8,
          "standIn": {"loadFailureRate": 0.25, "consentApplies": true}})",
      error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->maxAndroidBannerAdUnitId, "b-1");
  // The file gives the level as the plain number 6, which must arrive as this enumerator, so
  // renumbering the enum would change what existing files mean.
  EXPECT_EQ(s->adjustLogLevel, Lumbra::LumbraPublishing::AdjustLogLevel::Suppress);
  EXPECT_EQ(s->adTimerInterval, 8.0f);
  // 0.25 and 8 have exact binary forms, so plain equality holds even after the conversion to
  // float.
  EXPECT_EQ(s->standIn.loadFailureRate, 0.25f);
  EXPECT_TRUE(s->standIn.consentApplies);
  EXPECT_EQ(s->standIn.cardSeconds, 5.0f) << "absent fields keep their defaults";
}

TEST(PublishingSettings, ABrokenFileIsRefusedWithoutQuotingIt) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Comparing the whole message, not a part of it, is what shows that no key text slips in. The
  // secret sits in a different place each time: in an unterminated string, in an array, beside the
  // wrong field, and as the wrong value itself. The last case has the right type but is out of
  // range, 2 against a limit of 1, and only there does the message add the range.
  for (const Case& c : {
           Case{R"({"maxSDKKey": "key-secret)", "is not valid JSON"},
           Case{R"(["key-secret"])", "is not a JSON object"},
           Case{R"({"maxSDKKey": 12, "adjustAppToken": "key-secret"})",
                "has a wrong value in 'maxSDKKey'"},
           Case{R"({"adjustAppToken": "key-secret", "standIn": {"loadSeconds": "key-secret"}})",
                "has a wrong value in 'standIn.loadSeconds'"},
           Case{R"({"standIn": {"loadFailureRate": 2}})",
                "has a wrong value in 'standIn.loadFailureRate' (0 to 1)"},
       }) {
    std::string error;
    EXPECT_FALSE(PublishingSettings::FromText(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(PublishingSettings, AMissingFileIsAnErrorThatNamesIt) {
  const engine::Resources resources(testing_support::ShippedResources());
  std::string error;
  EXPECT_FALSE(PublishingSettings::Load(resources, "/nonexistent/ads.json", error));
  EXPECT_EQ(error,
            "the publishing settings '/nonexistent/ads.json' cannot be read: No such file or "
            "directory");
}

}  // namespace
