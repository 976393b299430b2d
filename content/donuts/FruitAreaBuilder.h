// FruitAreaBuilder: the fruit areas of the donut chain — the plot templates (a garden bed of
// fruit on the ground, or a fruit tree on a lawn, each with its unbought look and its pad), a
// row root per area, and the kitchen garden by the yard: a bed and a tree that stand whatever the
// stage, so that harvest and regrowth can be watched from the first stage on. Every fruit
// throws an ear of its kind when it is harvested.
#pragma once

#include <vector>

#include "data/ItemType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

class FruitOnGarden;
class FruitTree;
class FruitsAreaRoot;

namespace content {

// Authored values of the fruit.
struct FruitAreaTuning {
  int fruitsPerBed = 3;        // garden fruits on one bed
  float fruitSize = 0.9f;      // a garden fruit's model
  float treeFruitSize = 1.5f;  // a tree fruit's model, to read against the crown
  float harvestRadius = 0.7f;  // its harvest volume
  float treeHeight = 1.0f;     // a tree's size multiplier
  std::vector<engine::Vec3> treeFruitSpots{
      {0.9f, 2.6f, -0.6f}, {-0.9f, 2.9f, -0.5f}, {0.2f, 3.3f, -0.9f}, {-0.3f, 2.5f, 0.8f}};
};

// A bed of garden fruit of a kind (the plot's grown look, or the kitchen garden's bed).
engine::GameObject& BuildGardenBed(engine::GameObject& parent, const engine::Vec3& position,
                                   ItemType fruit, const FruitAreaTuning& tuning = {});
// A fruit tree of a kind with its fruits under the shaking crown.
FruitTree& BuildFruitTree(engine::GameObject& parent, const engine::Vec3& position, ItemType fruit,
                          const FruitAreaTuning& tuning = {});
// A plot template for FruitsAreaRoot::Initialize: garden or tree by the fruit's kind.
engine::PrefabRef FruitPlotPrefab(ItemType fruit, const FruitAreaTuning& tuning = {});
// An empty row root for Initialize, with its saved list index.
FruitsAreaRoot& BuildFruitsAreaRoot(engine::GameObject& parent, const engine::Vec3& position,
                                    int rootIndex);

}  // namespace content
