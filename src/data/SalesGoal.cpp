/*
 * Totals a goal's item counts per kind once, at construction, so later count lookups only search
 * the map.
 */
#include "data/SalesGoal.h"

#include <cstddef>

#include "data/ItemTypeExtension.h"

SalesGoal::SalesGoal(ContributionList salesGoal) : _salesGoal(std::move(salesGoal)) {
  // Reads the member because the parameter has been moved from. Pairs (A, 2), (B, 1), (A, 3) give
  // A 5 and B 1.
  for (const auto& [itemType, count] : _salesGoal)
    _salesGoalAsDictionary[itemType] += count;
}

int SalesGoal::GetCount(ItemType itemType) const {
  const auto it = _salesGoalAsDictionary.find(itemType);
  return it == _salesGoalAsDictionary.end() ? 0 : it->second;
}

std::int64_t SalesGoal::AsMoney() const {
  return ItemsAsMoney(_salesGoal);
}

std::int64_t SalesGoal::ItemsAsMoney(const ContributionList&) {
  return 0;
}

std::int64_t SalesGoal::SoldDonutsAsMoney(const std::vector<int>& soldDonuts) {
  const auto& donuts = ItemTypeExtension::DonutItemTypes();
  ContributionList items;
  for (std::size_t i = 0; i < soldDonuts.size() && i < donuts.size(); ++i)
    items.emplace_back(donuts[i], soldDonuts[i]);
  return ItemsAsMoney(items);
}
