// Store::PlayerStock: what the player carries in the backpack, and the one mapping from an item
// kind to its saved count.
#pragma once

#include <vector>

#include "data/ItemType.h"
#include "engine/resources/Json.h"

namespace Store {

struct PlayerStock {
  int wheat = 0;              // red oil carried
  int flour = 0;              // yellow oil carried
  std::vector<int> donuts;    // by donut index
  std::vector<int> toppings;  // by topping index

  // The saved count of a carried kind. ArgumentOutOfRangeException("itemType") for a kind the
  // backpack does not count (money, waste); std::out_of_range for a donut or topping index the
  // record has no entry for.
  int& CountOf(ItemType itemType);
  int CountOf(ItemType itemType) const;
  // The count of a carried kind, or null where there is none (any kind, any index).
  const int* Find(ItemType itemType) const;
  // Every counted unit: red and yellow oil, donuts and toppings.
  int Total() const;

  bool operator==(const PlayerStock&) const = default;
};
ENGINE_JSON_FIELDS(PlayerStock, wheat, flour, donuts, toppings)

}  // namespace Store
