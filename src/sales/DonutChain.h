// DonutChain: the development switch of the donut chain. Nothing in the game flow switches the
// chain on; ActivateForDevelopment (the --donut-chain option of a development build, or the
// debug menu) does: the first donut factory is built at grade 1, the saved worker list is sized
// for the scene's workers and the first worker goes to work, the first direct-sales table is
// built, the fruit areas are laid out with their first plot bought, and the stage goal gets the
// chain's donut entries so that customer groups form and workers fetch yellow oil. While it is
// on, the character harvests the ripe fruit it walks up to and shakes the trees it stands by.
#pragma once

#include <cstdint>
#include <vector>

#include "data/ContributionList.h"
#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Scene;
}
class DirectSalesArea;
class FruitOnGarden;
class FruitOnTree;
class FruitTree;
class FruitsAreaRoot;
class WorkerController;

class DonutChain : public engine::Behaviour {
 public:
  // The switch, a service of the scene: it outlives scene reloads, so a reloaded scene builds
  // and activates the chain again.
  struct Switch {
    bool on = false;  // the chain is switched on for this game
  };
  // One fruit area and what Initialize lays it out with.
  struct FruitArea {
    engine::Ref<FruitsAreaRoot> root;     // the row of plots
    ItemType fruitKind = ItemType::None;  // its fruit
    engine::PrefabRef plotTemplate;       // one plot
  };

  engine::Ref<WorkerController> workerController;  // the chain's workers
  engine::Ref<DirectSalesArea> directSalesArea;    // the yard
  std::vector<FruitArea> fruitAreas;               // laid out when switched on
  ContributionList donutSalesGoal;  // donuts the stage goal asks for while switched on
  // Where fruit grows: the fruit and trees under these are harvested while switched on.
  std::vector<engine::Ref<engine::GameObject>> harvestAreas;
  float harvestReach = 2.5f;          // ground distance at which the character harvests a fruit
  float shakeReach = 3.5f;            // and shakes a tree
  float harvestCheckInterval = 0.1f;  // seconds between two looks for fruit in reach

  // Switches the chain on for the scene's game. A chain that has not started yet starts
  // switched on; one that runs is switched on now; a scene without a chain is reloaded so that
  // its builder makes one. Returns whether the scene already had a chain.
  static bool ActivateForDevelopment(engine::Scene& scene);
  static bool IsSwitchedOn(const engine::Scene& scene);
  bool IsActive() const { return _applied; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Writes the saved record so that the chain's own start-up switches it on (before any start).
  void PrepareSavedRecord();
  // Switches on a chain whose parts have already started.
  void ActivateLive();
  void SizeWorkerRecords();
  void LayOutFruitAreas();
  void HarvestAroundPlayer();

  // The parts of one kind under a harvest area, inactive ones too, in the order a walk of the
  // area meets them.
  template <class T>
  struct AreaParts {
    std::uint64_t walk = 0;           // the area's walk number they were found at (0: never)
    std::vector<engine::Ref<T>> all;  // what that walk found
    std::vector<T*> active;           // the last check's active ones (storage kept)
  };
  // One harvest area's fruit on the ground, trees and fruit on trees. Its components are walked
  // again only when the objects under the area are no longer those of the last walk, in the
  // same order, or a fruit part was made since: a harvest check while canisters change hands
  // elsewhere walks only the area's transforms.
  struct HarvestArea {
    const engine::GameObject* area = nullptr;     // the area looked at
    std::uint64_t hierarchy = ~std::uint64_t(0);  // Transform::HierarchyVersion() at the look
    std::uint64_t partsMade = 0;                  // FruitPartsMade::Count() then
    std::vector<const engine::Transform*> tree;   // the area's objects then, depth first
    std::uint64_t walk = 0;                       // grows when those objects changed
    AreaParts<FruitOnGarden> gardenFruits;        // harvested when ripe and in reach
    AreaParts<FruitTree> trees;                   // shaken while the character stands by
    AreaParts<FruitOnTree> treeFruits;            // harvested once dropped and in reach
  };
  // Notes whether the objects under area are still those of harvest's last look.
  void Look(HarvestArea& harvest, const engine::GameObject& area);
  // What a walk of the area for active parts would find now (parts.active, filled anew).
  template <class T>
  const std::vector<T*>& ActiveParts(HarvestArea& harvest, AreaParts<T>& parts,
                                     const engine::GameObject& area);

  bool _awake = false;                                 // Awake ran
  bool _started = false;                               // Start ran
  bool _applied = false;                               // the chain is switched on
  bool _fruitAreasLaidOut = false;                     // Initialize ran on every fruit area
  float _timeToNextHarvestCheck = 0.0f;                // until the next look for fruit in reach
  std::vector<HarvestArea> _harvestParts;              // by harvestAreas' index
  std::vector<const engine::Transform*> _treeScratch;  // the objects under an area now
};
