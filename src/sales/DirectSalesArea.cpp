/*
 * Sets up the yard's tables, makes its customers and works out what a new group will order. Awake
 * gives the stage's tables their index and their link to this yard, which the later steps of
 * DirectSalesTable rely on. A table calling a group first asks DetermineDesiredItemsOfTable for
 * the order, then InstantiateCustomer for the people. No tally is kept here: open orders are read
 * from the tables, and deliveries from the saved records, at the time of asking.
 */
#include "sales/DirectSalesArea.h"

#include <algorithm>

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/Helper.h"
#include "game/IdleGameRegistry.h"
#include "production/DonutsFactory.h"
#include "sales/DirectSalesCustomer.h"
#include "sales/DirectSalesTable.h"

namespace {

// An unset point reads as the world origin.
engine::Vec3 PositionOf(const engine::Ref<engine::Transform>& point) {
  return point ? point->position() : engine::Vec3(0.0f);
}

// Counts per kind in the order each kind first appears.
using Counts = std::vector<std::pair<ItemType, int>>;
// Adds a missing kind with count 0, so callers can add or assign straight away. The reference
// points into the vector, and a later insertion may move it: use it at once.
int& CountOf(Counts& counts, ItemType kind) {
  for (auto& [k, n] : counts)
    if (k == kind) return n;
  return counts.emplace_back(kind, 0).second;
}
int Lookup(const Counts& counts, ItemType kind) {
  for (const auto& [k, n] : counts)
    if (k == kind) return n;
  return 0;
}

}  // namespace

engine::Vec3 DirectSalesArea::CustomerGenerationPoint() const {
  return PositionOf(customerGenerationPoint);
}
engine::Vec3 DirectSalesArea::CustomerDestructionPoint() const {
  return PositionOf(customerDestructionPoint);
}
engine::Vec3 DirectSalesArea::GatewayInsidePoint() const {
  return PositionOf(gatewayInsidePoint);
}
engine::Vec3 DirectSalesArea::GatewayOutsidePoint() const {
  return PositionOf(gatewayOutsidePoint);
}

// The stage number is stageIndex + 1: at stageIndex 1, rows with minStageNumber 1 or 2 count.
// Callers use the result as a prefix, so table i belongs to the stage when i is below it.
int DirectSalesArea::OpenTableCount() {
  const int stageNumber = Store::PermanentStore::Instance().stageIndex + 1;
  const auto& rows = MasterData::DirectSalesTables();
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [stageNumber](const auto& row) {
    return row.minStageNumber <= stageNumber;
  }));
}

void DirectSalesArea::Awake() {
  _idleGame = IdleGameRegistry::Instance();
  if (auto* placeholders = placeholdersContainer.Get())
    Helper::DisableAllRenderersInside(placeholders->transform());
  const int n = OpenTableCount();
  if (n == 0) return;
  // Orders are never carried over a reload.
  auto& records = Store::PermanentStore::Instance().directSalesTables;
  for (int i = 0; i < n && i < static_cast<int>(records.size()); ++i)
    records[static_cast<size_t>(i)].contributions.clear();
  // Tables past the count get no index here; with the default of -1 their Record() is null and
  // their Start returns early.
  for (int i = 0; i < n && i < static_cast<int>(tables.size()); ++i) {
    DirectSalesTable* table = tables[static_cast<size_t>(i)].Get();
    if (!table) continue;
    table->SetTableIndex(i);
    table->SetBelongsToDirectSalesArea(*this);
    // With table 0 built and table 1 not, tables 0 and 1 are shown and table 2 is hidden.
    const bool previousBuilt = i == 0 || (i - 1 < static_cast<int>(records.size()) &&
                                          records[static_cast<size_t>(i - 1)].isActive);
    table->gameObject().SetActive(previousBuilt);
  }
}

DirectSalesCustomer& DirectSalesArea::InstantiateCustomer(engine::Transform* parent) {
  const std::vector<engine::PrefabRef>* looks = nullptr;
  switch (IdleGameRegistry::GetCurrentHumanVariant()) {
    case HumanVariant::Default:
      looks = &customerPrefabs;
      break;
    case HumanVariant::Variant1JobCharacters:
      looks = &customerVariant1Prefabs;
      break;
    case HumanVariant::Variant2PolyFarm:
      looks = &customerVariant2Prefabs;
      break;
    case HumanVariant::Variant3CartoonPeople:
      looks = &customerVariant3Prefabs;
      break;
  }
  // The switch has no default, so a variant without a case leaves looks null and ends here.
  if (!looks) throw engine::ArgumentOutOfRangeException("HumanVariant");
  if (looks->empty())
    throw engine::InvalidOperationException("The direct-sales yard has no customer looks.");
  const int pick = scene().random().Range(0, static_cast<int>(looks->size()));
  engine::GameObject& go = scene().Instantiate((*looks)[static_cast<size_t>(pick)], parent);
  auto* customer = go.GetComponent<DirectSalesCustomer>();
  if (!customer)
    throw engine::InvalidOperationException("The customer template '" + go.name() +
                                            "' has no DirectSalesCustomer.");
  return *customer;
}

// Takes the promises off the stage's need, turns the rest into weights and spends those in random
// draws. With 10 of a donut needed and another table wanting 4, of which 1 has arrived, 3 are
// promised and 7 can be drawn.
ContributionList DirectSalesArea::DetermineDesiredItemsOfTable(int tableIndex,
                                                               int desiredCount) const {
  auto* idle = IdleGameRegistry::Instance();
  if (!idle) return {};
  Counts need;
  for (const auto& [kind, count] : idle->AggregateRemainingRequiredItemCounts())
    CountOf(need, kind) += count;
  Counts promised;
  const auto& records = Store::PermanentStore::Instance().directSalesTables;
  for (const auto& ref : tables) {
    const DirectSalesTable* other = ref.Get();
    // The asking table's own last order is about to be replaced, so it must not count as a
    // promise.
    if (!other || other->TableIndex() == tableIndex) continue;
    const int k = other->TableIndex();
    const std::vector<int>* given = k >= 0 && k < static_cast<int>(records.size())
                                        ? &records[static_cast<size_t>(k)].contributions
                                        : nullptr;
    const auto& desired = other->DesiredDonuts();
    for (size_t j = 0; j < desired.size(); ++j) {
      // Deliveries match the order by position; where the list is shorter, nothing has arrived
      // yet.
      const int delivered = given && j < given->size() ? (*given)[j] : 0;
      CountOf(promised, desired[j].first) += desired[j].second - delivered;
    }
  }
  Counts left;
  for (const auto& [kind, count] : need)
    left.emplace_back(kind, count - Lookup(promised, kind));

  // The donut of every unlocked factory, weighted by what is left of it (never below 0).
  Counts weight;
  for (const auto& factory : idle->DonutsFactories()) {
    if (!factory || !factory->IsUnlocked()) continue;
    const ItemType donut = IdleGameRegistry::ItemTypeOfDonutIndex(factory->DonutIndex());
    // Assigned, not added, so two factories with the same donut give it one weight. With 2 needed
    // and 3 promised, -1 is left and the weight is 0.
    CountOf(weight, donut) = std::max(0, Lookup(left, donut));
  }
  int total = 0;
  for (const auto& [kind, w] : weight)
    total += w;

  Counts result;
  int remaining = desiredCount;
  if (total >= 1 && desiredCount > 0) {
    // Capped so that there is weight left at each draw: weights 3 and 1 with 5 wanted give 4
    // draws.
    const int picks = std::min(total, desiredCount);
    for (int i = 0; i < picks; ++i) {
      const ItemType kind = Helper::WeightedRandomChoice(weight, scene().random());
      CountOf(result, kind) += 1;
      // A drawn donut leaves the pool, so no kind is drawn more often than it is left.
      CountOf(weight, kind) -= 1;
      CountOf(left, kind) -= 1;
    }
    remaining = desiredCount - picks;
  }
  // What is still wanted goes to what is left, kind by kind; only the donut kinds of unlocked
  // factories count, so the oil of the stage goal never becomes a customer's wish.
  for (const auto& [kind, count] : left) {
    if (remaining <= 0) break;
    const bool weighted =
        std::any_of(weight.begin(), weight.end(),
                    [kind = kind](const auto& entry) { return entry.first == kind; });
    if (!weighted) continue;
    const int add = std::min(remaining, count);
    if (add < 1) continue;
    CountOf(result, kind) += add;
    remaining -= add;
  }
  return {result.begin(), result.end()};
}
