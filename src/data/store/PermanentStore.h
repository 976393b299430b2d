// Store::PermanentStore: the player's whole saved progress (stage, money, high scores, the
// player's stock and grades, every facility, the goal's charge, counters): one record per game,
// a service of the scene (see game/GameContext.h) that every part reads and changes in place
// through Instance(). Saved as JSON under
// "PermanentStore" with scheme "0.1", fields in declaration order. Loading never fails outward:
// an unreadable text is kept aside under "PermanentStore.unreadable.<UTC time>" and a new record
// is used; saved values the build cannot use (an unknown phase, grades beyond the master tables,
// lists longer than the build's sizes, stock and goal counts beyond what the game can hold there)
// are brought into range with a warning. Money changes only through AddMoney, which saturates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GamePhase.h"
#include "data/store/DirectSalesTableState.h"
#include "data/store/DonutsFactoryState.h"
#include "data/store/FactoryShopState.h"
#include "data/store/FruitsAreaUnitState.h"
#include "data/store/GardenUnitState.h"
#include "data/store/GoalState.h"
#include "data/store/OilChangerState.h"
#include "data/store/OilJackState.h"
#include "data/store/PlayerShopState.h"
#include "data/store/PlayerState.h"
#include "data/store/Stats.h"
#include "data/store/WorkerState.h"

namespace engine {
class PreferenceStore;
}

namespace Store {

class PermanentStore;

// What a record last wrote into the preference store, so that a save with nothing changed since
// can leave the store as it is. A copied record has written nothing yet, and it takes no part in
// comparing records.
class PermanentStoreSaveMark {
 public:
  PermanentStoreSaveMark();
  ~PermanentStoreSaveMark();
  PermanentStoreSaveMark(const PermanentStoreSaveMark&);
  PermanentStoreSaveMark& operator=(const PermanentStoreSaveMark&);
  bool operator==(const PermanentStoreSaveMark&) const { return true; }

  // Whether the store still holds what `record` would write: it wrote last to the key, into
  // this store, and is equal to the record then.
  bool Holds(const PermanentStore& record,
             const std::shared_ptr<engine::PreferenceStore>& store) const;
  // The record has just written its text into store.
  void Wrote(const PermanentStore& record, const std::shared_ptr<engine::PreferenceStore>& store);
  // Anything may be in the store now (the key deleted, the record loaded again).
  void Forget() { saved_.reset(); }

 private:
  std::unique_ptr<PermanentStore> saved_;         // the record as written; null: none
  std::weak_ptr<engine::PreferenceStore> store_;  // the store it was written into
  std::uint64_t write_ = 0;                       // the key's write count just after it
};

class PermanentStore {
 public:
  static constexpr const char* SCHEME_VERSION = "0.1";             // the scheme this build reads
  static constexpr const char* PlayerPrefsKey = "PermanentStore";  // key in the preference store
  // Where older builds kept the one unreadable saved text; left as it is, never written again.
  static constexpr const char* UnreadablePlayerPrefsKey = "PermanentStore.unreadable";
  // An unreadable saved text is kept under this prefix and the UTC time it was found,
  // "PermanentStore.unreadable.20250131T235959Z" ("-01", "-02"... for more in one second), so
  // that the keys sort oldest first; only the newest MaxUnreadableCopies are kept.
  static constexpr const char* UnreadableKeyPrefix = "PermanentStore.unreadable.";
  static constexpr int MaxUnreadableCopies = 3;  // unreadable copies kept at most
  static constexpr int INITIAL_STAGE_INDEX = 0;  // stage index of a new record

  // The record of the active scene's game (a scene service, see game/GameContext.h), created
  // on first use; it loads nothing by itself.
  static PermanentStore& Instance();

  // List sizes of the current build, which every record of the active scene's game is padded
  // to (a scene service beside the record); set once at start-up before loading.
  struct BuildSizes {
    int maxGardensCount = 0;         // length of gardens
    int maxFruitsAreasCount = 0;     // length of each fruitsAreasN
    int donutsFactoriesCount = 0;    // length of donutsFactories
    int donutsTypesCount = 0;        // length of the per-donut lists
    int toppingTypesCount = 0;       // length of player.stock.toppings
    int directSalesTablesCount = 0;  // length of directSalesTables
    int maxWorkersCount = 0;         // length of workers
  };
  static BuildSizes& Sizes();
  static void SetMaxGardensCount(int count) { Sizes().maxGardensCount = count; }
  static void SetMaxFruitsAreasCount(int count) { Sizes().maxFruitsAreasCount = count; }
  static void SetDonutsFactoriesCount(int count) { Sizes().donutsFactoriesCount = count; }
  static void SetDonutsTypesCount(int count) { Sizes().donutsTypesCount = count; }
  static void SetToppingTypesCount(int count) { Sizes().toppingTypesCount = count; }
  static void SetDirectSalesTablesCount(int count) { Sizes().directSalesTablesCount = count; }
  static void SetMaxWorkersCount(int count) { Sizes().maxWorkersCount = count; }

  // Replaces this record by the saved one: the stage index is clamped and always taken; the rest
  // only from a record of this scheme. Short lists are padded, lists longer than the build's
  // sizes cut to them; an unknown phase becomes Idle and grades are clamped to the master tables.
  void LoadFromPlayerPrefs();
  // Writes the record's text into the preference store; with flush, also forces it to disk. A
  // record equal to the one it last wrote there, with no other write to the key since, leaves
  // the store's text as it is (a flush still forces the store to disk).
  void Save(bool flush) const;
  // Deletes the saved record and starts a new one (the debug menu's restart).
  void Clear();
  // Resets the per-stage state for the first visit of the stage in stageIndex.
  void InitializeStage();
  // Empties the backpack when the idle phase begins.
  void InitializeIdleGame();
  // Uses up the goal's charge when the run phase begins.
  void InitializeRunGame();
  void ResetPlayerStock();
  // The one way money changes: adds delta (a price is a negative delta), held at the limits of
  // int64 instead of wrapping, and returns the new balance for the caller's display.
  std::int64_t AddMoney(std::int64_t delta);

  std::string schemeVersion;                             // scheme of the record
  int stageIndex = 0;                                    // 0-based current stage
  bool stageIsInitialized = false;                       // InitializeStage ran for stageIndex
  GamePhase nextGamePhase = GamePhase::Unspecified;      // phase of the next start-up
  std::int64_t money = 0;                                // the player's money
  std::vector<double> highScoreByStage;                  // best distance by stage index
  PlayerState player;                                    // the player
  OilJackState oilJack;                                  // the oil jack
  OilChangerState oilChanger;                            // the oil changer
  GoalState goal;                                        // the goal receiver's charge
  PlayerShopState playerShop;                            // the player shop
  std::vector<DonutsFactoryState> donutsFactories;       // by factory index
  std::vector<GardenUnitState> gardens;                  // by garden unit index
  std::vector<FruitsAreaUnitState> fruitsAreas1;         // units of fruit area 1
  std::vector<FruitsAreaUnitState> fruitsAreas2;         // units of fruit area 2
  std::vector<FruitsAreaUnitState> fruitsAreas3;         // units of fruit area 3
  std::vector<FruitsAreaUnitState> fruitsAreas4;         // units of fruit area 4
  FactoryShopState factoryShop;                          // the factory shop
  std::vector<DirectSalesTableState> directSalesTables;  // by table index
  std::vector<WorkerState> workers;                      // workers
  Stats stats;                                           // counters
  bool forgotToUpgradeJetpack = false;  // the jetpack was affordable at the last stage clear

  bool operator==(const PermanentStore&) const = default;

 private:
  void Initialize();
  // Brings every list to at least the size of the current build; never shortens one.
  void FillLackedElements();
  // Cuts the lists of a loaded record that are longer than the build's sizes, with a warning.
  void CutToBuildSizes();
  // Makes a loaded phase and grades usable by this build (an unknown phase is Idle, grades are
  // clamped to the rows of their master tables), with a warning for each repaired value.
  void RepairOutOfRangeValues();
  // Clamps the saved counts that become objects at start (the goal's charge, the oil jack's and
  // the oil changer's stock) to what the game can hold there, with a warning naming each field.
  void ClampStockCounts();
  // Keeps an unreadable saved text under a new key of UnreadableKeyPrefix, drops the oldest
  // copies beyond MaxUnreadableCopies and says in the log where the text is.
  static void KeepUnreadableText(const std::string& text, const std::string& reason);

  mutable PermanentStoreSaveMark lastSave_;  // what the last Save wrote, not saved itself
};
ENGINE_JSON_FIELDS(PermanentStore, schemeVersion, stageIndex, stageIsInitialized, nextGamePhase,
                   money, highScoreByStage, player, oilJack, oilChanger, goal, playerShop,
                   donutsFactories, gardens, fruitsAreas1, fruitsAreas2, fruitsAreas3, fruitsAreas4,
                   factoryShop, directSalesTables, workers, stats, forgotToUpgradeJetpack)

}  // namespace Store
