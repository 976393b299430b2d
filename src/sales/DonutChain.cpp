/*
 * Switches on a development mode that readies the first worker, factory, direct-sales table and
 * fruit plots, then harvests fruit near the player. The switch is kept in the scene, so it can be
 * set before a DonutChain exists, and Awake reads it. Before Start the change goes into the saved
 * records; afterwards ActivateLive makes it on the running objects. Both paths set _applied,
 * without which Update does nothing. The harvest works from part lists cached per area, which Look
 * marks as outdated when the area's objects change.
 */
#include "sales/DonutChain.h"

#include <algorithm>

#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "game/Helper.h"
#include "game/IdleGameRegistry.h"
#include "player/Player.h"
#include "production/DonutsFactory.h"
#include "sales/DirectSalesArea.h"
#include "sales/DirectSalesTable.h"
#include "sales/FruitOnGarden.h"
#include "sales/FruitOnTree.h"
#include "sales/FruitTree.h"
#include "sales/FruitsAreaRoot.h"
#include "sales/SalesLog.h"
#include "workers/Worker.h"
#include "workers/WorkerController.h"

namespace {

// Height is ignored: an offset of (3, 5, 4) is a distance of 5.
float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

// The transform and everything below it, depth first, as GetComponentsInChildren walks them.
void CollectTree(const engine::Transform& t, std::vector<const engine::Transform*>& out) {
  out.push_back(&t);
  for (const engine::Transform* child : t.children())
    CollectTree(*child, out);
}

}  // namespace

// A scene where the switch was never set counts as off.
bool DonutChain::IsSwitchedOn(const engine::Scene& scene) {
  const auto* s = scene.Get<Switch>();
  return s && s->on;
}

bool DonutChain::ActivateForDevelopment(engine::Scene& scene) {
  // Set before the search, so that a chain found before its Awake still sees it there.
  scene.GetOrEmplace<Switch>().on = true;
  DonutChain* chain = scene.FindObjectOfType<DonutChain>(true);
  if (!chain) {
    // Only a running game is rebuilt; before its first load the builder sees the switch.
    if (!scene.objects().empty()) {
      SalesLog.Info("donut chain: switched on; the scene is reloaded to build it");
      Helper::Reload(scene);
    }
    return false;
  }
  if (chain->_applied || !chain->_awake) return true;  // its Awake switches it on
  // Started objects may have read their records already, as DirectSalesTable::Start does, so the
  // change must go through the objects. Before that the records are enough, and this component's
  // Start lays out the fruit areas.
  if (chain->_started)
    chain->ActivateLive();
  else
    chain->PrepareSavedRecord();
  return true;
}

void DonutChain::Awake() {
  _awake = true;
  if (IsSwitchedOn(scene())) PrepareSavedRecord();
}

void DonutChain::Start() {
  _started = true;
  if (_applied) LayOutFruitAreas();
}

// Records are added but not removed, so a save with more than count keeps them. Without a
// controller the count is 0.
void DonutChain::SizeWorkerRecords() {
  const int count = workerController ? static_cast<int>(workerController->workers.size()) : 0;
  Store::PermanentStore::SetMaxWorkersCount(count);
  if (auto* idle = IdleGameRegistry::Instance()) idle->maxWorkersCount = count;
  auto& records = Store::PermanentStore::Instance().workers;
  while (static_cast<int>(records.size()) < count)
    records.emplace_back();
}

void DonutChain::PrepareSavedRecord() {
  auto* idle = IdleGameRegistry::Instance();
  // Leaves _applied false, so a later call can still make the change.
  if (!idle) return;
  _applied = true;
  auto& store = Store::PermanentStore::Instance();
  // Comes first, so that the front record exists whenever there is a worker.
  SizeWorkerRecords();
  if (!store.workers.empty()) store.workers.front().isActive = true;
  if (!idle->donutsFactories.empty())
    if (const DonutsFactory* first = idle->donutsFactories.front().Get()) {
      const int i = first->FactoryIndex();
      if (i >= 0 && i < static_cast<int>(store.donutsFactories.size())) {
        auto& record = store.donutsFactories[static_cast<size_t>(i)];
        record.isActive = true;
        // Raises but does not lower: a saved grade of 3 stays 3, and 0 becomes 1.
        record.maxGrade = std::max(record.maxGrade, 1);
        record.grade = std::max(record.grade, 1);
      }
    }
  if (!store.directSalesTables.empty()) store.directSalesTables.front().isActive = true;
  idle->donutSalesGoal = donutSalesGoal;
  SalesLog.Info("donut chain: switched on for development");
}

void DonutChain::ActivateLive() {
  auto* idle = IdleGameRegistry::Instance();
  if (!idle) return;
  _applied = true;
  SizeWorkerRecords();
  idle->donutSalesGoal = donutSalesGoal;
  if (auto* controller = workerController.Get())
    if (!controller->workers.empty() && controller->workers.front() &&
        !controller->workers.front()->gameObject().activeSelf())
      controller->ActivateWorker(0);
  if (!idle->donutsFactories.empty())
    if (DonutsFactory* first = idle->donutsFactories.front().Get())
      if (const auto* state = first->State()) {
        // The factory comes before the table below, whose group wants just the donuts of unlocked
        // factories.
        if (!state->isActive) first->Activate();
        if (first->Grade() < 1) {
          first->SetContributions({});
          first->SetGrade(1);
          // Called here by hand so that the factory's own response to the new grade runs too.
          first->OnGradeUp(1);
        }
      }
  if (auto* area = directSalesArea.Get())
    if (!area->tables.empty())
      if (DirectSalesTable* table = area->tables.front().Get()) {
        table->gameObject().SetActive(true);
        const auto& records = Store::PermanentStore::Instance().directSalesTables;
        const bool built = !records.empty() && records.front().isActive;
        // A built table whose group found nothing to want is activated again: now it does.
        if (!built || (table->Customers().empty() && table->DesiredDonuts().empty()))
          table->Activate(!built);
      }
  LayOutFruitAreas();
  idle->UpdateDisplayCounts();
  SalesLog.Info("donut chain: switched on for development");
}

void DonutChain::LayOutFruitAreas() {
  // Start and ActivateLive both lead here; the flag lets the first call through.
  if (_fruitAreasLaidOut) return;
  _fruitAreasLaidOut = true;
  for (const FruitArea& area : fruitAreas) {
    FruitsAreaRoot* root = area.root.Get();
    if (!root) continue;
    // Comes first, since the plots and their records are read right after it.
    root->Initialize(area.fruitKind, area.plotTemplate);
    // The first plot is bought, so that its fruit grows (the plots start before the next frame).
    auto& records = FruitsAreaRoot::SavedUnits(root->FruitsAreaRootIndex, "FruitsAreaRootIndex");
    if (!root->FruitsAreaUnits().empty() && !records.empty())
      records.front().grade = std::max(records.front().grade, 1);
  }
}

void DonutChain::Update() {
  if (!_applied) return;
  _timeToNextHarvestCheck -= scene().time().deltaTime();
  if (_timeToNextHarvestCheck > 0.0f) return;
  // Restarts from the full interval whatever the overshoot, so a long frame brings one check, not
  // several.
  _timeToNextHarvestCheck = harvestCheckInterval;
  HarvestAroundPlayer();
}

void DonutChain::HarvestAroundPlayer() {
  auto* idle = IdleGameRegistry::Instance();
  Player* player = idle ? idle->GetPlayer() : nullptr;
  if (!player || !player->gameObject().activeInHierarchy()) return;
  const engine::Vec3 at = player->transform().position();
  // Entry i caches the parts of harvestAreas[i], so the two lists must keep the same order and
  // length.
  _harvestParts.resize(harvestAreas.size());
  for (size_t i = 0; i < harvestAreas.size(); ++i) {
    engine::GameObject* area = harvestAreas[i].Get();
    if (!area || !area->activeInHierarchy()) continue;
    HarvestArea& parts = _harvestParts[i];
    for (FruitOnGarden* fruit : ActiveParts(parts, parts.gardenFruits, *area))
      if (fruit->IsHarvestable() &&
          GroundDistance(fruit->transform().position(), at) < harvestReach)
        fruit->Mow();
    for (FruitTree* tree : ActiveParts(parts, parts.trees, *area)) {
      // Shaking starts and stops on a change of nearness, so a tree already shaking is not started
      // again.
      const bool near = GroundDistance(tree->transform().position(), at) < shakeReach;
      if (near && !tree->IsShaking())
        tree->StartShaking(at);
      else if (!near && tree->IsShaking())
        tree->StopShaking();
    }
    for (FruitOnTree* fruit : ActiveParts(parts, parts.treeFruits, *area))
      if (fruit->IsDropped && fruit->ColliderIsEnabled() &&
          GroundDistance(fruit->transform().position(), at) < harvestReach)
        fruit->Mow();
  }
}

// Decides whether the cached lists still hold. An unchanged version number ends it at once;
// otherwise the area's tree is walked and compared with the last walk, so a change elsewhere in
// the scene costs a walk but no new component search.
void DonutChain::Look(HarvestArea& harvest, const engine::GameObject& area) {
  const std::uint64_t hierarchy = engine::Transform::HierarchyVersion();
  if (harvest.area == &area && harvest.hierarchy == hierarchy) return;
  harvest.hierarchy = hierarchy;
  _treeScratch.clear();
  CollectTree(area.transform(), _treeScratch);
  // A part that joined the area is on an object that was not there (the count tells a new
  // object at a freed one's address) or was added to one that was (the count again).
  if (harvest.area == &area && harvest.partsMade == FruitPartsMade::Count() &&
      harvest.tree == _treeScratch)
    return;
  harvest.area = &area;
  harvest.partsMade = FruitPartsMade::Count();
  harvest.tree.swap(_treeScratch);
  // Outdates the lists of all three kinds of part; ActiveParts refills each one when it is next
  // asked for.
  ++harvest.walk;
}

// Returns a list that the next call for the same parts rewrites, so use it before asking again.
template <class T>
const std::vector<T*>& DonutChain::ActiveParts(HarvestArea& harvest, AreaParts<T>& parts,
                                               const engine::GameObject& area) {
  Look(harvest, area);
  if (parts.walk != harvest.walk) {
    parts.all.clear();
    // Inactive parts are included, so one that is switched on later needs no new search; the
    // filter below runs on each call.
    for (T* part : area.GetComponentsInChildren<T>(true))
      parts.all.emplace_back(part);
    parts.walk = harvest.walk;
  }
  // An inactive object's descendants are all inactive, so this is the walk that skips them.
  std::vector<T*>& active = parts.active;
  active.clear();
  for (const auto& ref : parts.all)
    if (T* part = ref.Get();
        part && !part->IsDestroyRequested() && part->gameObject().activeInHierarchy())
      active.push_back(part);
  return active;
}
