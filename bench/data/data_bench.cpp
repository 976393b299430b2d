// The data spine's costs on the main thread: loading the shipped master data, writing a full
// saved record (20 stages) into the preference store, and reading it back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/GameContext.h"

namespace {

using Store::PermanentStore;

std::filesystem::path ResourceRoot() {
  if (const char* root = std::getenv("OILJET_RESOURCES")) return root;
  auto found =
      engine::Resources::FindRoot(std::filesystem::read_symlink("/proc/self/exe").string());
  if (!found) throw std::runtime_error("no resources folder found; set OILJET_RESOURCES");
  return *found;
}

// A preference store in a temporary folder holding a full record of the shipped game: every
// stage played, every list at its size, counters and contributions filled in.
class Fixture {
 public:
  Fixture() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    MasterData::Load(engine::Resources(ResourceRoot()));
    PermanentStore::SetMaxGardensCount(4);
    PermanentStore::SetMaxFruitsAreasCount(4);
    PermanentStore::SetDonutsFactoriesCount(3);
    PermanentStore::SetDonutsTypesCount(10);
    PermanentStore::SetToppingTypesCount(20);
    PermanentStore::SetDirectSalesTablesCount(3);
    PermanentStore::SetMaxWorkersCount(0);
    std::string pattern = (std::filesystem::temp_directory_path() / "oiljet-bench-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    prefs_ = std::make_shared<engine::PreferenceStore>(directory_);
    InstallGameContext(context_, prefs_);

    store.LoadFromPlayerPrefs();
    store.InitializeStage();
    store.stageIndex = 19;
    store.money = 123'456'789;
    for (size_t i = 0; i < store.highScoreByStage.size(); ++i)
      store.highScoreByStage[i] = 100.0 + 37.123456789 * static_cast<double>(i);
    store.player.jetpackGrade = 11;
    store.oilJack.grade = 4;
    store.oilJack.contributions = {1000};
    store.oilChanger.stock = {{12}, 3, 12};
    for (auto& f : store.donutsFactories)
      f.contributions = {5, 7};
    store.stats.jumpCountTotal = 250;
    store.stats.getOil01CountTotal = 4321;
    store.Save(false);
  }
  ~Fixture() {
    PlayerPrefsRepository::Attach(context_, nullptr);
    prefs_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  engine::Scene context_;  // owns the game's services, first so that it outlives the rest
  PermanentStore store;    // the full record

 private:
  std::filesystem::path directory_;                 // the temporary folder
  std::shared_ptr<engine::PreferenceStore> prefs_;  // the store the record goes to
};

void BM_MasterDataLoad(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const engine::Resources resources(ResourceRoot());
  for (auto _ : state)
    MasterData::Load(resources);
}
BENCHMARK(BM_MasterDataLoad)->Unit(benchmark::kMicrosecond);

void BM_PermanentStoreSave(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state)
    fixture.store.Save(false);
}
BENCHMARK(BM_PermanentStoreSave)->Unit(benchmark::kMicrosecond);

void BM_PermanentStoreLoadFromPlayerPrefs(benchmark::State& state) {
  Fixture fixture;
  PermanentStore loaded;
  for (auto _ : state)
    loaded.LoadFromPlayerPrefs();
  if (loaded.money != fixture.store.money) state.SkipWithError("the record did not load");
}
BENCHMARK(BM_PermanentStoreLoadFromPlayerPrefs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
