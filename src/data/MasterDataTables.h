// MasterData::Tables: the ready-to-index tables of one load, shared by the loader (MasterData.cpp)
// and the accessors (MasterDataTables.cpp); nothing else includes it.
#pragma once

#include <vector>

#include "data/MasterData.h"

struct MasterData::Tables {
  ::Constants constants;                                                    // the one constants row
  int totalStageCount = 0;                                                  // kept stage rows
  std::vector<DirectSalesTableDefinition> directSalesTables;                // by table index
  std::vector<DirectSalesCustomersDefinition> directSalesCustomersOfStage;  // by stage
  std::vector<StageGround> groundOfStage;                                   // by kept row
  std::vector<StageDecoration> decorationOfStage;                           // by kept row
  std::vector<ContributionList> gardenUnitRequiredContributions;            // by unit
  std::vector<int> gardenSizeOfStage;                                       // by stage
  std::vector<ContributionList> fruitsGardenUnitRequiredContributions;      // by unit
  std::vector<int> fruitsGardenSizeOfStage;                                 // by stage
  std::vector<ContributionList> fruitsTreeUnitRequiredContributions;        // by tree
  std::vector<int> fruitsTreeSizeOfStage;                                   // by stage
  std::vector<float> playerSpeedOfGrade;                                    // by grade
  std::vector<int> playerMaxStocksOfGrade;                                  // by grade
  std::vector<int> playerMaxStackHeightOfGrade;                             // by grade
  std::vector<ContributionList> oilJackRequiredContributionsToGrade;        // by grade
  std::vector<Store::Stock> oilJackMaxStocksOfGrade;                        // by grade
  std::vector<float> oilJackProcessCountPerMinOfGrade;                      // by grade
  std::vector<int> oilJackMaxGradeOfStage;                                  // by stage
  std::vector<ContributionList> oilChangerRequiredContributionsToGrade;     // by grade
  std::vector<Store::Stock> oilChangerMaxStocksOfGrade;                     // by grade
  std::vector<float> oilChangerProcessCountPerMinOfGrade;                   // by grade
  std::vector<int> oilChangerMaxGradeOfStage;                               // by stage
  std::vector<ContributionList> donutsFactoryRequiredContributionsToGrade;  // by grade
  std::vector<Store::Stock> donutsFactoryMaxStocksOfGrade;                  // by grade
  std::vector<float> donutsFactoryProcessCountPerMinOfGrade;                // by grade
  std::vector<JetpackGrade> jetpackGrades;                            // by grade, 0-based grade
  std::vector<ContributionList> jetpackRequiredContributionsToGrade;  // by grade
  std::vector<int> jetpackMaxGradeOfStage;                            // by stage
  std::vector<ShopTarget> playerShopGradeUpTargets;                   // in file order
  std::vector<ShopTarget> factoryShopGradeUpTargets;                  // always empty
};
