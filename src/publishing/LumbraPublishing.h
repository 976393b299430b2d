// Lumbra::LumbraPublishing: the one gateway between the game and the outside services (ad
// mediation, attribution, analytics). The game calls its static operations only; they forward
// to the live instance of the active scene (the first one made; a second copy destroys itself)
// and answer safely when there is none. Missing configuration is reported in log lines and
// never stops the game.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Lumbra {

class AdTimer;

class LumbraPublishing : public engine::Behaviour {
 public:
  enum class ProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
  // The attribution service's log levels; Suppress also allows suppressing its output.
  enum class AdjustLogLevel : int { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

  // ---- authored configuration (read from the publishing settings; never logged) ----
  std::string adjustAppToken;
  AdjustLogLevel adjustLogLevel = AdjustLogLevel::Info;
  std::string maxSDKKey;
  std::string maxIOSInterstitialAdUnitId, maxIOSBannerAdUnitId, maxIOSRewardedAdUnitId;
  std::string maxAndroidInterstitialAdUnitId, maxAndroidBannerAdUnitId, maxAndroidRewardedAdUnitId;
  bool showBannerAd = false;       // the banner should be visible; changed at run time too
  bool maxVerboseLogging = false;  // verbose logging of the ad mediation service

  // The live instance of the active scene, or null.
  static LumbraPublishing* Instance();
  // The ad timer on the facade's object, or null.
  static AdTimer* GetAdTimer();

  static void TrackEvent(const std::string& adjustEventToken);
  static void TrackAdjustEvent(const std::string& adjustEventToken);
  static void TrackGAProgressEvent(ProgressionStatus status, const std::string& progress,
                                   std::optional<int> score = std::nullopt);
  static void TrackGACustomEvent(const std::string& eventName,
                                 std::optional<float> eventValue = std::nullopt);

  static bool IsInterstitialAdReady();
  static void ShowInterstitialAd();
  static bool IsRewardedAdReady();
  static void ShowRewardedAd();
  static void ShowBannerAd();
  static void HideBannerAd();
  // Pixels; 0 without an instance or while showBannerAd is false.
  static float GetBannerAdHeight();
  static void ShowAppLovinMediationDebugger();

  // The ad unit ids in use (the Android fields); "" without an instance.
  static std::string InterstitialAdUnitId();
  static std::string BannerAdUnitId();
  static std::string RewardedAdUnitId();

  // Raised around ads so that the game can pause and catch up (scene-wide, subscribe freely).
  static engine::Event<>& OnBeforeShowInterstitialEvent();
  static engine::Event<>& OnAfterHideInterstitialEvent();
  static engine::Event<>& OnBeforeShowRewardedAdEvent();
  static engine::Event<>& OnAfterHideRewardedAdEvent();
  static engine::Event<>& OnReceiveRewardEvent();
  // Raised with each progression event as it is tracked (tests and tools watch the stage flow).
  static engine::Event<ProgressionStatus, const std::string&, std::optional<int>>&
  OnGAProgressEventTracked();

  // The first banner has loaded (ShowBannerAd and HideBannerAd reach the banner only then).
  bool IsBannerAdInitialized() const { return _isBannerAdInitialized; }

 protected:
  // The first instance becomes the live one, survives scene loads and starts the ad service;
  // a later copy destroys its own object.
  void Awake() override;
  void OnDestroy() override;

 private:
  // After the ad service initialised (and any consent card was dismissed): attribution,
  // analytics, the test mode in development builds, the ad units, the ad-to-analytics forwarding.
  void OnAdServiceReady();
  // Sets up the three ad units whose ids are set.
  void InitializeAds();
  // Turns the ad service's revenue and click notifications into analytics ad events.
  void ForwardAdsToAnalytics();

  bool _isBannerAdInitialized = false;  // the first banner has loaded
};

}  // namespace Lumbra
