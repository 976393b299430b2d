// Store::Stock: what a facility holds (saved progress) or may hold (master-data capacities):
// one count per input kind, the items in process and the finished items in the output pile.
#pragma once

#include <vector>

#include "engine/resources/Json.h"

namespace Store {

struct Stock {
  std::vector<int> sources;  // waiting input, one count per source kind
  int processing = 0;        // items being processed
  int distributions = 0;     // finished items in the output pile

  bool operator==(const Stock&) const = default;
};
ENGINE_JSON_FIELDS(Stock, sources, processing, distributions)

}  // namespace Store
