/*
 * Keeps one ad unit loaded by reacting to the service's notifications: a hidden or failed ad leads
 * back to Load, directly or through a scheduled retry. Initialize subscribes before the first Load
 * so that an early answer is not missed.
 */
#include "publishing/FullScreenAdBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"

namespace Lumbra {

float FullScreenAdBehaviour::RetryDelay(int attempt) {
  // The cap is on the exponent: attempt 3 gives 8 seconds, attempts 6 and 9 both give 64.
  return std::exp2(float(std::min(6, attempt)));
}

void FullScreenAdBehaviour::Initialize(const std::string& loadAdUnitId) {
  adUnitId = loadAdUnitId;
  auto* ads = scene().Get<engine::AdMediationService>();
  if (!ads) return;
  auto& events = ads->events(_kind);
  using Info = engine::AdMediationService::AdInfo;
  events.loaded.Subscribe(*this, [this](const Info&) { retryAttempt = 0; });
  events.loadFailed.Subscribe(*this, [this](const Info&) {
    // Counted before the delay is computed, so the first failure waits 2 seconds, not 1.
    ++retryAttempt;
    scene().scheduler().Invoke(*this, RetryDelay(retryAttempt), [this] { Load(); });
  });
  events.displayFailed.Subscribe(*this, [this](const Info&) { Load(); });
  events.hidden.Subscribe(*this, [this](const Info&) { Load(); });
  // Displayed, clicked, reward and revenue: the facade forwards them; nothing to do here.
  Load();
}

void FullScreenAdBehaviour::Load() {
  if (auto* ads = scene().Get<engine::AdMediationService>()) ads->LoadAd(_kind, adUnitId);
}

}  // namespace Lumbra
