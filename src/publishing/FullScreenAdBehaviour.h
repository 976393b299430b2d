// Lumbra::FullScreenAdBehaviour: what the interstitial and the rewarded unit share — keeps one ad
// of its kind loaded in the ad mediation service: a load at start, the next one when an ad was
// hidden or failed to display, and after a failed load a retry that backs off exponentially
// (2, 4, 8, 16, 32, 64, 64, ... seconds of game time); a successful load resets the back-off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdMediationService.h"

namespace Lumbra {

class FullScreenAdBehaviour : public engine::Behaviour {
 public:
  using AdKind = engine::AdMediationService::AdKind;

  std::string adUnitId;  // the unit kept loaded
  int retryAttempt = 0;  // failed loads since the last success

  // Seconds before the next load after retryAttempt failures: 2^min(6, retryAttempt).
  static float RetryDelay(int retryAttempt);

 protected:
  explicit FullScreenAdBehaviour(AdKind kind) : _kind(kind) {}
  // Stores the id, subscribes to the unit's notifications and loads the first ad.
  void Initialize(const std::string& loadAdUnitId);
  void Load();

 private:
  AdKind _kind;  // interstitial or rewarded
};

}  // namespace Lumbra
