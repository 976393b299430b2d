// PublishingSettings: the publishing layer's authored configuration — the facade's identifiers
// (attribution app token and log level, the ad service's key, the ad-unit ids per platform), the
// banner and logging switches, the ad timer's interval and the ad service stand-in's tuning. It
// is read from the resource "LumbraPublishing/PublishingSettings"
// (resources/lumbrapublishing/PublishingSettings.json, every id and key empty: the game runs
// without ads) or from a file given on the command line. Keys and ids are never logged, and a
// file that cannot be read is reported without quoting it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/resources/Json.h"
#include "engine/services/AdMediationService.h"
#include "publishing/LumbraPublishing.h"

namespace engine {
class Resources;
}

namespace content {

struct PublishingSettings {
  static constexpr const char* ResourcePath = "LumbraPublishing/PublishingSettings";
  static constexpr float DefaultAdTimerInterval = 60.0f;  // seconds between interstitials

  std::string adjustAppToken;  // the attribution service's app token
  Lumbra::LumbraPublishing::AdjustLogLevel adjustLogLevel =
      Lumbra::LumbraPublishing::AdjustLogLevel::Info;  // its log level (0 Verbose … 6 Suppress)
  std::string maxSDKKey;                               // the ad service's key
  std::string maxIOSInterstitialAdUnitId;              // iOS ad units (kept, not used here)
  std::string maxIOSBannerAdUnitId;
  std::string maxIOSRewardedAdUnitId;
  std::string maxAndroidInterstitialAdUnitId;  // the ad units in use
  std::string maxAndroidBannerAdUnitId;
  std::string maxAndroidRewardedAdUnitId;
  bool showBannerAd = false;                       // the banner shows once it has loaded
  bool maxVerboseLogging = false;                  // the ad service logs every notification
  float adTimerInterval = DefaultAdTimerInterval;  // seconds of game time between interstitials
  engine::AdMediationService::Settings standIn;    // "standIn": the ad service stand-in's tuning

  // The file when one is given (a missing or unreadable one is an error), else the shipped
  // resource (missing: the defaults). nullopt with error set when it cannot be used.
  static std::optional<PublishingSettings> Load(const engine::Resources& resources,
                                                const std::filesystem::path& file,
                                                std::string& error);
  // The settings in a text; nullopt with error set (naming at most a field) when it is not a
  // JSON object of these fields.
  static std::optional<PublishingSettings> FromText(const std::string& text, std::string& error);
};

ENGINE_JSON_FIELDS(PublishingSettings, adjustAppToken, adjustLogLevel, maxSDKKey,
                   maxIOSInterstitialAdUnitId, maxIOSBannerAdUnitId, maxIOSRewardedAdUnitId,
                   maxAndroidInterstitialAdUnitId, maxAndroidBannerAdUnitId,
                   maxAndroidRewardedAdUnitId, showBannerAd, maxVerboseLogging, adTimerInterval)

}  // namespace content
