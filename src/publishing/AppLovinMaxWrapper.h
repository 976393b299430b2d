// Lumbra::AppLovinMaxWrapper: the start-up of the ad mediation service — its data-processing
// options, its initialised notification (with the consent card first when consent applies), the
// key and the logging switch — and its test mode, which registers this device's advertising
// identifier as the only test device. Works on the active scene's AdMediationService; without
// one nothing starts.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace Lumbra {

class AppLovinMaxWrapper {
 public:
  // Starts the service; onComplete runs once it has initialised and any consent card was
  // dismissed. The subscriptions end with owner.
  static void InitializeSdk(const engine::Component& owner, const std::string& sdkKey,
                            std::function<void()> onComplete, bool verbose);
  // Asks the device for its advertising identifier; when it arrives (or at once when the request
  // is not supported) it becomes the service's only test device and callback runs. Logs the
  // identifier: call it in development builds only.
  static void AttemptToEnableTestModeAsync(const engine::Component& requester,
                                           std::function<void()> callback);
};

}  // namespace Lumbra
