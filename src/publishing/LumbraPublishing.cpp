// Placeholder bodies so the callers build; the facade proper replaces this file.
#include "publishing/LumbraPublishing.h"

#include "engine/core/Scene.h"
#include "publishing/AdTimer.h"

namespace Lumbra {
namespace {
struct PublishingEvents {
  engine::Event<> beforeShowInterstitial, afterHideInterstitial, beforeShowRewarded,
      afterHideRewarded, receiveReward;
};
PublishingEvents& Events() {
  return engine::Scene::RequireActive().GetOrEmplace<PublishingEvents>();
}
}  // namespace

LumbraPublishing* LumbraPublishing::Instance() {
  return nullptr;
}
AdTimer* LumbraPublishing::GetAdTimer() {
  return nullptr;
}
void LumbraPublishing::TrackEvent(const std::string&) {}
void LumbraPublishing::TrackAdjustEvent(const std::string&) {}
void LumbraPublishing::TrackGAProgressEvent(ProgressionStatus, const std::string&,
                                            std::optional<int>) {}
void LumbraPublishing::TrackGACustomEvent(const std::string&, std::optional<float>) {}
bool LumbraPublishing::IsInterstitialAdReady() {
  return false;
}
void LumbraPublishing::ShowInterstitialAd() {}
bool LumbraPublishing::IsRewardedAdReady() {
  return false;
}
void LumbraPublishing::ShowRewardedAd() {}
void LumbraPublishing::ShowBannerAd() {}
void LumbraPublishing::HideBannerAd() {}
float LumbraPublishing::GetBannerAdHeight() {
  return 0.0f;
}
void LumbraPublishing::ShowAppLovinMediationDebugger() {}
std::string LumbraPublishing::InterstitialAdUnitId() {
  return {};
}
std::string LumbraPublishing::BannerAdUnitId() {
  return {};
}
std::string LumbraPublishing::RewardedAdUnitId() {
  return {};
}
engine::Event<>& LumbraPublishing::OnBeforeShowInterstitialEvent() {
  return Events().beforeShowInterstitial;
}
engine::Event<>& LumbraPublishing::OnAfterHideInterstitialEvent() {
  return Events().afterHideInterstitial;
}
engine::Event<>& LumbraPublishing::OnBeforeShowRewardedAdEvent() {
  return Events().beforeShowRewarded;
}
engine::Event<>& LumbraPublishing::OnAfterHideRewardedAdEvent() {
  return Events().afterHideRewarded;
}
engine::Event<>& LumbraPublishing::OnReceiveRewardEvent() {
  return Events().receiveReward;
}

void AdTimer::Update() {}

}  // namespace Lumbra
