/*
 * Accumulates game time while running is permitted and tries an interstitial once the interval is
 * reached.
 */
#include "publishing/AdTimer.h"

#include "engine/core/Scene.h"
#include "engine/services/DeviceInfo.h"
#include "publishing/LumbraPublishing.h"

namespace Lumbra {

void AdTimer::Update() {
  const auto* device = scene().Get<engine::DeviceInfo>();
  if (device && device->isEditor() && !enabledInEditor) return;
  if (device && device->isDevelopmentBuild() && !enabledInDevelopmentBuild) return;
  if (!_update) return;
  _time += scene().time().deltaTime();
  if (autoPlay && _time >= interval) {
    if (LumbraPublishing::IsInterstitialAdReady()) LumbraPublishing::ShowInterstitialAd();
    // Restarts even when no ad was ready, so the next try comes a full interval later.
    _time = 0.0f;
  }
}

}  // namespace Lumbra
