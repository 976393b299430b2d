/*
 * Picks one of four scenery objects once, at start, from the table row for the saved stage index.
 */
#include "stage/DecorationSwitcher.h"

#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Errors.h"

void DecorationSwitcher::Start() {
  for (const auto* set : {&desert, &forest, &ocean, &snow})
    if (*set) (*set)->SetActive(false);
  // Stages past the table keep its last row's scenery.
  const StageDecoration* row = TableLookup::ClampedRow(
      MasterData::DecorationOfStage(), Store::PermanentStore::Instance().stageIndex);
  const engine::Ref<engine::GameObject>* shown = nullptr;
  // No row counts as None, which reaches the default and throws; by then the assigned sets are
  // already off.
  switch (row ? *row : StageDecoration::None) {
    case StageDecoration::Desert:
      shown = &desert;
      break;
    case StageDecoration::Forest:
      shown = &forest;
      break;
    case StageDecoration::Ocean:
      shown = &ocean;
      break;
    case StageDecoration::Snow:
      shown = &snow;
      break;
    default:
      throw engine::ArgumentOutOfRangeException("decorationOfStage");
  }
  // A set left unassigned is skipped, so its stage shows no scenery instead of failing.
  if (*shown) (*shown)->SetActive(true);
}
