/*
 * Hands each pick-up of wheat or flour to StageProgress::Record with that kind's total and
 * in-stage counters, the stage index and its progress event. Player::AddStock calls it for gains
 * only, which keeps count above zero.
 */
#include "player/ProgressRecorder.h"

#include "data/store/PermanentStore.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/StageProgress.h"

void ProgressRecorder::OnPickedUp(ItemType kind, int count) {
  auto& store = Store::PermanentStore::Instance();
  auto& stats = store.stats;
  if (kind == ItemType::Wheat)
    StageProgress::Record(stats.getOil01CountTotal, stats.getOil01CountInStage, store.stageIndex,
                          GameAnalyticsEventTracker::Progress_00_RedStackUU, count);
  else if (kind == ItemType::Flour)
    StageProgress::Record(stats.getOil02CountTotal, stats.getOil02CountInStage, store.stageIndex,
                          GameAnalyticsEventTracker::Progress_02_YellowStackUU, count);
}
