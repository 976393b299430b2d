// FuzzGame: a game context for the fuzz targets — a scene with the game-wide services over a
// preference store in memory, the shipped master data loaded and the record's list sizes set as
// the game sets them — made once per process and active while the target runs.
#pragma once

#include <memory>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/GameContext.h"
#include "tests/fuzz/MemoryPrefsFileSystem.h"

namespace fuzzing {

class FuzzGame {
 public:
  static FuzzGame& Get() {
    static FuzzGame game;
    return game;
  }
  engine::PreferenceStore& store() { return *store_; }
  engine::Scene& scene() { return scene_; }

 private:
  FuzzGame() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    store_ = std::make_shared<engine::PreferenceStore>(
        "/fuzz", std::make_shared<MemoryPrefsFileSystem>(), engine::PrefsWriteMode::Synchronous);
    InstallGameContext(scene_, store_);
    MasterData::Load(engine::Resources(OILJET_RESOURCES_DIR));
    using Store::PermanentStore;
    PermanentStore::SetMaxGardensCount(3);
    PermanentStore::SetMaxFruitsAreasCount(4);
    PermanentStore::SetDonutsTypesCount(10);
    PermanentStore::SetToppingTypesCount(20);
    PermanentStore::SetDonutsFactoriesCount(2);
    PermanentStore::SetDirectSalesTablesCount(2);
    PermanentStore::SetMaxWorkersCount(1);
  }

  std::shared_ptr<engine::PreferenceStore> store_;  // the game's store, in memory
  engine::Scene scene_;                             // the game, with its services
};

}  // namespace fuzzing
