// ContributionSites: every place on the idle field where the player pays — the pads in front of
// the oil jack and the oil changer with their price balloons over the machines, the player shop
// and the factory shop. BuildContributionSites puts them on the field around the machines the
// field builder made.
#pragma once

#include "content/idle/FactoryShopBuilder.h"
#include "content/idle/PlayerShopBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class ContributionArea;
class ContributionBalloon;
class OilChanger;
class OilJack;

namespace content {

// Where the pads, balloons and shops stand: pads and balloons relative to their machine, shops in
// world units (+z runs up the screen, away from the camera).
struct ContributionSitesLayout {
  engine::Vec3 oilJackArea{0.0f, 0.0f, -8.0f};        // before the jack's output pile
  engine::Vec3 oilJackBalloon{0.0f, 3.0f, -2.0f};     // over the pump, kept off the hedge
  engine::Vec3 oilChangerArea{0.4f, 0.0f, -7.6f};     // before the changer's output pile
  engine::Vec3 oilChangerBalloon{1.4f, 5.0f, -0.8f};  // over the machine
  engine::Vec3 playerShop{-6.0f, 0.0f, -11.0f};       // bottom left, by the start
  engine::Vec3 factoryShop{8.6f, 0.0f, 5.5f};         // on the right, between tank and changer
};

// What was built, for the scene builder, tests and tools.
struct ContributionSitesObjects {
  ContributionArea* oilJackArea = nullptr;           // the jack's pad
  ContributionBalloon* oilJackBalloon = nullptr;     // its price balloon
  ContributionArea* oilChangerArea = nullptr;        // the changer's pad
  ContributionBalloon* oilChangerBalloon = nullptr;  // its price balloon
  PlayerShopParts playerShop;                        // the player shop, its pad and balloon
  FactoryShopParts factoryShop;                      // the factory shop and its pad
};

ContributionSitesObjects BuildContributionSites(engine::GameObject& facilities, OilJack& oilJack,
                                                OilChanger& oilChanger,
                                                const ContributionSitesLayout& layout = {});

}  // namespace content
