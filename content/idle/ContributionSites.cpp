/*
 * Fits the two machines with price balloons and pay pads, then has the two shops built under the
 * facilities object. The result gathers plain pointers and parts for the caller to reach them by.
 */
#include "content/idle/ContributionSites.h"

#include "content/common/Balloons.h"
#include "content/common/ContributionAreaBuilder.h"
#include "engine/core/GameObject.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"

namespace content {

ContributionSitesObjects BuildContributionSites(engine::GameObject& facilities, OilJack& oilJack,
                                                OilChanger& oilChanger,
                                                const ContributionSitesLayout& layout) {
  ContributionSitesObjects built;
  engine::GameObject& jack = oilJack.gameObject();
  // The balloon comes first because the pad takes a pointer to it. Both are children of the
  // machine, so their offsets follow it wherever it stands.
  built.oilJackBalloon = &BuildContributionBalloon(jack, &jack.transform(), layout.oilJackBalloon);
  built.oilJackArea = &BuildContributionArea(jack, "ContributionArea", layout.oilJackArea, oilJack,
                                             built.oilJackBalloon);
  engine::GameObject& changer = oilChanger.gameObject();
  built.oilChangerBalloon =
      &BuildContributionBalloon(changer, &changer.transform(), layout.oilChangerBalloon);
  built.oilChangerArea = &BuildContributionArea(changer, "ContributionArea", layout.oilChangerArea,
                                                oilChanger, built.oilChangerBalloon);
  // Shop positions are relative to the facilities object, not to a machine.
  built.playerShop = BuildPlayerShop(facilities, layout.playerShop);
  built.factoryShop = BuildFactoryShop(facilities, layout.factoryShop);
  return built;
}

}  // namespace content
