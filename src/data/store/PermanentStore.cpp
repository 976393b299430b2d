#include "data/store/PermanentStore.h"

#include <algorithm>
#include <stdexcept>

#include "data/MasterData.h"
#include "data/store/PermanentStoreText.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Store {

namespace {

// Appends value until the list has at least count entries.
template <class T>
void PadTo(std::vector<T>& list, int count, const T& value = T{}) {
  if (static_cast<int>(list.size()) < count) list.resize(static_cast<size_t>(count), value);
}

// A record of this scheme must carry every nested record that the game reaches through it;
// one that lacks any is unreadable (the game would otherwise run on a half-empty record).
void RequireNestedRecords(const nlohmann::json& saved) {
  auto require = [](const nlohmann::json& parent, const char* key, const std::string& path) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_object())
      throw std::runtime_error("the nested record " + path + " is missing");
    return it;
  };
  for (const char* key : {"player", "goal", "playerShop", "factoryShop", "stats"})
    require(saved, key, key);
  for (const char* key : {"oilJack", "oilChanger"}) {
    auto facility = require(saved, key, key);
    require(*facility, "stock", std::string(key) + ".stock");
  }
  for (const char* key : {"donutsFactories", "workers"}) {
    auto it = saved.find(key);
    if (it == saved.end() || !it->is_array()) continue;
    for (size_t i = 0; i < it->size(); ++i)
      require((*it)[i], "stock", std::string(key) + "[" + std::to_string(i) + "].stock");
  }
}

}  // namespace

PermanentStore& PermanentStore::Instance() {
  return engine::Scene::RequireActive().GetOrEmplace<PermanentStore>();
}

PermanentStore::BuildSizes& PermanentStore::Sizes() {
  return engine::Scene::RequireActive().GetOrEmplace<BuildSizes>();
}

void PermanentStore::Initialize() {
  schemeVersion = SCHEME_VERSION;
  stageIndex = INITIAL_STAGE_INDEX;
  money = 0;
  nextGamePhase = GamePhase::Idle;
  highScoreByStage.assign(static_cast<size_t>(std::max(0, MasterData::TotalStageCount())), 0.0);
  goal = GoalState{};
  playerShop = PlayerShopState{};
  player = PlayerState{};
  oilJack = OilJackState{};
  oilJack.isActive = true;
  oilChanger = OilChangerState{};
  oilChanger.isActive = true;
  oilChanger.stock.sources = {0};
  donutsFactories.clear();
  gardens.clear();
  for (auto* area : {&fruitsAreas1, &fruitsAreas2, &fruitsAreas3, &fruitsAreas4})
    area->clear();
  factoryShop = FactoryShopState{};
  directSalesTables.clear();
  workers.clear();
  stats = Stats{};
  forgotToUpgradeJetpack = false;
  // The emptied lists and the new player's stock get the sizes of the current build.
  FillLackedElements();
}

void PermanentStore::FillLackedElements() {
  const BuildSizes& sizes = Sizes();
  PadTo(highScoreByStage, MasterData::TotalStageCount(), 0.0);
  PadTo(player.stock.donuts, sizes.donutsTypesCount);
  PadTo(player.stock.toppings, sizes.toppingTypesCount);
  PadTo(player.soldDonuts, sizes.donutsTypesCount);
  PadTo(oilChanger.stock.sources, MasterData::MaxSourceTypesCountOfOilChanger);
  PadTo(goal.chargedCounts, 2);
  DonutsFactoryState newFactory;
  newFactory.stock.sources.assign(MasterData::MaxSourceTypesCountOfDonutsFactory, 0);
  PadTo(donutsFactories, sizes.donutsFactoriesCount, newFactory);
  for (auto& factory : donutsFactories)
    PadTo(factory.stock.sources, MasterData::MaxSourceTypesCountOfDonutsFactory);
  PadTo(gardens, sizes.maxGardensCount);
  for (auto* area : {&fruitsAreas1, &fruitsAreas2, &fruitsAreas3, &fruitsAreas4})
    PadTo(*area, sizes.maxFruitsAreasCount);
  PadTo(directSalesTables, sizes.directSalesTablesCount);
  PadTo(workers, sizes.maxWorkersCount);
}

void PermanentStore::ResetPlayerStock() {
  player.stock = PlayerStock{};
  FillLackedElements();
}

void PermanentStore::LoadFromPlayerPrefs() {
  Initialize();
  std::string text;
  try {
    text = PlayerPrefsRepository::LoadText(PlayerPrefsKey);
    if (PlayerPrefsRepository::IsBlank(text)) return;  // none: a new record

    const nlohmann::json parsed = engine::json::Parse(text);
    PermanentStore saved;
    parsed.get_to(saved);
    const bool sameScheme = saved.schemeVersion == SCHEME_VERSION;
    if (sameScheme) RequireNestedRecords(parsed);

    // Everything is read; only now is this record changed, so a fault leaves no half-copy.
    stageIndex = std::max(0, std::min(saved.stageIndex, MasterData::TotalStageCount() - 1));
    if (sameScheme) {
      stageIsInitialized = saved.stageIsInitialized;
      nextGamePhase = saved.nextGamePhase;
      money = saved.money;
      highScoreByStage = std::move(saved.highScoreByStage);
      goal = std::move(saved.goal);
      playerShop = std::move(saved.playerShop);
      stats = saved.stats;
      forgotToUpgradeJetpack = saved.forgotToUpgradeJetpack;
      player = std::move(saved.player);
      oilJack = std::move(saved.oilJack);
      oilChanger = std::move(saved.oilChanger);
      donutsFactories = std::move(saved.donutsFactories);
      gardens = std::move(saved.gardens);
      fruitsAreas1 = std::move(saved.fruitsAreas1);
      fruitsAreas2 = std::move(saved.fruitsAreas2);
      fruitsAreas3 = std::move(saved.fruitsAreas3);
      fruitsAreas4 = std::move(saved.fruitsAreas4);
      factoryShop = std::move(saved.factoryShop);
      directSalesTables = std::move(saved.directSalesTables);
      workers = std::move(saved.workers);
    }
    FillLackedElements();
  } catch (const std::exception& e) {
    KeepUnreadableText(text, e.what());
    Initialize();
  }
}

void PermanentStore::KeepUnreadableText(const std::string& text, const std::string& reason) {
  if (text.empty()) {
    engine::Log::Warning(
        "PermanentStore: the saved progress could not be loaded ({}); a new "
        "record is used.",
        reason);
    return;
  }
  try {
    PlayerPrefsRepository::SetText(UnreadablePlayerPrefsKey, text, true);
    engine::Log::Warning(
        "PermanentStore: the saved progress is unreadable ({}); it is kept under "
        "\"{}\" and a new record is used.",
        reason, UnreadablePlayerPrefsKey);
  } catch (const std::exception& e) {
    engine::Log::Error(
        "PermanentStore: the saved progress is unreadable ({}) and could not be "
        "kept aside ({}); a new record is used.",
        reason, e.what());
  }
}

void PermanentStore::Save(bool flush) const {
  PlayerPrefsRepository::SetText(PlayerPrefsKey, PermanentStoreText::Write(*this), flush);
}

void PermanentStore::Clear() {
  PlayerPrefsRepository::Delete(PlayerPrefsKey);
  Initialize();
}

void PermanentStore::InitializeStage() {
  stageIsInitialized = true;
  player.stock = PlayerStock{};
  player.soldDonuts.clear();
  FillLackedElements();
  oilJack.stock = Stock{};
  oilChanger.stock = Stock{{0}, 0, 0};
  std::fill(goal.chargedCounts.begin(), goal.chargedCounts.end(), 0);
  for (auto& factory : donutsFactories) {
    factory.grade = 0;
    factory.contributions.clear();
    factory.stock = Stock{{0, 0}, 0, 0};
    factory.isActive = false;
  }
  auto resetUnits = [](auto& units) {
    for (auto& unit : units) {
      unit.grade = 0;
      unit.contributions.clear();
    }
  };
  resetUnits(gardens);
  resetUnits(fruitsAreas1);
  resetUnits(fruitsAreas2);
  resetUnits(fruitsAreas3);
  resetUnits(fruitsAreas4);
  factoryShop.contributions.clear();
  factoryShop.grade = 0;
  for (auto& table : directSalesTables) {
    table.maxGrade = 0;
    table.grade = 0;
    table.contributions.clear();
    table.isActive = false;
  }
}

void PermanentStore::InitializeIdleGame() {
  ResetPlayerStock();
}

void PermanentStore::InitializeRunGame() {
  std::fill(goal.chargedCounts.begin(), goal.chargedCounts.end(), 0);
}

}  // namespace Store
