// OilChangerGrade: one grade of the oil changer: price, rate and pile sizes.
#pragma once

#include "engine/resources/Json.h"

struct OilChangerGrade {
  int grade = 0;                  // 1-based grade number
  int minStageNumber = 0;         // first stage in which the grade can be bought
  int requiredCharge = 0;         // money to reach this grade
  float processCountPerMin = 0;   // yellow oil made per minute
  int maxStocksSource = 0;        // input capacity
  int maxStocksProcessing = 0;    // items in process at once
  int maxStocksDistribution = 0;  // output pile capacity
};
ENGINE_JSON_FIELDS(OilChangerGrade, grade, minStageNumber, requiredCharge, processCountPerMin,
                   maxStocksSource, maxStocksProcessing, maxStocksDistribution)
