// Store::PlayerStock: what the player carries in the backpack.
#pragma once

#include <vector>

#include "engine/resources/Json.h"

namespace Store {

struct PlayerStock {
  int wheat = 0;              // red oil carried
  int flour = 0;              // yellow oil carried
  std::vector<int> donuts;    // by donut index
  std::vector<int> toppings;  // by topping index
};
OILJET_JSON_FIELDS(PlayerStock, wheat, flour, donuts, toppings)

}  // namespace Store
