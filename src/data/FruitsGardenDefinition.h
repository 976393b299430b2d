// FruitsGardenDefinition: one unit of a garden area of the donut chain and what builds it.
#pragma once

#include "engine/resources/Json.h"

struct FruitsGardenDefinition {
  int gardenNumber = 0;    // 1-based unit number
  int minStageNumber = 0;  // first stage in which the unit exists
  int requiredWheat = 0;   // red oil to contribute
  int requiredFlour = 0;   // yellow oil to contribute
};
ENGINE_JSON_FIELDS(FruitsGardenDefinition, gardenNumber, minStageNumber, requiredWheat,
                   requiredFlour)
