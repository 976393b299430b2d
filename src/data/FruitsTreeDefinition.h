// FruitsTreeDefinition: one fruit tree of the donut chain and what grows it.
#pragma once

#include "engine/resources/Json.h"

struct FruitsTreeDefinition {
  int treeNumber = 0;      // 1-based tree number
  int minStageNumber = 0;  // first stage in which the tree exists
  int requiredWheat = 0;   // red oil to contribute
  int requiredFlour = 0;   // yellow oil to contribute
};
ENGINE_JSON_FIELDS(FruitsTreeDefinition, treeNumber, minStageNumber, requiredWheat, requiredFlour)
