// Publishing: the publishing facade on a test scene — the service stand-ins recording in memory
// (quick: initialised after 0.5 s, loads after 1 s, cards closable after 3 s), the facade's
// object as the game authors it (ad timer, the three ad units, the facade set up before it
// wakes), and PublishingScene, a small scene around it with a screen, input, the UI and the
// device, whose frames are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/ServiceLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "publishing/AdTimer.h"
#include "publishing/BannerAdBehaviour.h"
#include "publishing/InterstitialAdBehaviour.h"
#include "publishing/LumbraPublishing.h"
#include "publishing/RewardedAdBehaviour.h"

namespace testing_support {

inline engine::AdMediationService::Settings QuickAds() {
  engine::AdMediationService::Settings s;
  s.initializeSeconds = 0.5f;
  s.loadSeconds = 1.0f;
  s.cardSeconds = 3.0f;
  return s;
}

// The stand-ins and the UI the ad cards need, each when the scene has none yet.
inline void InstallPublishingStandIns(engine::Scene& scene,
                                      engine::AdMediationService::Settings ads = QuickAds()) {
  scene.GetOrEmplace<engine::Input>();
  scene.GetOrEmplace<engine::ui::UiSystem>(scene);
  scene.GetOrEmplace<engine::ServiceLog>(scene.time());
  scene.GetOrEmplace<engine::AdMediationService>(ads);
  scene.GetOrEmplace<engine::AttributionService>(scene);
  scene.GetOrEmplace<engine::AnalyticsService>(scene);
}

// Ad-unit ids for tests.
inline const std::string kInterstitialId = "inter-unit-a1b2";
inline const std::string kBannerId = "banner-unit-c3d4";
inline const std::string kRewardedId = "reward-unit-e5f6";

// Sets all three ad-unit ids.
inline void WithAllAdUnits(Lumbra::LumbraPublishing& p) {
  p.maxAndroidInterstitialAdUnitId = kInterstitialId;
  p.maxAndroidBannerAdUnitId = kBannerId;
  p.maxAndroidRewardedAdUnitId = kRewardedId;
}

// The facade's object (call while the scene builds, or anywhere: it opens its own build scope);
// configure sets the facade's fields before it wakes. The ad timer waits an hour unless told.
inline Lumbra::LumbraPublishing& AddPublishing(
    engine::Scene& scene, const std::function<void(Lumbra::LumbraPublishing&)>& configure = {}) {
  engine::Scene::BuildScope scope(scene);
  engine::GameObject& object = scene.CreateGameObject("LumbraPublishing");
  object.AddComponent<Lumbra::AdTimer>().SetInterval(3600.0f);
  object.AddComponent<Lumbra::InterstitialAdBehaviour>();
  object.AddComponent<Lumbra::RewardedAdBehaviour>();
  object.AddComponent<Lumbra::BannerAdBehaviour>();
  auto& facade = object.AddComponent<Lumbra::LumbraPublishing>();
  if (configure) configure(facade);
  return facade;
}

// Presses and releases the pointer on the button's centre, stepping a frame after each.
inline void TapButton(engine::Scene& scene, engine::ui::Button* button, float dt = 0.1f) {
  ASSERT_NE(button, nullptr);
  const engine::Rect r = button->rectTransform().screenRect();
  const engine::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  engine::Input& input = engine::Input::Of(scene);
  input.PointerDown(centre);
  scene.Step(dt);
  input.PointerUp(centre);
  scene.Step(dt);
}

// The recorded lines (fields in their order) of a service ("ads", "analytics", "attribution"; all
// when empty), parsed.
inline std::vector<nlohmann::ordered_json> RecordedLines(const engine::Scene& scene,
                                                         const std::string& service = "",
                                                         const std::string& kind = "") {
  std::vector<nlohmann::ordered_json> out;
  const auto* log = scene.Get<engine::ServiceLog>();
  if (!log) return out;
  for (const std::string& line : log->lines()) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(line);
    if ((service.empty() || j["service"] == service) && (kind.empty() || j["kind"] == kind))
      out.push_back(std::move(j));
  }
  return out;
}

// A scene whose builder makes only the facade's object.
class PublishingScene {
 public:
  using Configure = std::function<void(Lumbra::LumbraPublishing&)>;

  explicit PublishingScene(Configure configure = {},
                           engine::AdMediationService::Settings ads = QuickAds(),
                           bool developmentBuild = false)
      : configure_(std::move(configure)) {
    scene.Emplace<engine::Screen>();
    engine::DeviceInfo::Settings device;
    device.developmentBuild = developmentBuild;
    scene.Emplace<engine::DeviceInfo>(device);
    InstallPublishingStandIns(scene, ads);
    scene.Load("publishing", [this](engine::Scene& s) { facade = &AddPublishing(s, configure_); });
  }

  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  // Steps until game time has advanced by seconds.
  void Seconds(double seconds, float dt = 0.1f) {
    const double until = scene.time().time() + seconds - 1e-6;
    while (scene.time().time() < until)
      scene.Step(dt);
  }
  engine::AdMediationService& ads() { return scene.Require<engine::AdMediationService>(); }
  std::vector<nlohmann::ordered_json> Lines(const std::string& service = "",
                                            const std::string& kind = "") const {
    return RecordedLines(scene, service, kind);
  }

  engine::Scene scene;                         // the test scene
  Lumbra::LumbraPublishing* facade = nullptr;  // the facade the builder made last

 private:
  Configure configure_;  // sets the facade's fields
};

}  // namespace testing_support
