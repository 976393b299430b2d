// SalesGoalBalloon: the balloon over the goal tank listing what is still required, one line per
// goal entry, on the background drawn for that many lines.
#pragma once

#include <vector>

#include "data/ContributionList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ItemCountRow;
class SmoothScaler;

class SalesGoalBalloon : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> balloons;  // background per number of lines
  std::vector<engine::Ref<ItemCountRow>> itemCountRows;   // the lines
  float _shrinkRatio = 0.75f;                             // rest size as a share of the full size

  // Prepares for count lines; 0 or less hides the balloon.
  void Show(int count);
  // Fills the lines with the remaining counts.
  void UpdateRequiredCounts(const ContributionList& remains);
  void Hide();
  void Expand();
  void Shrink();

 protected:
  void OnEnable() override;

 private:
  engine::Ref<SmoothScaler> _smoothScaler;  // on the same object
};
