/*
 * Bumps a pair of counters and reports the stage's first step.
 */
#include "publishing/StageProgress.h"

void StageProgress::Record(int& total, int& inStage, int stageIndex, ProgressEvent event,
                           int count) {
  total += count;
  inStage += count;
  // Tested after the addition: 0 plus 2 gives 2 and reports, 1 plus 2 gives 3 and does not.
  if (inStage == count && event) event(stageIndex);
}
