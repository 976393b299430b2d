/*
 * Hands out the loaded balance tables: each public accessor goes through current() to the
 * MasterData of the active scene and returns one member of its Tables. Nothing is parsed, checked
 * or copied here; the lists come back as const references into that scene's tables. Before a load
 * the accessors still work, but give empty lists and a stage count of 0.
 */
#include "data/MasterDataTables.h"

#include "engine/core/Scene.h"

// Allocates the tables at once, so current() has an object to dereference even before the first
// load.
MasterData::MasterData() : _tables(std::make_unique<Tables>()) {}
// Defined here because unique_ptr can delete Tables only where the type is complete; the public
// header merely declares it.
MasterData::~MasterData() = default;

// Creates the scene's MasterData on first use, so an accessor called before Load sees empty
// tables.
MasterData& MasterData::active() {
  return engine::Scene::RequireActive().GetOrEmplace<MasterData>();
}

// Looked up afresh on each call, so the answer follows the active scene; a reference kept by a
// caller still points into the tables it came from.
MasterData::Tables& MasterData::current() {
  return *active()._tables;
}

const ::Constants& MasterData::Constants() {
  return current().constants;
}
int MasterData::TotalStageCount() {
  return current().totalStageCount;
}
const std::vector<DirectSalesTableDefinition>& MasterData::DirectSalesTables() {
  return current().directSalesTables;
}
const std::vector<DirectSalesCustomersDefinition>& MasterData::DirectSalesCustomersOfStage() {
  return current().directSalesCustomersOfStage;
}
// Sized by kept background rows, so check an index against this list's own size, not
// TotalStageCount().
const std::vector<StageGround>& MasterData::GroundOfStage() {
  return current().groundOfStage;
}
const std::vector<StageDecoration>& MasterData::DecorationOfStage() {
  return current().decorationOfStage;
}
const std::vector<ContributionList>& MasterData::GardenUnitRequiredContributions() {
  return current().gardenUnitRequiredContributions;
}
const std::vector<int>& MasterData::GardenSizeOfStage() {
  return current().gardenSizeOfStage;
}
const std::vector<ContributionList>& MasterData::FruitsGardenUnitRequiredContributions() {
  return current().fruitsGardenUnitRequiredContributions;
}
const std::vector<int>& MasterData::FruitsGardenSizeOfStage() {
  return current().fruitsGardenSizeOfStage;
}
const std::vector<ContributionList>& MasterData::FruitsTreeUnitRequiredContributions() {
  return current().fruitsTreeUnitRequiredContributions;
}
const std::vector<int>& MasterData::FruitsTreeSizeOfStage() {
  return current().fruitsTreeSizeOfStage;
}
const std::vector<float>& MasterData::PlayerSpeedOfGrade() {
  return current().playerSpeedOfGrade;
}
const std::vector<int>& MasterData::PlayerMaxStocksOfGrade() {
  return current().playerMaxStocksOfGrade;
}
const std::vector<int>& MasterData::PlayerMaxStackHeightOfGrade() {
  return current().playerMaxStackHeightOfGrade;
}
// Going from grade index 2 to 3 costs entry 3; at the last grade there is no next entry, so
// compare with the size first.
const std::vector<ContributionList>& MasterData::OilJackRequiredContributionsToGrade() {
  return current().oilJackRequiredContributionsToGrade;
}
const std::vector<Store::Stock>& MasterData::OilJackMaxStocksOfGrade() {
  return current().oilJackMaxStocksOfGrade;
}
const std::vector<float>& MasterData::OilJackProcessCountPerMinOfGrade() {
  return current().oilJackProcessCountPerMinOfGrade;
}
// Indexed by stage, unlike the grade lists beside it; both take a plain int, so the compiler won't
// catch a mix-up.
const std::vector<int>& MasterData::OilJackMaxGradeOfStage() {
  return current().oilJackMaxGradeOfStage;
}
const std::vector<ContributionList>& MasterData::OilChangerRequiredContributionsToGrade() {
  return current().oilChangerRequiredContributionsToGrade;
}
const std::vector<Store::Stock>& MasterData::OilChangerMaxStocksOfGrade() {
  return current().oilChangerMaxStocksOfGrade;
}
const std::vector<float>& MasterData::OilChangerProcessCountPerMinOfGrade() {
  return current().oilChangerProcessCountPerMinOfGrade;
}
const std::vector<int>& MasterData::OilChangerMaxGradeOfStage() {
  return current().oilChangerMaxGradeOfStage;
}
const std::vector<ContributionList>& MasterData::DonutsFactoryRequiredContributionsToGrade() {
  return current().donutsFactoryRequiredContributionsToGrade;
}
const std::vector<Store::Stock>& MasterData::DonutsFactoryMaxStocksOfGrade() {
  return current().donutsFactoryMaxStocksOfGrade;
}
const std::vector<float>& MasterData::DonutsFactoryProcessCountPerMinOfGrade() {
  return current().donutsFactoryProcessCountPerMinOfGrade;
}
const std::vector<JetpackGrade>& MasterData::JetpackGrades() {
  return current().jetpackGrades;
}
const std::vector<ContributionList>& MasterData::JetpackRequiredContributionsToGrade() {
  return current().jetpackRequiredContributionsToGrade;
}
const std::vector<int>& MasterData::JetpackMaxGradeOfStage() {
  return current().jetpackMaxGradeOfStage;
}
// The return type needs the MasterData:: prefix because it stands before the class scope opens.
const std::vector<MasterData::ShopTarget>& MasterData::PlayerShopGradeUpTargets() {
  return current().playerShopGradeUpTargets;
}
// This list stays empty, so loops over it do nothing and index 0 is out of range.
const std::vector<MasterData::ShopTarget>& MasterData::FactoryShopGradeUpTargets() {
  return current().factoryShopGradeUpTargets;
}
