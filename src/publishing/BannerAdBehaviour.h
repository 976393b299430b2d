// Lumbra::BannerAdBehaviour: creates the banner unit once, at a position and with a background
// colour; the facade shows it after its first load. The banner's notifications need nothing
// here, and banners are not retried by the game (the ad service refreshes them itself).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/services/AdMediationService.h"

namespace Lumbra {

class BannerAdBehaviour : public engine::Behaviour {
 public:
  using BannerPosition = engine::AdMediationService::BannerPosition;

  void InitializeBannerAds(const std::string& bannerAdUnitId, const engine::Vec4& backgroundColor,
                           BannerPosition bannerPosition);
};

}  // namespace Lumbra
