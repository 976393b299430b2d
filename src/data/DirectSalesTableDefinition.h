// DirectSalesTableDefinition: a direct-sales table of the donut chain and what opens it.
#pragma once

#include "engine/resources/Json.h"

struct DirectSalesTableDefinition {
  int tableNumber = 0;     // 1-based table number
  int minStageNumber = 0;  // first stage in which the table exists
  int requiredWheat = 0;   // red oil to contribute to open it
  int requiredFlour = 0;   // yellow oil to contribute to open it
};
ENGINE_JSON_FIELDS(DirectSalesTableDefinition, tableNumber, minStageNumber, requiredWheat,
                   requiredFlour)
