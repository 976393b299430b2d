// Fuzz target: the saved-progress loader. Any text loads without throwing, and what it loads is
// within what the game can hold: counts that become objects at their capacities, lists at the
// build's sizes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "tests/fuzz/FuzzGame.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzGame& game = fuzzing::FuzzGame::Get();
  game.store().DeleteAll();
  game.store().SetString(Store::PermanentStore::PlayerPrefsKey,
                         std::string(reinterpret_cast<const char*>(data), size));
  Store::PermanentStore store;
  store.LoadFromPlayerPrefs();
  const auto& jetpack =
      MasterData::JetpackGrades().at(static_cast<size_t>(store.player.jetpackGrade));
  Require(store.goal.chargedCounts.size() == 2);
  Require(store.goal.chargedCounts[0] <= jetpack.requiredOil01);
  Require(store.goal.chargedCounts[1] <= jetpack.requiredOil02);
  Require(store.oilJack.stock.distributions <= 1000 &&
          store.oilChanger.stock.distributions <= 1000);
  Require(store.oilChanger.stock.sources.size() == 1 && store.oilChanger.stock.sources[0] <= 1000);
  Require(static_cast<int>(store.highScoreByStage.size()) == MasterData::TotalStageCount());
  store.AddMoney(store.money);
  store.Save(false);
  return 0;
}
