/*
 * Puts the publishing services on a scene and then builds the objects that use them. The scene
 * itself is the shared state: the settings stored there by the install step are read back when the
 * facade and its ad timer are filled in. Building first adds defaults for whatever the scene
 * lacks, so it works with or without a prior install.
 */
#include "content/publishing/PublishingBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ServiceLog.h"
#include "publishing/AdTimer.h"
#include "publishing/BannerAdBehaviour.h"
#include "publishing/InterstitialAdBehaviour.h"
#include "publishing/LumbraPublishing.h"
#include "publishing/RewardedAdBehaviour.h"
#include "stage/AdTimeObserver.h"

namespace content {

using Lumbra::LumbraPublishing;

// Run this before BuildPublishing, which copies the settings into the facade and timer once;
// settings installed later would not reach them.
void InstallPublishingServices(engine::Scene& scene, const PublishingSettings& settings,
                               const Lumbra::GameAnalyticsSettings& keys,
                               const std::filesystem::path& recordFile,
                               bool openMediationDebugger) {
  scene.Emplace<PublishingSettings>(settings);
  scene.Emplace<engine::ServiceLog>(scene.time(), recordFile);
  auto& ads = scene.Emplace<engine::AdMediationService>(settings.standIn);
  scene.Emplace<engine::AttributionService>(scene);
  // The analytics service's own settings: the keys of the platform the game stands in for.
  scene.Emplace<engine::AnalyticsService>(scene).Configure(keys.gameAnalyticsAndroidGameKey,
                                                           keys.gameAnalyticsAndroidSecretKey);
  // The lambda outlives this call, but ads refers to the service held by the scene, not to a
  // local. The delay is worked out when initialisation is reported: a loadSeconds of 2 gives 2.5.
  if (openMediationDebugger)
    ads.onInitialized().Subscribe([&ads] {
      // Opens the debugger with the ad units known and loaded where they can be.
      ads.ShowMediationDebuggerAfter(ads.settings().loadSeconds + 0.5f);
    });
}

void EnsurePublishingServices(engine::Scene& scene) {
  // Defaults go in only when no settings are present, so installed ones survive and the
  // dereference below cannot meet null.
  if (!scene.Get<PublishingSettings>()) scene.Emplace<PublishingSettings>();
  const PublishingSettings& settings = *scene.Get<PublishingSettings>();
  scene.GetOrEmplace<engine::ServiceLog>(scene.time());
  scene.GetOrEmplace<engine::AdMediationService>(settings.standIn);
  scene.GetOrEmplace<engine::AttributionService>(scene);
  // Unlike the install step, no Configure call follows, so a service created here gets no keys.
  scene.GetOrEmplace<engine::AnalyticsService>(scene);
}

void BuildPublishing(engine::Scene& scene) {
  EnsurePublishingServices(scene);
  const PublishingSettings& settings = *scene.Get<PublishingSettings>();
  // Every field is set before the facade wakes.
  engine::Scene::BuildScope scope(scene);

  engine::GameObject& object = scene.CreateGameObject("LumbraPublishing");
  auto& timer = object.AddComponent<Lumbra::AdTimer>();
  // Only the interval comes from the settings, 60 seconds unless changed; the three switches below
  // are constants from the header.
  timer.SetInterval(settings.adTimerInterval);
  timer.SetAutoPlay(AdTimerAutoPlay);
  timer.SetEnabledInEditor(AdTimerEnabledInEditor);
  timer.SetEnabledInDevelopmentBuild(AdTimerEnabledInDevelopmentBuild);
  object.AddComponent<Lumbra::InterstitialAdBehaviour>();
  object.AddComponent<Lumbra::RewardedAdBehaviour>();
  object.AddComponent<Lumbra::BannerAdBehaviour>();
  auto& facade = object.AddComponent<LumbraPublishing>();
  // Fields are copied one by one, so a new setting for the facade needs its own line here.
  facade.adjustAppToken = settings.adjustAppToken;
  facade.adjustLogLevel = settings.adjustLogLevel;
  facade.maxSDKKey = settings.maxSDKKey;
  facade.maxIOSInterstitialAdUnitId = settings.maxIOSInterstitialAdUnitId;
  facade.maxIOSBannerAdUnitId = settings.maxIOSBannerAdUnitId;
  facade.maxIOSRewardedAdUnitId = settings.maxIOSRewardedAdUnitId;
  facade.maxAndroidInterstitialAdUnitId = settings.maxAndroidInterstitialAdUnitId;
  facade.maxAndroidBannerAdUnitId = settings.maxAndroidBannerAdUnitId;
  facade.maxAndroidRewardedAdUnitId = settings.maxAndroidRewardedAdUnitId;
  facade.showBannerAd = settings.showBannerAd;
  facade.maxVerboseLogging = settings.maxVerboseLogging;

  // The idle game catches up with the time an ad took.
  scene.CreateGameObject("AdTimeObserver").AddComponent<AdTimeObserver>();
}

}  // namespace content
