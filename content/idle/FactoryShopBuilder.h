// FactoryShopBuilder: the factory shop as it stands on the field — a kiosk with a counter, a back
// wall and a roof, and behind the counter its clerk in the look of each character family (only
// the stage's family shows). It sells nothing, so its contribution pad in front has no balloon.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class ContributionArea;
class FactoryShop;
class FactoryShopModel;

namespace content {

// Authored values of the factory shop, in its local space (+z points away from the camera).
struct FactoryShopTuning {
  engine::Vec3 counterSize{3.4f, 1.2f, 1.2f};  // the kiosk's counter
  float roofHeight = 4.0f;                     // its flat roof
  float roofDepth = 1.4f;                      // the roof covers the back of the kiosk
  float depth = 2.8f;                          // counter front to back wall
  float clerkScale = 2.2f;                     // the clerk (the rig is about 1.8 tall)
  engine::Vec3 clerk{0.0f, 0.0f, 1.1f};        // where the clerk stands, behind the counter
  engine::Vec3 areaOffset{0.0f, 0.0f, -2.7f};  // the pad, in front of the counter
};

struct FactoryShopParts {
  FactoryShop* shop = nullptr;        // the contributable that never takes anything
  FactoryShopModel* model = nullptr;  // its clerks
  ContributionArea* area = nullptr;   // its pad
};

FactoryShopParts BuildFactoryShop(engine::GameObject& parent, const engine::Vec3& position,
                                  const FactoryShopTuning& tuning = {});

}  // namespace content
