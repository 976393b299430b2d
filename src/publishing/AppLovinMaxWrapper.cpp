/*
 * Brings the ad mediation service up in a fixed order and, as a separate step, registers the
 * device as a test device. Start-up attaches its listener first and calls Initialize last, so a
 * notification raised during that call still finds the listener. Both entry points are static and
 * keep nothing between calls; the callbacks live in shared pointers held by the lambdas.
 */
#include "publishing/AppLovinMaxWrapper.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/DeviceInfo.h"
#include "publishing/PublishingLog.h"

namespace Lumbra {

void AppLovinMaxWrapper::InitializeSdk(const engine::Component& owner, const std::string& sdkKey,
                                       std::function<void()> onComplete, bool verbose) {
  auto* ads = owner.scene().Get<engine::AdMediationService>();
  if (!ads) {
    PublishingLog.Warning("the ad mediation service is not installed; ads stay off");
    return;
  }
  // A scene without DeviceInfo counts as outside the editor, so the options are set there too.
  const auto* device = owner.scene().Get<engine::DeviceInfo>();
  // 1. Outside the editor: no data-processing options.
  if (!device || !device->isEditor()) ads->SetDataProcessingOptions({});
  // 2. Initialised: the consent card first when it applies.
  auto complete = std::make_shared<std::function<void()>>(std::move(onComplete));
  // Two nested lambdas need the completion callback after this call has returned, hence the shared
  // pointer. The service and owner are captured without ownership and must outlive the
  // subscription.
  ads->onInitialized().Subscribe(owner, [ads, complete, &owner] {
    if (ads->ConsentDialogApplies()) {
      ads->onConsentDialogDismissed().Subscribe(owner, [complete] {
        if (*complete) (*complete)();
      });
      // Shown only after the dismissal listener is attached, so even an immediate dismissal
      // completes the start-up.
      ads->ShowConsentDialog();
    } else if (*complete) {
      (*complete)();
    }
  });
  // 3. The key, the logging switch, then the start.
  ads->SetSdkKey(sdkKey);
  ads->SetVerboseLogging(verbose);
  ads->Initialize();
}

void AppLovinMaxWrapper::AttemptToEnableTestModeAsync(const engine::Component& requester,
                                                      std::function<void()> callback) {
  engine::Scene& scene = requester.scene();
  auto* device = scene.Get<engine::DeviceInfo>();
  auto shared = std::make_shared<std::function<void()>>(std::move(callback));
  auto run = [shared] {
    if (*shared) (*shared)();
  };
  const bool supported =
      device && device->RequestAdvertisingId(
                    requester, [&scene, run](const std::string& advertisingId, bool trackingEnabled,
                                             const std::string& error) {
                      PublishingLog.Info("advertisingId: {}, trackingEnabled: {}, error: {}",
                                         advertisingId, trackingEnabled, error);
                      // Looked up when the answer arrives, which may be after this method
                      // returned; the scene is held by reference and must still exist then.
                      if (auto* ads = scene.Get<engine::AdMediationService>())
                        ads->SetTestDeviceAdvertisingIds({advertisingId});
                      run();
                    });
  PublishingLog.Info("{}: {}", "isSupportedAdvertisingId", supported);
  // With no device service or a refused request the lambda above is not relied on: the callback
  // runs here, without a test device, so the caller's next step still happens.
  if (!supported) run();
}

}  // namespace Lumbra
