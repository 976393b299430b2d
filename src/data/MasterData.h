// MasterData: the game's balance tables (stages, grades of every facility and of the player,
// prices, stage goals, stage dressing, global constants), read once from the fourteen master JSON
// files, filtered, stably sorted and turned into ready-to-index lists. Read-only after Load.
//
// Indexing: every ...OfStage list is indexed by the 0-based stage index and has TotalStageCount()
// entries (the two background lists have one entry per kept row); every ...OfGrade / ...ToGrade
// list is indexed by the 0-based grade index (file grade - 1). The price of going from grade g to
// g + 1 is entry g + 1 of the ToGrade list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Constants.h"
#include "data/ContributionList.h"
#include "data/DirectSalesCustomersDefinition.h"
#include "data/DirectSalesTableDefinition.h"
#include "data/GradeUpTarget.h"
#include "data/JetpackGrade.h"
#include "data/MasterDataError.h"
#include "data/StageDecoration.h"
#include "data/StageGround.h"
#include "data/store/Stock.h"

namespace engine {
class Resources;
}

class MasterData {
 public:
  // A player-shop row made ready for the shop.
  struct ShopTarget {
    int minStageIndex = 0;                       // first stage index in which the row is offered
    ContributionList requiredItems;              // [(Money, price)], or empty when free
    GradeUpTarget target = GradeUpTarget::None;  // what the row grades up
    int targetGrade = 0;                         // 0-based grade the row grants
    bool isPrior = false;                        // offered before rows that are not prior
  };

  // Reads a text resource by its path ("TextAssets/Master/stages"); throws when it is missing.
  using TextReader = std::function<std::string(std::string_view resourcePath)>;

  static constexpr int MaxSourceTypesCountOfOilChanger = 1;     // length of its Stock::sources
  static constexpr int MaxSourceTypesCountOfDonutsFactory = 2;  // length of its Stock::sources

  // Loads every table from the resources; on any fault throws MasterDataError and keeps the
  // tables of the previous load.
  static void Load(const engine::Resources& resources);
  // The same over any reader of texts (tests and fuzzing feed texts directly).
  static void Load(const TextReader& read);
  // Load, unless this game's tables were last loaded from these same resources (the start-up
  // reads them once to report a broken file; the game shell then needs no second read).
  static void LoadIfNeeded(const engine::Resources& resources);
  // The resource paths of the fourteen files, in the order Load reads them.
  static const std::vector<std::string>& ResourcePaths();

  static const ::Constants& Constants();
  static int TotalStageCount();
  static const std::vector<DirectSalesTableDefinition>& DirectSalesTables();
  static const std::vector<DirectSalesCustomersDefinition>& DirectSalesCustomersOfStage();
  static const std::vector<StageGround>& GroundOfStage();
  static const std::vector<StageDecoration>& DecorationOfStage();
  static const std::vector<ContributionList>& GardenUnitRequiredContributions();
  static const std::vector<int>& GardenSizeOfStage();
  static const std::vector<ContributionList>& FruitsGardenUnitRequiredContributions();
  static const std::vector<int>& FruitsGardenSizeOfStage();
  static const std::vector<ContributionList>& FruitsTreeUnitRequiredContributions();
  static const std::vector<int>& FruitsTreeSizeOfStage();
  static const std::vector<float>& PlayerSpeedOfGrade();
  static const std::vector<int>& PlayerMaxStocksOfGrade();
  static const std::vector<int>& PlayerMaxStackHeightOfGrade();
  static const std::vector<ContributionList>& OilJackRequiredContributionsToGrade();
  static const std::vector<Store::Stock>& OilJackMaxStocksOfGrade();
  static const std::vector<float>& OilJackProcessCountPerMinOfGrade();
  static const std::vector<int>& OilJackMaxGradeOfStage();
  static const std::vector<ContributionList>& OilChangerRequiredContributionsToGrade();
  static const std::vector<Store::Stock>& OilChangerMaxStocksOfGrade();
  static const std::vector<float>& OilChangerProcessCountPerMinOfGrade();
  static const std::vector<int>& OilChangerMaxGradeOfStage();
  static const std::vector<ContributionList>& DonutsFactoryRequiredContributionsToGrade();
  static const std::vector<Store::Stock>& DonutsFactoryMaxStocksOfGrade();
  static const std::vector<float>& DonutsFactoryProcessCountPerMinOfGrade();
  static const std::vector<JetpackGrade>& JetpackGrades();
  static const std::vector<ContributionList>& JetpackRequiredContributionsToGrade();
  static const std::vector<int>& JetpackMaxGradeOfStage();
  static const std::vector<ShopTarget>& PlayerShopGradeUpTargets();
  static const std::vector<ShopTarget>& FactoryShopGradeUpTargets();

  struct Tables;

  // One set of tables per game: a service of the scene (see game/GameContext.h). Made empty;
  // Load fills the one of the active scene.
  MasterData();
  ~MasterData();
  MasterData(const MasterData&) = delete;
  MasterData& operator=(const MasterData&) = delete;

 private:
  // The active scene's game's master data, and the tables of its last successful load.
  static MasterData& active();
  static Tables& current();

  std::unique_ptr<Tables> _tables;  // the loaded tables (empty ones before the first load)
  std::string _loadedFrom;          // resource root they came from; empty when from texts
};
