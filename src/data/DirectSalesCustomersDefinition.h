// DirectSalesCustomersDefinition: how many customers come to the direct-sales tables of a stage.
#pragma once

#include "engine/resources/Json.h"

struct DirectSalesCustomersDefinition {
  int stageNumber = 0;       // 1-based stage number; -1 marks the default row
  int minCustomers = 0;      // fewest customers in a group
  int maxCustomers = 0;      // most customers in a group
  int minDesiredDonuts = 0;  // fewest donuts a customer wants
  int maxDesiredDonuts = 0;  // most donuts a customer wants
};
ENGINE_JSON_FIELDS(DirectSalesCustomersDefinition, stageNumber, minCustomers, maxCustomers,
                   minDesiredDonuts, maxDesiredDonuts)
