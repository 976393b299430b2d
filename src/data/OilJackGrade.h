// OilJackGrade: one grade of the oil jack: price, output rate and output pile size.
#pragma once

#include "engine/resources/Json.h"

struct OilJackGrade {
  int grade = 0;                  // 1-based grade number
  int minStageNumber = 0;         // first stage in which the grade can be bought
  int requiredCharge = 0;         // money to reach this grade
  float processCountPerMin = 0;   // red oil produced per minute
  int maxStocksDistribution = 0;  // output pile capacity
};
ENGINE_JSON_FIELDS(OilJackGrade, grade, minStageNumber, requiredCharge, processCountPerMin,
                   maxStocksDistribution)
