// DonutChainBuilder: the donut chain on its annex, west of the oil field — the two donut
// factories (legacy and chimney) in the north, the workers' idle row below them, the
// direct-sales yard in the south, the fruit areas in the west corner and the kitchen garden by
// the old west edge — and the DonutChain switch that brings it to life. Built only in a
// development game whose chain is switched on (DonutChain::IsSwitchedOn); the field then
// reaches west to take the annex in (WithDonutChainAnnex), so the camera and the character
// reach it.
#pragma once

#include <vector>

#include "content/common/IdleFieldLayout.h"
#include "content/donuts/DirectSalesBuilder.h"
#include "content/donuts/DonutsFactoryBuilder.h"
#include "content/donuts/WorkerBuilder.h"
#include "data/ContributionList.h"
#include "engine/math/Math.h"

class DonutChain;
class DonutsFactory;
class FruitTree;
class FruitsAreaRoot;
class IdleGameController;

namespace content {

// Where the chain stands (world units) and what it asks for.
struct DonutChainLayout {
  float annexWidth = 26.0f;                          // the field reaches this far further west
  engine::Vec3 legacyFactory{-17.0f, 0.0f, 15.5f};   // makes chocolate donuts (factory 0)
  engine::Vec3 chimneyFactory{-29.0f, 0.0f, 15.5f};  // makes strawberry donuts (factory 1)
  engine::Vec3 workersIdle{-21.0f, 0.0f, 8.5f};      // the middle of the workers' idle row
  engine::Vec3 yard{-24.0f, 0.0f, -6.0f};            // the direct-sales yard's middle
  engine::Vec3 gardenArea{-35.5f, 0.0f, 1.5f};       // the first garden plot (strawberries)
  engine::Vec3 treeArea{-33.5f, 0.0f, 9.5f};         // the tree plots' row (apples)
  engine::Vec3 kitchenBed{-14.5f, 0.0f, -1.0f};      // the bed that stands whatever the stage
  engine::Vec3 kitchenTree{-14.5f, 0.0f, 4.0f};      // and its tree
  // What the stage goal asks of the chain while it is switched on: chocolate donuts, the first
  // factory's, enough for several groups.
  ContributionList donutSalesGoal{{ItemType::Donut02Chocolate, 12}};
  WorkerTuning workers;           // the crew
  DirectSalesTuning directSales;  // the yard
};

// What was built, for tests and tools.
struct DonutChainObjects {
  DonutChain* chain = nullptr;                // the switch
  std::vector<DonutsFactoryParts> factories;  // in factory index order
  WorkerParts workers;                        // the crew and its controller
  DirectSalesParts directSales;               // the yard and its tables
  std::vector<FruitsAreaRoot*> fruitAreas;    // garden, then trees
  FruitTree* kitchenTree = nullptr;           // the standing tree
  engine::GameObject* kitchenBed = nullptr;   // the standing bed
};

// The field with the chain's annex taken in: its west edge moved out by annexWidth.
IdleFieldLayout WithDonutChainAnnex(IdleFieldLayout field, const DonutChainLayout& chain = {});

// Builds the chain under parent and registers its factories (and the worker records it needs)
// with the idle controller. Call it while the scene is being built, before its creation step.
DonutChainObjects BuildDonutChain(engine::Scene& scene, engine::GameObject& parent,
                                  IdleGameController& idle, const IdleFieldLayout& field,
                                  const DonutChainLayout& layout = {});

}  // namespace content
