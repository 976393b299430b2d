// SalesGoal: the item counts a stage asks for, as a small immutable value — the list it was made
// from, in its order, and the same counts summed per item kind. Valuing a goal in money gives 0:
// nothing in this game sells what the goal asks for.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/ContributionList.h"
#include "data/ItemType.h"

class SalesGoal {
 public:
  // Copies the list; repeated kinds are summed in the per-kind counts.
  explicit SalesGoal(ContributionList salesGoal);

  // The pairs as given, in their order.
  const ContributionList& AsList() const { return _salesGoal; }
  // The counts summed per kind.
  const std::map<ItemType, int>& AsDictionary() const { return _salesGoalAsDictionary; }
  // The summed count of a kind; 0 when the goal does not name it.
  int GetCount(ItemType itemType) const;

  // The goal, a list of pairs, or sold donut counts (by donut index) valued in money: always 0.
  std::int64_t AsMoney() const;
  static std::int64_t ItemsAsMoney(const ContributionList& items);
  static std::int64_t SoldDonutsAsMoney(const std::vector<int>& soldDonuts);

 private:
  ContributionList _salesGoal;                     // the list given at construction
  std::map<ItemType, int> _salesGoalAsDictionary;  // its counts summed per kind
};
