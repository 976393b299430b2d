// Lumbra::InterstitialAdBehaviour: keeps one interstitial loaded (FullScreenAdBehaviour). Sits on
// the publishing facade's object, which initialises it.
#pragma once

#include "publishing/FullScreenAdBehaviour.h"

namespace Lumbra {

class InterstitialAdBehaviour : public FullScreenAdBehaviour {
 public:
  InterstitialAdBehaviour() : FullScreenAdBehaviour(AdKind::Interstitial) {}
  void InitializeInterstitialAds(const std::string& loadAdUnitId) { Initialize(loadAdUnitId); }
  void LoadInterstitial() { Load(); }
};

}  // namespace Lumbra
