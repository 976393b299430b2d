/*
 * Initialize joins three sources: master data gives the number of plots, the saved list tells
 * which are bought, and the game registry supplies the factories that use the fruit. The plots it
 * creates find their saved record through this root's index and their own AreaIndex, and they
 * consult CorrespondingDonutsFactories before they accept items.
 */
#include "sales/FruitsAreaRoot.h"

#include <algorithm>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "game/IdleGameRegistry.h"
#include "production/DonutsFactory.h"
#include "sales/FruitsAreaUnit.h"

std::vector<Store::FruitsAreaUnitState>& FruitsAreaRoot::SavedUnits(int rootIndex,
                                                                    const char* parameter) {
  auto& store = Store::PermanentStore::Instance();
  switch (rootIndex) {
    case 0:
      return store.fruitsAreas1;
    case 1:
      return store.fruitsAreas2;
    case 2:
      return store.fruitsAreas3;
    case 3:
      return store.fruitsAreas4;
    default:
      throw engine::ArgumentOutOfRangeException(parameter);
  }
}

engine::Vec3 FruitsAreaRoot::PlotLocalPosition(::ItemType fruitKind, int i) {
  const bool garden = ItemTypeExtension::IsGardenFruit(fruitKind);
  // Garden plots stand at x = 0, 2, 4 and so on; tree plots at x = -1.37, 2.63, 6.63, set back to
  // z = -2.72.
  const float x0 = garden ? 0.0f : -1.37f;
  const float step = garden ? 2.0f : 4.0f;
  const float z0 = garden ? 0.0f : -2.72f;
  return {x0 + step * static_cast<float>(i), 0.0f, z0};
}

void FruitsAreaRoot::Initialize(::ItemType fruitKind, const engine::PrefabRef& plotTemplate) {
  _idleGame = IdleGameRegistry::Instance();
  ItemType = fruitKind;
  auto& records = SavedUnits(FruitsAreaRootIndex, "FruitsAreaRootIndex");
  const int stage = Store::PermanentStore::Instance().stageIndex;
  const auto& sizes = ItemTypeExtension::IsGardenFruit(fruitKind)
                          ? MasterData::FruitsGardenSizeOfStage()
                          : MasterData::FruitsTreeSizeOfStage();
  const int* size = TableLookup::ClampedRow(sizes, stage);
  // Without a size row, or with an empty template, the area gets no plots.
  const int n = size ? *size : 0;
  _areaUnits.clear();
  for (int i = 0; i < n && plotTemplate; ++i) {
    engine::GameObject& plot = scene().Instantiate(plotTemplate, &transform());
    plot.transform().SetLocalPosition(PlotLocalPosition(fruitKind, i));
    plot.transform().SetRotation(engine::math::Identity);
    auto* unit = plot.GetComponent<FruitsAreaUnit>();
    if (!unit)
      throw engine::InvalidOperationException("The plot template '" + plot.name() +
                                              "' has no FruitsAreaUnit.");
    // Index and root must be set before the plot's Start, which looks up the saved list through
    // them and throws for a plot without a root.
    unit->AreaIndex = i;
    unit->SetBelongsToFruitsAreaRoot(*this);
    _areaUnits.emplace_back(unit);
    // A plot has a single grade to buy. Plots beyond the end of the saved list are still built,
    // but have no record.
    if (i < static_cast<int>(records.size())) records[static_cast<size_t>(i)].maxGrade = 1;
  }
  // Plots are bought in row order: each shows once the one before it is bought.
  for (int i = 1; i < static_cast<int>(_areaUnits.size()); ++i) {
    // With saved grades 1, 1, 0, 0 the third plot shows and the fourth is hidden. A missing record
    // counts as not bought. The first plot is not touched here, so it stays as the template made
    // it.
    const bool previousBought =
        i - 1 < static_cast<int>(records.size()) && records[static_cast<size_t>(i - 1)].grade > 0;
    _areaUnits[static_cast<size_t>(i)]->gameObject().SetActive(previousBought);
  }
  CorrespondingDonutsFactories.clear();
  const auto& users = ItemTypeExtension::IngredientDonutsMap();
  const auto it = users.find(fruitKind);
  // The list is then left empty, which keeps the plots from accepting items.
  if (it == users.end() || !_idleGame) return;  // no donut uses this fruit
  for (const auto& factory : _idleGame->DonutsFactories()) {
    if (!factory) continue;
    const int donut = factory->DonutIndex();
    // A factory is matched by the index of its donut. Locked factories are listed too; the plots
    // check for an unlocked one themselves.
    const bool uses = std::any_of(it->second.begin(), it->second.end(), [donut](::ItemType kind) {
      return ItemTypeExtension::GetDonutIndex(kind) == donut;
    });
    if (uses) CorrespondingDonutsFactories.push_back(factory);
  }
}
