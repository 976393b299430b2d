// AnalyticsService: a local stand-in for an analytics service. It is configured with its game
// and secret keys (its own settings; they never leave it), initialises when its host object
// (AnalyticsHost) wakes, and then takes progression events (status, progress text, score when
// given), design events (name, value when given) and ad events (action, ad type, the ad service's
// name, placement); it can follow the ad service's impression-level revenue by itself. What the
// real service would have been sent goes to the scene's ServiceLog ("analytics"), in call order.
// Events sent before initialisation are dropped with a warning, as the real service does.
// Installed on the scene as a service (scene.Emplace<engine::AnalyticsService>(scene)).
// Depends on engine/core, ServiceLog and AdMediationService.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class AdMediationService;
class Scene;

class AnalyticsService {
 public:
  enum class ProgressionStatus { Undefined, Start, Complete, Fail };
  enum class AdAction { Show, Clicked };
  enum class AdType { Interstitial, RewardedVideo, Banner };

  explicit AnalyticsService(Scene& scene) : scene_(scene) {}

  // The service's own keys; never logged or recorded.
  void Configure(std::string gameKey, std::string secretKey);
  bool keysSet() const { return !gameKey_.empty() && !secretKey_.empty(); }
  // Once; later calls do nothing.
  void Initialize();
  bool isInitialized() const { return initialized_; }

  void TrackProgression(ProgressionStatus status, const std::string& progress,
                        std::optional<int> score = std::nullopt);
  void TrackDesign(const std::string& eventName, std::optional<float> value = std::nullopt);
  void TrackAd(AdAction action, AdType type, const std::string& adSdkName,
               const std::string& placement);
  // Records every revenue notification of the ad service as an impression, from now on (once).
  void SubscribeToAdImpressions(AdMediationService& ads);

  static const char* Name(ProgressionStatus status);
  static const char* Name(AdAction action);
  static const char* Name(AdType type);

 private:
  // Whether an event may be recorded now (warns once when not).
  bool Ready(const char* what);

  Scene& scene_;                                           // where the ServiceLog is
  std::string gameKey_;                                    // never logged
  std::string secretKey_;                                  // never logged
  bool initialized_ = false;                               // Initialize ran
  bool warnedEarly_ = false;                               // warned of an event before it
  bool followsImpressions_ = false;                        // subscribed to the ad revenue
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // handlers elsewhere check it
};

}  // namespace engine
