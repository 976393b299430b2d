/*
 * Selects the ground object for the saved stage once, at start: the assigned grounds go dark
 * first, then the table's choice is lit.
 */
#include "stage/GroundSwitcher.h"

#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Errors.h"

void GroundSwitcher::Start() {
  for (const auto* ground : {&yellowGreen, &lightBlue, &orangePink, &mint, &pink})
    if (*ground) (*ground)->SetActive(false);
  // Stages past the table keep its last row's ground.
  const StageGround* row = TableLookup::ClampedRow(MasterData::GroundOfStage(),
                                                   Store::PermanentStore::Instance().stageIndex);
  // Points at the member rather than copying it; the default case throws, so it is set whenever
  // the switch is left normally.
  const engine::Ref<engine::GameObject>* shown = nullptr;
  // A missing row is treated as None and ends in the exception, like a value without a case.
  switch (row ? *row : StageGround::None) {
    case StageGround::YellowGreen:
      shown = &yellowGreen;
      break;
    case StageGround::LightBlue:
      shown = &lightBlue;
      break;
    case StageGround::OrangePink:
      shown = &orangePink;
      break;
    case StageGround::Mint:
      shown = &mint;
      break;
    case StageGround::Pink:
      shown = &pink;
      break;
    default:
      throw engine::ArgumentOutOfRangeException("groundOfStage");
  }
  if (*shown) (*shown)->SetActive(true);
}
