/*
 * Assembles the donut chain under one root and connects it to the idle controller. BuildDonutChain
 * makes factories, workers, yard and fruit areas first, because the DonutChain component added
 * last is given pointers to them. WithDonutChainAnnex is a separate step that widens the field.
 */
#include "content/donuts/DonutChainBuilder.h"

#include "content/common/ShapeKit.h"
#include "content/donuts/DonutPrefabs.h"
#include "content/donuts/FruitAreaBuilder.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavField.h"
#include "production/DonutsFactory.h"
#include "sales/DirectSalesArea.h"
#include "sales/DonutChain.h"
#include "sales/FruitTree.h"
#include "sales/FruitsAreaRoot.h"
#include "stage/IdleGameController.h"
#include "workers/WorkerController.h"

namespace content {

// The field is taken by value, so the caller's layout is unchanged. West is -x, hence the
// subtraction.
IdleFieldLayout WithDonutChainAnnex(IdleFieldLayout field, const DonutChainLayout& chain) {
  field.fieldMin.x -= chain.annexWidth;
  return field;
}

// Expects a field that already includes the annex; it isn't widened here.
DonutChainObjects BuildDonutChain(engine::Scene& scene, engine::GameObject& parent,
                                  IdleGameController& idle, const IdleFieldLayout& field,
                                  const DonutChainLayout& l) {
  DonutChainObjects built;
  InstallDonutPrefabs(idle);
  engine::GameObject& root = AddAnchor(parent, "DonutChain", engine::Vec3(0.0f));
  // The workers walk the whole field, annex included.
  engine::NavField::Of(scene).SetArea(field.fieldMin, field.fieldMax);

  // Each factoryIndex matches the factory's position in the list, so keep the order of these two
  // calls.
  built.factories.push_back(BuildDonutsFactory(
      root, l.legacyFactory, {.chimney = false, .factoryIndex = 0, .donutIndex = 1}));
  built.factories.push_back(BuildDonutsFactory(
      root, l.chimneyFactory, {.chimney = true, .factoryIndex = 1, .donutIndex = 2}));
  // Replaces whatever the controller listed before, so its positions match the factory indices
  // too.
  idle.donutsFactories.clear();
  for (const auto& parts : built.factories)
    idle.donutsFactories.emplace_back(parts.factory);

  built.workers = BuildWorkers(root, l.workersIdle, l.workers);
  // The limit follows the number of workers actually built.
  idle.maxWorkersCount = static_cast<int>(built.workers.workers.size());
  built.directSales = BuildDirectSalesYard(root, l.yard, l.directSales);

  FruitsAreaRoot& garden = BuildFruitsAreaRoot(root, l.gardenArea, 0);
  FruitsAreaRoot& trees = BuildFruitsAreaRoot(root, l.treeArea, 1);
  built.fruitAreas = {&garden, &trees};
  engine::GameObject& kitchen = AddAnchor(root, "KitchenGarden", engine::Vec3(0.0f));
  built.kitchenBed = &BuildGardenBed(kitchen, l.kitchenBed, ItemType::Topping02Strawberry);
  // The second bed lies 2.2 further south and isn't reported in the result.
  BuildGardenBed(kitchen, l.kitchenBed + engine::Vec3(0, 0, -2.2f), ItemType::Topping06Blueberry);
  built.kitchenTree = &BuildFruitTree(kitchen, l.kitchenTree, ItemType::Topping05Apple);

  auto& chain = root.AddComponent<DonutChain>();
  chain.workerController = built.workers.controller;
  chain.directSalesArea = built.directSales.area;
  chain.fruitAreas = {
      {&garden, ItemType::Topping02Strawberry, FruitPlotPrefab(ItemType::Topping02Strawberry)},
      {&trees, ItemType::Topping05Apple, FruitPlotPrefab(ItemType::Topping05Apple)}};
  chain.donutSalesGoal = l.donutSalesGoal;
  // The kitchen garden counts as a harvest area although it isn't among the fruitAreas above.
  chain.harvestAreas = {&kitchen, &garden.gameObject(), &trees.gameObject()};
  built.chain = &chain;
  return built;
}

}  // namespace content
