/*
 * Maps an item kind to its count in the backpack record. Wheat and flour have fields of their own;
 * other kinds are tried as a donut index, then as a topping index, a negative index meaning no
 * match. CountOf throws where there is no count, while Find gives null.
 */
#include "data/store/PlayerStock.h"

#include <numeric>

#include "data/ItemTypeExtension.h"
#include "engine/core/Errors.h"

namespace Store {
namespace {

// The count of a kind in a stock, const or not.
template <class Stock>
auto& CountIn(Stock& stock, ItemType itemType) {
  if (itemType == ItemType::Wheat) return stock.wheat;
  if (itemType == ItemType::Flour) return stock.flour;
  if (const int d = ItemTypeExtension::GetDonutIndex(itemType); d >= 0)
    return stock.donuts.at(static_cast<size_t>(d));
  if (const int t = ItemTypeExtension::GetToppingIndex(itemType); t >= 0)
    return stock.toppings.at(static_cast<size_t>(t));
  throw engine::ArgumentOutOfRangeException("itemType");
}

}  // namespace

int& PlayerStock::CountOf(ItemType itemType) {
  return CountIn(*this, itemType);
}

int PlayerStock::CountOf(ItemType itemType) const {
  return CountIn(*this, itemType);
}

// The pointer leads into this record, so resizing donuts or toppings can leave it dangling.
const int* PlayerStock::Find(ItemType itemType) const {
  if (itemType == ItemType::Wheat) return &wheat;
  if (itemType == ItemType::Flour) return &flour;
  const auto at = [](const std::vector<int>& counts, int i) -> const int* {
    return i >= 0 && i < static_cast<int>(counts.size()) ? &counts[static_cast<size_t>(i)]
                                                         : nullptr;
  };
  if (const int d = ItemTypeExtension::GetDonutIndex(itemType); d >= 0) return at(donuts, d);
  if (const int t = ItemTypeExtension::GetToppingIndex(itemType); t >= 0) return at(toppings, t);
  return nullptr;
}

// Empty lists add 0. Wheat 2, flour 1, donuts {3, 0} and toppings {4} give 10.
int PlayerStock::Total() const {
  return wheat + flour + std::accumulate(donuts.begin(), donuts.end(), 0) +
         std::accumulate(toppings.begin(), toppings.end(), 0);
}

}  // namespace Store
