/*
 * Passes the banner's unit id, colour and position to the scene's ad mediation service in one
 * call; without that service the request is dropped and nothing is kept for later.
 */
#include "publishing/BannerAdBehaviour.h"

#include "engine/core/Scene.h"

namespace Lumbra {

void BannerAdBehaviour::InitializeBannerAds(const std::string& bannerAdUnitId,
                                            const engine::Vec4& backgroundColor,
                                            BannerPosition bannerPosition) {
  if (auto* ads = scene().Get<engine::AdMediationService>())
    ads->CreateBanner(bannerAdUnitId, backgroundColor, bannerPosition);
}

}  // namespace Lumbra
