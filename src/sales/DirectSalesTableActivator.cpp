/*
 * Collects the price of a table that is not built yet and then hands over to that table. Both work
 * on the same saved record, found by the table's index, so the grade reached here is the one the
 * table resets when it is activated. Start fills the price from the master row, and it stays empty
 * if the stage is too early.
 */
#include "sales/DirectSalesTableActivator.h"

#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/core/GameObject.h"
#include "game/IdleGameRegistry.h"
#include "sales/DirectSalesTable.h"

Store::BaseContributableState* DirectSalesTableActivator::ContributableState() const {
  const DirectSalesTable* t = table.Get();
  if (!t) return nullptr;
  auto& records = Store::PermanentStore::Instance().directSalesTables;
  const int i = t->TableIndex();
  // The range check also covers a table whose index has not been set and is still -1.
  return i >= 0 && i < static_cast<int>(records.size()) ? &records[static_cast<size_t>(i)]
                                                        : nullptr;
}

void DirectSalesTableActivator::Start() {
  _requiredItems.clear();
  const DirectSalesTable* t = table.Get();
  const auto& rows = MasterData::DirectSalesTables();
  if (!t || t->TableIndex() < 0 || t->TableIndex() >= static_cast<int>(rows.size())) return;
  const auto& row = rows[static_cast<size_t>(t->TableIndex())];
  // The stage index counts from 0 and the row's stage number from 1: index 2 meets a row that asks
  // for stage 3.
  if (Store::PermanentStore::Instance().stageIndex + 1 < row.minStageNumber) return;
  if (row.requiredWheat > 0) _requiredItems.emplace_back(ItemType::Wheat, row.requiredWheat);
  if (row.requiredFlour > 0) _requiredItems.emplace_back(ItemType::Flour, row.requiredFlour);
}

const std::vector<ContributionList>& DirectSalesTableActivator::RequiredContributions() const {
  _required = {ContributionList{}, _requiredItems};
  return _required;
}

GradeUpTargetList DirectSalesTableActivator::GradeUpTargets() const {
  return {{GradeUpTarget::None, 0}, {GradeUpTarget::BuildDirectSalesTable, 1}};
}

void DirectSalesTableActivator::OnGradeUp(int /*newGrade*/) {
  // Activate marks the shared record as active, which makes IsContributable refuse from then on.
  if (auto* t = table.Get()) t->Activate(true);
}

bool DirectSalesTableActivator::IsContributable() const {
  if (Store::PermanentStore::Instance().stageIndex <= 0) return false;
  if (!IdleGameRegistry::FirstDonutsFactoryIsUnlocked()) return false;
  // The cast holds because ContributableState returns only entries of directSalesTables or null.
  const auto* state = static_cast<const Store::DirectSalesTableState*>(ContributableState());
  if (!state || state->isActive) return false;
  return !IsMaxGrade();
}

engine::Vec3 DirectSalesTableActivator::ReceivingItemPosition() const {
  return transform().position();
}
