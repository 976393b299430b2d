/*
 * Turns game events into "analytics" entries in the scene's ServiceLog. Initialize has to come
 * first: the Track methods pass through Ready, which drops whatever arrives earlier. Ad
 * impressions come in by a second path, a subscription to the ad service's revenue notifications.
 * The log is looked up for each entry, and in a scene without one the events simply go unrecorded.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/core/Scene.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceLog.h"
#include "engine/services/ServicesLog.h"

namespace engine {

const char* AnalyticsService::Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
    case ProgressionStatus::Undefined:
      break;
  }
  // Reached by Undefined and by a value outside the enum, so the result is never null.
  return "Undefined";
}

const char* AnalyticsService::Name(AdAction action) {
  return action == AdAction::Clicked ? "Clicked" : "Show";
}

const char* AnalyticsService::Name(AdType type) {
  switch (type) {
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::RewardedVideo:
      return "RewardedVideo";
    case AdType::Banner:
      break;
  }
  return "Banner";
}

void AnalyticsService::Configure(std::string gameKey, std::string secretKey) {
  gameKey_ = std::move(gameKey);
  secretKey_ = std::move(secretKey);
}

void AnalyticsService::Initialize() {
  if (initialized_) return;
  // Set before the log is looked up, so the service counts as initialised even where there is no
  // log.
  initialized_ = true;
  if (ServiceLog* log = scene_.Get<ServiceLog>())
    log->Record("analytics", "initialize", {{"keysSet", keysSet()}});
}

// One warning serves all kinds of event: if a design event and then a progression event come
// early, both are dropped but only the design event is named. Dropped events are not queued for
// later.
bool AnalyticsService::Ready(const char* what) {
  if (initialized_) return true;
  if (!warnedEarly_) {
    warnedEarly_ = true;
    ServicesLog.Warning("analytics: a {} event came before initialisation; dropped", what);
  }
  return false;
}

void AnalyticsService::TrackProgression(ProgressionStatus status, const std::string& progress,
                                        std::optional<int> score) {
  if (!Ready("progression")) return;
  ServiceLog::Fields fields{{"status", Name(status)}, {"progress", progress}};
  // The test is for presence, not value, so a score of 0 is still recorded.
  if (score) fields["score"] = *score;
  if (ServiceLog* log = scene_.Get<ServiceLog>()) log->Record("analytics", "progression", fields);
}

void AnalyticsService::TrackDesign(const std::string& eventName, std::optional<float> value) {
  if (!Ready("design")) return;
  ServiceLog::Fields fields{{"name", eventName}};
  if (value) fields["value"] = ServiceLog::Decimal(*value);
  if (ServiceLog* log = scene_.Get<ServiceLog>()) log->Record("analytics", "design", fields);
}

void AnalyticsService::TrackAd(AdAction action, AdType type, const std::string& adSdkName,
                               const std::string& placement) {
  if (!Ready("ad")) return;
  if (ServiceLog* log = scene_.Get<ServiceLog>())
    log->Record("analytics", "ad",
                {{"action", Name(action)},
                 {"adType", Name(type)},
                 {"adSdkName", adSdkName},
                 {"placement", placement}});
}

void AnalyticsService::SubscribeToAdImpressions(AdMediationService& ads) {
  // Acts once; a later call is ignored even if it passes another ad service, which prevents double
  // entries.
  if (followsImpressions_) return;
  followsImpressions_ = true;
  // The ad service may outlive this object and still hold the subscriptions, so they carry a weak
  // token to tell whether it is still there.
  std::weak_ptr<int> alive = alive_;
  for (const auto kind : {AdMediationService::AdKind::Interstitial,
                          AdMediationService::AdKind::Rewarded, AdMediationService::AdKind::Banner})
    ads.events(kind).revenuePaid.Subscribe([this, alive](const AdMediationService::AdInfo& info) {
      // The token must be tested first, because initialized_ is a member and can't be read once
      // the object is gone. Impressions before initialisation are dropped without Ready's warning.
      if (alive.expired() || !initialized_) return;
      if (ServiceLog* log = scene_.Get<ServiceLog>())
        log->Record("analytics", "impression",
                    {{"adType", AdMediationService::KindName(info.kind)},
                     {"placement", info.adUnitId},
                     {"network", info.networkName},
                     {"revenue", info.revenue}});
    });
}

}  // namespace engine
