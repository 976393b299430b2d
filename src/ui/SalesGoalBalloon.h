// SalesGoalBalloon: the balloon over the goal tank listing what is still required, one line per
// goal entry, on the background drawn for that many lines.
#pragma once

#include <vector>

#include "data/ContributionList.h"
#include "engine/core/Object.h"
#include "ui/ScalingBalloon.h"

class ItemCountRow;

class SalesGoalBalloon : public ScalingBalloon {
 public:
  SalesGoalBalloon() : ScalingBalloon(0.75f) {}

  std::vector<engine::Ref<engine::GameObject>> balloons;  // background per number of lines
  std::vector<engine::Ref<ItemCountRow>> itemCountRows;   // the lines

  // Prepares for count lines; 0 or less hides the balloon.
  void Show(int count);
  // Fills the lines with the remaining counts.
  void UpdateRequiredCounts(const ContributionList& remains);
  void Hide();
};
