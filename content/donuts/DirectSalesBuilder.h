// DirectSalesBuilder: the direct-sales yard — a paved yard behind a white fence with a gate under
// a pink awning (the big donut on top says what is sold), the walkway from the gate, the tables
// (each a round table with stools, its delivery pad and order balloon, and in its place until it
// is built the build site with its pad and price balloon), the customers' looks, the effects of
// a sale, the gate's signboard (the donuts sold) and the points where customers appear, pass
// the gate and vanish.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class DirectSalesArea;
class DirectSalesTable;

namespace content {

// Authored values of the yard: sizes and places in its local space, the customers' points in
// world units.
struct DirectSalesTuning {
  engine::Vec2 size{14.0f, 10.0f};  // the paved yard (x, z)
  float gateZ = 1.5f;               // the gate in the west fence
  float gateWidth = 3.2f;           // its opening
  std::vector<engine::Vec3> tableStacks{
      {-2.5f, 0.95f, 0.0f}, {1.5f, 0.95f, 0.0f}, {5.5f, 0.95f, 0.0f}};  // each table's donut stack
  engine::Vec3 padOffset{1.7f, 0.0f, -0.8f};     // the pads, beside a table's stack (the player
                                                 // standing there hides neither table nor group)
  engine::Vec2 padSize{1.6f, 1.6f};              // a pad's extent (x, z)
  engine::Vec3 balloonOffset{0.0f, 4.2f, 0.3f};  // the balloons, over it
  engine::Vec3 customersAppear{-41.0f, 0.0f, -7.75f};  // world: beyond the west hedge
  engine::Vec3 customersVanish{-41.0f, 0.0f, -7.75f};  // world: back the same way
  float customerScale = 2.0f;                          // the rig is about 1.8 tall
  float customerWalkSpeed = 4.0f;                      // units per second
  float customerGenerationInterval = 3.0f;             // seconds before the next group
};

// What was built.
struct DirectSalesParts {
  DirectSalesArea* area = nullptr;        // the yard
  std::vector<DirectSalesTable*> tables;  // in build order
};

DirectSalesParts BuildDirectSalesYard(engine::GameObject& parent, const engine::Vec3& position,
                                      const DirectSalesTuning& tuning = {});

}  // namespace content
