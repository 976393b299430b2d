// Lumbra::RewardedAdBehaviour: keeps one rewarded ad loaded (FullScreenAdBehaviour). Sits on the
// publishing facade's object, which initialises it.
#pragma once

#include "publishing/FullScreenAdBehaviour.h"

namespace Lumbra {

class RewardedAdBehaviour : public FullScreenAdBehaviour {
 public:
  RewardedAdBehaviour() : FullScreenAdBehaviour(AdKind::Rewarded) {}
  void InitializeRewardedAds(const std::string& loadAdUnitId) { Initialize(loadAdUnitId); }
  void LoadRewardedAd() { Load(); }
};

}  // namespace Lumbra
