/*
 * Assembles garden beds, fruit trees and the plot templates that hold them, wiring the sales
 * components to the models they need. The bed and tree builders give each fruit object a fruit
 * component, a mature model and, through AddHarvest, a trigger and an ear prefab. FruitPlotPrefab
 * puts one of the two beside an unbought site with its price balloon and pay pad, and
 * BuildFruitsAreaRoot makes a bare row object.
 */
#include "content/donuts/FruitAreaBuilder.h"

#include <memory>
#include <string>

#include "content/common/Balloons.h"
#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/donuts/DonutPalette.h"
#include "content/donuts/DonutPrefabs.h"
#include "content/common/ContributionAreaBuilder.h"
#include "data/ItemTypeExtension.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Shapes.h"
#include "sales/FruitOnGarden.h"
#include "sales/FruitOnTree.h"
#include "sales/FruitTree.h"
#include "sales/FruitsAreaRoot.h"
#include "sales/FruitsAreaUnit.h"
#include "sales/RealMowingEffect.h"
#include "ui/ContributionBalloon.h"

namespace content {

namespace {

using engine::Vec3;
namespace Shapes = engine::Shapes;
namespace dp = donut_palette;

// The harvest volume and the ear of a fruit object.
void AddHarvest(engine::GameObject& object, ItemType fruit, const FruitAreaTuning& t) {
  // The centre lies 0.4 above the fruit's origin. With the default radius of 0.7, a bed fruit at
  // height 0.3 is reached from 0.3 + 0.4 - 0.7 = 0, down to the ground.
  object.AddComponent<engine::SphereCollider>(Vec3(0, 0.4f, 0), t.harvestRadius).SetIsTrigger(true);
  object.AddComponent<RealMowingEffect>().earPrefab = EarPrefab(fruit);
}

}  // namespace

engine::GameObject& BuildGardenBed(engine::GameObject& parent, const Vec3& position, ItemType fruit,
                                   const FruitAreaTuning& t) {
  engine::GameObject& bed = AddAnchor(parent, "GardenBed", position);
  AddPart(bed, "Soil", Shapes::RoundedBox(Vec3(1.8f, 0.3f, 1.8f), 0.12f), dp::Soil,
          {Vec3(0, 0.15f, 0)}, false);
  auto shape = FruitShape(fruit);
  auto sprout = Share(Shapes::Cone(0.12f, 0.35f, 8));
  auto leaf = Lit(dp::Leaf);
  for (int i = 0; i < t.fruitsPerBed; ++i) {
    // Spreads the fruits evenly round a circle of radius 0.45: with three of them, i = 1 stands at
    // 120 degrees. A count of zero skips the loop, so it never divides by zero.
    const float a = engine::math::kPi * 2.0f * static_cast<float>(i) / t.fruitsPerBed;
    engine::GameObject& fruitObject = AddAnchor(
        bed, "Fruit" + std::to_string(i), Vec3(0.45f * std::cos(a), 0.3f, 0.45f * std::sin(a)));
    auto& garden = fruitObject.AddComponent<FruitOnGarden>();
    garden.itemType = fruit;
    garden.matureModel = &AddShape(fruitObject, *shape, t.fruitSize, "Mature");
    engine::GameObject& young = AddAnchor(fruitObject, "Immature", Vec3(0.0f));
    AddPart(young, "Sprout", sprout, leaf, {Vec3(0, 0.17f, 0)}, false);
    // A new bed starts ripe: the sprout is built hidden, and the mature model stays shown.
    young.SetActive(false);
    garden.immatureModel = &young;
    AddHarvest(fruitObject, fruit, t);
  }
  return bed;
}

FruitTree& BuildFruitTree(engine::GameObject& parent, const Vec3& position, ItemType fruit,
                          const FruitAreaTuning& t) {
  engine::GameObject& root = AddAnchor(parent, "FruitTree", position);
  auto& tree = root.AddComponent<FruitTree>();
  engine::GameObject& crown = AddAnchor(root, "ShakingOrigin", Vec3(0.0f));
  // Only the trunk and crown hang under this anchor. The fruits are children of the root, so
  // moving the anchor does not carry them along.
  tree.shakingOrigin = &crown.transform();
  const float s = t.treeHeight;
  AddPart(crown, "Trunk", Shapes::Cylinder(0.3f * s, 2.0f * s, 10), dp::Bark,
          {Vec3(0, 1.0f * s, 0)});
  // At a tree height of 1 the flattened crown reaches 1.5 * 0.85 = 1.275 below its centre, to
  // 1.725, and so covers the trunk's top at 2.0.
  AddPart(crown, "Crown", Shapes::Sphere(1.5f * s, 16, 12), dp::Leaf,
          {Vec3(0, 3.0f * s, 0), Vec3(0), Vec3(1.0f, 0.85f, 1.0f)});
  auto shape = FruitShape(fruit);
  for (size_t i = 0; i < t.treeFruitSpots.size(); ++i) {
    // The spots scale with the tree, so a height of 2 lifts a fruit from 2.6 to 5.2, but the
    // fruit's own size and harvest radius do not.
    engine::GameObject& fruitObject =
        AddAnchor(root, "TreeFruit" + std::to_string(i), t.treeFruitSpots[i] * s);
    auto& hanging = fruitObject.AddComponent<FruitOnTree>();
    hanging.itemType = fruit;
    hanging.matureModel = &AddShape(fruitObject, *shape, t.treeFruitSize, "Mature");
    AddHarvest(fruitObject, fruit, t);
    tree.fruits.emplace_back(hanging);
  }
  // The blocker has a fixed size and ignores the tree height.
  AddBlocker(root, "TrunkBlocker", Vec3(0, 1.5f, 0), Vec3(0.7f, 3.0f, 0.7f));
  return tree;
}

engine::PrefabRef FruitPlotPrefab(ItemType fruit, const FruitAreaTuning& t) {
  const bool garden = ItemTypeExtension::IsGardenFruit(fruit);
  // The tuning is captured by value because the default argument is a temporary that is gone once
  // this call's full expression ends.
  return engine::Prefab::Make(garden ? "GardenPlot" : "TreePlot", [fruit, t, garden](
                                                                      engine::GameObject& root) {
    auto& unit = root.AddComponent<FruitsAreaUnit>();
    engine::GameObject& unbought = AddAnchor(root, "InactiveModel", Vec3(0.0f));
    AddPart(unbought, "Site", Shapes::Box(Vec3(garden ? 1.9f : 3.4f, 0.04f, garden ? 1.9f : 3.4f)),
            dp::SiteMarker, {Vec3(0, 0.02f, 0)}, false);
    unit.inactiveModelContainer = &unbought;
    engine::GameObject& grown = AddAnchor(root, "ActiveModel", Vec3(0.0f));
    if (garden)
      BuildGardenBed(grown, Vec3(0.0f), fruit, t);
    else
      BuildFruitTree(grown, Vec3(0.0f), fruit, t);
    unit.activeModelContainer = &grown;
    // Balloon and pad both hang under the unbought model, so hiding that container hides them too.
    ContributionBalloon& price =
        BuildContributionBalloon(unbought, &root.transform(), Vec3(0, 3.0f, 0));
    BuildContributionArea(unbought, "ContributionArea", Vec3(0, 0, garden ? -1.9f : -2.6f), unit,
                          &price, {.size = {1.8f, 1.6f}});
  });
}

FruitsAreaRoot& BuildFruitsAreaRoot(engine::GameObject& parent, const Vec3& position,
                                    int rootIndex) {
  // The name counts from one and the stored index from zero: index 0 becomes FruitsArea1.
  engine::GameObject& root =
      AddAnchor(parent, "FruitsArea" + std::to_string(rootIndex + 1), position);
  auto& area = root.AddComponent<FruitsAreaRoot>();
  area.FruitsAreaRootIndex = rootIndex;
  return area;
}

}  // namespace content
