/*
 * Show picks the background and clears the rows, and UpdateRequiredCounts then fills rows by
 * position, so Show has to come first.
 */
#include "ui/SalesGoalBalloon.h"

#include "engine/core/GameObject.h"
#include "ui/ItemCountRow.h"

void SalesGoalBalloon::Show(int count) {
  if (count <= 0) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  for (auto& b : balloons)
    if (b) b->SetActive(false);
  for (auto& row : itemCountRows)
    if (row) row->Hide();
  // Backgrounds are stored from one line up: count 3 uses balloons[2], and a count past the list
  // leaves them all off.
  if (count - 1 < static_cast<int>(balloons.size()) && balloons[count - 1])
    balloons[count - 1]->SetActive(true);
}

void SalesGoalBalloon::UpdateRequiredCounts(const ContributionList& remains) {
  for (size_t i = 0; i < remains.size() && i < itemCountRows.size(); ++i)
    if (itemCountRows[i]) itemCountRows[i]->Show(remains[i].first, remains[i].second);
}

void SalesGoalBalloon::Hide() {
  gameObject().SetActive(false);
}
