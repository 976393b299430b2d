// StageProgress: one step of a stage statistic of the saved record — raises its all-time and
// in-stage counters together and sends the stage's progress event for the first step of a stage
// (the in-stage counter was 0 before).
#pragma once

class StageProgress {
 public:
  // A GameAnalyticsEventTracker progress operation, e.g. Progress_03_PutInGoalUU.
  using ProgressEvent = void (*)(int stageIndex);

  // Adds count (> 0) to total and inStage; sends event(stageIndex) when inStage now equals count.
  static void Record(int& total, int& inStage, int stageIndex, ProgressEvent event, int count = 1);
};
