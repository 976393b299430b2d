#include "publishing/StageProgress.h"

#include "data/store/Stats.h"

void StageProgress::Record(int& total, int& inStage, int stageIndex, ProgressEvent event,
                           int count) {
  Store::Stats::Raise(total, count);
  Store::Stats::Raise(inStage, count);
  if (inStage == count && event) event(stageIndex);
}
