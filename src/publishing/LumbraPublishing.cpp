#include "publishing/LumbraPublishing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DeviceInfo.h"
#include "publishing/AdTimer.h"
#include "publishing/AppLovinMaxWrapper.h"
#include "publishing/BannerAdBehaviour.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/GameAnalyticsWrapper.h"
#include "publishing/InterstitialAdBehaviour.h"
#include "publishing/PublishingLog.h"
#include "publishing/RewardedAdBehaviour.h"

namespace Lumbra {

namespace {

using engine::AdMediationService;
using AdKind = AdMediationService::AdKind;

// The facade's scene-wide state: the live instance, its ad timer and its events.
struct PublishingState {
  engine::Ref<LumbraPublishing> instance;  // the first facade made in this scene
  engine::Ref<AdTimer> adTimer;            // the ad timer on its object
  engine::Event<> beforeShowInterstitial, afterHideInterstitial, beforeShowRewarded,
      afterHideRewarded, receiveReward;  // raised around ads
  // each progression event as it is tracked
  engine::Event<LumbraPublishing::ProgressionStatus, const std::string&, std::optional<int>>
      progressTracked;
};

PublishingState& State() {
  // Creates the state on demand and requires an active scene. Instance and GetAdTimer use a plain
  // lookup instead, so that merely asking for them creates nothing.
  return engine::Scene::RequireActive().GetOrEmplace<PublishingState>();
}

AdMediationService* Ads() {
  engine::Scene* scene = engine::Scene::Active();
  return scene ? scene->Get<AdMediationService>() : nullptr;
}

bool IsDevelopmentBuild(const engine::Scene& scene) {
  const auto* device = scene.Get<engine::DeviceInfo>();
  // Without DeviceInfo the answer is no, so such a scene is treated as a release build.
  return device && device->isDevelopmentBuild();
}

bool IsEditor(const engine::Scene& scene) {
  const auto* device = scene.Get<engine::DeviceInfo>();
  return device && device->isEditor();
}

}  // namespace

// ---- the live instance ----

LumbraPublishing* LumbraPublishing::Instance() {
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) return nullptr;
  const auto* state = scene->Get<PublishingState>();
  return state ? state->instance.Get() : nullptr;
}

AdTimer* LumbraPublishing::GetAdTimer() {
  engine::Scene* scene = engine::Scene::Active();
  if (!scene) return nullptr;
  const auto* state = scene->Get<PublishingState>();
  return state ? state->adTimer.Get() : nullptr;
}

void LumbraPublishing::Awake() {
  // The state may already exist without an instance, because a listener that subscribed to one of
  // the ad events earlier has created it.
  PublishingState& state = scene().GetOrEmplace<PublishingState>();
  // 1. The first instance wins.
  if (state.instance) {
    // A later facade leaves before subscribing or starting anything, otherwise each design event
    // would be tracked twice and the ad service started again.
    scene().Destroy(gameObject());
    return;
  }
  // 2. and 3.
  state.instance = this;
  // Only a facade without a parent is marked to survive scene loads; one placed under another
  // object is left as it is.
  if (!transform().parent()) scene().DontDestroyOnLoad(gameObject());
  state.adTimer = GetComponent<AdTimer>();
  // The game's design-event names reach analytics as value-less design events.
  GameAnalyticsEventTracker::Sink().Subscribe(
      *this, [](const std::string& name) { TrackGACustomEvent(name); });
  // 4. The ad service.
  AppLovinMaxWrapper::InitializeSdk(
      *this, maxSDKKey, [this] { OnAdServiceReady(); }, maxVerboseLogging);
}

void LumbraPublishing::OnDestroy() {
  // The identity check matters for duplicates: when Awake destroys a second facade, its OnDestroy
  // must not clear the entry of the first.
  if (auto* state = scene().Get<PublishingState>(); state && state->instance.Get() == this)
    state->instance.Reset();
}

void LumbraPublishing::OnAdServiceReady() {
  engine::Scene& s = scene();
  // 1. Attribution.
  if (adjustAppToken.empty()) {
    // A missing token skips attribution only; analytics and the ad units are still set up below.
    PublishingLog.Warning("adjustAppToken is not set");
  } else if (auto* attribution = s.Get<engine::AttributionService>()) {
    using Attribution = engine::AttributionService;
    Attribution::Config config;
    config.appToken = adjustAppToken;
    // Editor and development runs report to the sandbox. With no DeviceInfo both checks are false
    // and the environment is Production.
    config.environment = IsEditor(s) || IsDevelopmentBuild(s)
                             ? Attribution::Environment::Sandbox
                             : Attribution::Environment::Production;
    // The cast goes through the number, so both log level enums must keep the same values;
    // reordering one silently changes the level that is passed on.
    config.logLevel = static_cast<Attribution::LogLevel>(static_cast<int>(adjustLogLevel));
    config.allowSuppressLogLevel = adjustLogLevel == AdjustLogLevel::Suppress;
    attribution->Start(std::move(config));
  }
  // 2. Analytics, with what was queued so far.
  GameAnalyticsWrapper::Initialize();
  // 3. The ad units; in a development build this device becomes a test device first.
  if (IsDevelopmentBuild(s))
    AppLovinMaxWrapper::AttemptToEnableTestModeAsync(*this, [this] { InitializeAds(); });
  else
    InitializeAds();
  // 4.
  ForwardAdsToAnalytics();
}

void LumbraPublishing::InitializeAds() {
  AdMediationService* ads = scene().Get<AdMediationService>();
  using Info = AdMediationService::AdInfo;
  // Interstitial.
  if (maxAndroidInterstitialAdUnitId.empty()) {
    PublishingLog.Info("InterstitialAdUnitId is not set");
  } else {
    // The facade's listener only announces the hiding to the game; loading the next ad is done by
    // the unit behaviour, which attaches its own listener.
    if (ads)
      ads->events(AdKind::Interstitial).hidden.Subscribe(*this, [](const Info&) {
        OnAfterHideInterstitialEvent().Invoke();
      });
    if (auto* unit = GetComponent<InterstitialAdBehaviour>())
      unit->InitializeInterstitialAds(maxAndroidInterstitialAdUnitId);
  }
  // Banner: shown after its first load when it should be visible.
  if (maxAndroidBannerAdUnitId.empty()) {
    PublishingLog.Info("BannerAdUnitId is not set");
  } else {
    // Subscribed before the banner is created, so that even a very quick first load is seen.
    if (ads)
      ads->events(AdKind::Banner).loaded.Subscribe(*this, [this](const Info&) {
        // Loads can be reported repeatedly, since the service refreshes banners itself. Only the
        // first one acts here, so a refresh does not bring back a banner the game has hidden.
        if (_isBannerAdInitialized) return;
        if (showBannerAd) {
          if (auto* service = Ads()) service->ShowBanner(maxAndroidBannerAdUnitId);
        }
        // Set even when the banner was not shown: from here on ShowBannerAd and HideBannerAd talk
        // to the service themselves instead of only recording the wish.
        _isBannerAdInitialized = true;
      });
    if (auto* unit = GetComponent<BannerAdBehaviour>())
      unit->InitializeBannerAds(maxAndroidBannerAdUnitId, engine::Vec4{1.0f, 1.0f, 1.0f, 1.0f},
                                BannerAdBehaviour::BannerPosition::BottomCenter);
  }
  // Rewarded.
  if (maxAndroidRewardedAdUnitId.empty()) {
    PublishingLog.Info("RewardedAdUnitId is not set");
    // Leaves the method, which is fine only while the rewarded unit comes last; a unit added below
    // would be skipped as well.
    return;
  }
  if (ads) {
    auto& events = ads->events(AdKind::Rewarded);
    events.hidden.Subscribe(*this, [](const Info&) { OnAfterHideRewardedAdEvent().Invoke(); });
    // The reward has its own event, apart from the hiding one, so a listener that grants something
    // should wait for this one and not assume a reward when the ad closes.
    events.rewardReceived.Subscribe(*this, [](const Info&) { OnReceiveRewardEvent().Invoke(); });
  }
  if (auto* unit = GetComponent<RewardedAdBehaviour>())
    unit->InitializeRewardedAds(maxAndroidRewardedAdUnitId);
}

void LumbraPublishing::ForwardAdsToAnalytics() {
  engine::Scene& s = scene();
  // In a development build this can run before InitializeAds, which waits for the advertising
  // identifier. That works because the listeners attach to the service's events per ad kind and
  // need no unit id.
  auto* ads = s.Get<AdMediationService>();
  auto* analytics = s.Get<engine::AnalyticsService>();
  // Both services must be present now; if one is missing nothing is subscribed, and no later
  // attempt is made.
  if (!ads || !analytics) return;
  // First the analytics service's own follow-up of the impression-level revenue.
  analytics->SubscribeToAdImpressions(*ads);
  using Action = engine::AnalyticsService::AdAction;
  using Type = engine::AnalyticsService::AdType;
  using Info = AdMediationService::AdInfo;
  auto forward = [this, &s](engine::Event<const Info&>& event, Action action, Type type) {
    // The listener outlives this method, so it captures the scene, action and type but not the
    // event reference. The analytics service is looked up again for each notification.
    event.Subscribe(*this, [&s, action, type](const Info& info) {
      if (auto* service = s.Get<engine::AnalyticsService>())
        service->TrackAd(action, type, "max", info.adUnitId);
    });
  };
  // A show is counted when its revenue is reported, not when ShowAd is called, so an ad that fails
  // to display adds nothing here.
  forward(ads->events(AdKind::Interstitial).revenuePaid, Action::Show, Type::Interstitial);
  forward(ads->events(AdKind::Interstitial).clicked, Action::Clicked, Type::Interstitial);
  forward(ads->events(AdKind::Banner).revenuePaid, Action::Show, Type::Banner);
  forward(ads->events(AdKind::Banner).clicked, Action::Clicked, Type::Banner);
  forward(ads->events(AdKind::Rewarded).revenuePaid, Action::Show, Type::RewardedVideo);
  forward(ads->events(AdKind::Rewarded).clicked, Action::Clicked, Type::RewardedVideo);
}

// ---- attribution and analytics ----

void LumbraPublishing::TrackEvent(const std::string& adjustEventToken) {
  // Same as TrackAdjustEvent, under a shorter name.
  TrackAdjustEvent(adjustEventToken);
}

void LumbraPublishing::TrackAdjustEvent(const std::string& adjustEventToken) {
  engine::Scene* scene = engine::Scene::Active();
  // Nothing is queued on this path: without an active scene or attribution service the event is
  // dropped, unlike the analytics events below.
  if (auto* attribution = scene ? scene->Get<engine::AttributionService>() : nullptr)
    attribution->TrackEvent(adjustEventToken);
}

void LumbraPublishing::TrackGAProgressEvent(ProgressionStatus status, const std::string& progress,
                                            std::optional<int> score) {
  State().progressTracked.Invoke(status, progress, score);
  using Status = GameAnalyticsWrapper::ProgressionStatus;
  Status mapped = Status::Undefined;
  switch (status) {
    case ProgressionStatus::Start:
      mapped = Status::Start;
      break;
    case ProgressionStatus::Complete:
      mapped = Status::Complete;
      break;
    case ProgressionStatus::Fail:
      mapped = Status::Fail;
      break;
    default:  // Undefined and any value outside 1..3
      break;
  }
  GameAnalyticsWrapper::TrackProgressEvent(mapped, progress, score);
}

void LumbraPublishing::TrackGACustomEvent(const std::string& eventName,
                                          std::optional<float> eventValue) {
  // Goes through the wrapper's queue, so the game may call this before the ad service is ready and
  // the event is sent later.
  GameAnalyticsWrapper::TrackDesignEvent(eventName, eventValue);
}

// ---- ads ----

std::string LumbraPublishing::InterstitialAdUnitId() {
  // Returns a copy, so callers can keep the id even if the facade goes away; no facade and an
  // unset id both give an empty string.
  const LumbraPublishing* p = Instance();
  return p ? p->maxAndroidInterstitialAdUnitId : std::string();
}

std::string LumbraPublishing::BannerAdUnitId() {
  const LumbraPublishing* p = Instance();
  return p ? p->maxAndroidBannerAdUnitId : std::string();
}

std::string LumbraPublishing::RewardedAdUnitId() {
  const LumbraPublishing* p = Instance();
  return p ? p->maxAndroidRewardedAdUnitId : std::string();
}

bool LumbraPublishing::IsInterstitialAdReady() {
  const std::string id = InterstitialAdUnitId();
  // Also reached when there is no facade yet, so the warning does not always mean that the field
  // is empty.
  if (id.empty()) {
    PublishingLog.Warning("InterstitialAdUnitId is not set");
    return false;
  }
  const AdMediationService* ads = Ads();
  return ads && ads->IsAdReady(AdKind::Interstitial, id);
}

void LumbraPublishing::ShowInterstitialAd() {
  // When no ad is ready nothing happens at all: no event is raised and the ad timer keeps running.
  if (!IsInterstitialAdReady()) return;
  // The matching after-hide event is not raised here but by the hidden listener from
  // InitializeAds, once the service reports it.
  OnBeforeShowInterstitialEvent().Invoke();
  // The service and id are fetched again after the listeners have run, as those may have changed
  // the scene or the facade.
  if (auto* ads = Ads()) ads->ShowAd(AdKind::Interstitial, InterstitialAdUnitId());
  // The timer restarts when the show is requested, so the time the ad stays open counts towards
  // the next interval.
  if (AdTimer* timer = GetAdTimer()) timer->ResetTimer();
}

bool LumbraPublishing::IsRewardedAdReady() {
  const std::string id = RewardedAdUnitId();
  if (id.empty()) {
    PublishingLog.Warning("RewardedAdUnitId is not set");
    return false;
  }
  const AdMediationService* ads = Ads();
  return ads && ads->IsAdReady(AdKind::Rewarded, id);
}

void LumbraPublishing::ShowRewardedAd() {
  // Follows the interstitial sequence except that the ad timer is left alone: a rewarded ad does
  // not postpone the next interstitial.
  if (!IsRewardedAdReady()) return;
  OnBeforeShowRewardedAdEvent().Invoke();
  if (auto* ads = Ads()) ads->ShowAd(AdKind::Rewarded, RewardedAdUnitId());
}

void LumbraPublishing::ShowBannerAd() {
  LumbraPublishing* p = Instance();
  if (!p) return;
  // The wish is stored before the checks, so a call made before the first load is not lost: the
  // loaded listener reads the flag and shows the banner then.
  p->showBannerAd = true;
  if (p->maxAndroidBannerAdUnitId.empty() || !p->_isBannerAdInitialized) return;
  if (auto* ads = Ads()) ads->ShowBanner(p->maxAndroidBannerAdUnitId);
}

void LumbraPublishing::HideBannerAd() {
  LumbraPublishing* p = Instance();
  if (!p) return;
  // Stored first for the same reason: hiding before the first load keeps that load from showing
  // the banner.
  p->showBannerAd = false;
  if (p->maxAndroidBannerAdUnitId.empty() || !p->_isBannerAdInitialized) return;
  if (auto* ads = Ads()) ads->HideBanner(p->maxAndroidBannerAdUnitId);
}

float LumbraPublishing::GetBannerAdHeight() {
  const LumbraPublishing* p = Instance();
  // Depends on the wish to show, not on a loaded banner, so a layout can reserve the space before
  // the ad appears.
  if (!p || !p->showBannerAd) return 0.0f;
  const AdMediationService* ads = Ads();
  if (!ads) return 0.0f;
  const engine::Scene& scene = p->scene();
  const engine::Screen defaultScreen;
  const engine::Screen* screen = scene.Get<engine::Screen>();
  // Without a Screen service the size and dpi of a default-constructed one are used.
  if (!screen) screen = &defaultScreen;
  // Android's baseline is 160 dpi, where one density-independent unit is one pixel. The width is
  // converted to those units for the service and its answer back to pixels: 1080 pixels at 480 dpi
  // give density 3 and width 360, and a height of 50 comes back as 150. An unknown dpi of 0 gives
  // density 1, which also avoids dividing by zero.
  const float density = screen->dpi() > 0.0f ? screen->dpi() / 160.0f : 1.0f;
  return ads->AdaptiveBannerHeight(float(screen->width()) / density) * density;
}

void LumbraPublishing::ShowAppLovinMediationDebugger() {
  if (auto* ads = Ads()) ads->ShowMediationDebugger();
}

// ---- events ----

engine::Event<>& LumbraPublishing::OnBeforeShowInterstitialEvent() {
  return State().beforeShowInterstitial;
}
engine::Event<>& LumbraPublishing::OnAfterHideInterstitialEvent() {
  return State().afterHideInterstitial;
}
engine::Event<>& LumbraPublishing::OnBeforeShowRewardedAdEvent() {
  return State().beforeShowRewarded;
}
engine::Event<>& LumbraPublishing::OnAfterHideRewardedAdEvent() {
  return State().afterHideRewarded;
}
engine::Event<>& LumbraPublishing::OnReceiveRewardEvent() {
  return State().receiveReward;
}
engine::Event<LumbraPublishing::ProgressionStatus, const std::string&, std::optional<int>>&
LumbraPublishing::OnGAProgressEventTracked() {
  return State().progressTracked;
}

}  // namespace Lumbra
