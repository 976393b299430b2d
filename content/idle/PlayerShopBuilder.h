// PlayerShopBuilder: the player shop as it stands on the field — a booth with a striped awning
// and a plinth on its counter showing the upgrade on sale (a pair of running shoes for the second
// player grade, a big backpack for the third, each built by its own template so that the bought
// one can fly to the player as a copy), the price balloon over it and the contribution pad in
// front of it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

class ContributionArea;
class ContributionBalloon;
class PlayerShop;

namespace content {

// Authored values of the player shop, in its local space (+z points away from the camera).
struct PlayerShopTuning {
  engine::Vec3 counterSize{4.6f, 1.3f, 1.8f};    // the booth's counter
  float awningHeight = 3.8f;                     // the striped awning behind it
  float awningDepth = 1.4f;                      // its depth
  engine::Vec3 plinth{0.0f, 1.3f, 0.0f};         // where the display stands, on the counter
  float plinthRadius = 0.9f;                     // its disc
  float plinthHeight = 0.3f;                     // and its thickness
  float modelScale = 2.0f;                       // the display models' size
  engine::Vec3 areaOffset{0.0f, 0.0f, -3.3f};    // the pad, in front of the counter
  engine::Vec3 balloonOffset{3.0f, 7.0f, 0.4f};  // the price balloon, over the awning's inner end
};

// The shop and what the scene builder and tests reach.
struct PlayerShopParts {
  PlayerShop* shop = nullptr;              // the contributable
  ContributionArea* area = nullptr;        // its pad
  ContributionBalloon* balloon = nullptr;  // its price balloon
};

// The display models, each a template of its own.
engine::PrefabRef RunningShoesPrefab();
engine::PrefabRef BigBackpackPrefab();

PlayerShopParts BuildPlayerShop(engine::GameObject& parent, const engine::Vec3& position,
                                const PlayerShopTuning& tuning = {});

}  // namespace content
