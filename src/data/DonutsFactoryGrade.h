// DonutsFactoryGrade: one grade of a donut factory: price, rate and pile sizes.
#pragma once

#include "engine/resources/Json.h"

struct DonutsFactoryGrade {
  int grade = 0;                  // 1-based grade number
  int requiredWheat = 0;          // red oil to contribute for this grade
  int requiredFlour = 0;          // yellow oil to contribute for this grade
  float processCountPerMin = 0;   // donuts made per minute
  int maxStocksSource1 = 0;       // capacity of the first input
  int maxStocksSource2 = 0;       // capacity of the second input
  int maxStocksProcessing = 0;    // items in process at once
  int maxStocksDistribution = 0;  // output pile capacity
};
ENGINE_JSON_FIELDS(DonutsFactoryGrade, grade, requiredWheat, requiredFlour, processCountPerMin,
                   maxStocksSource1, maxStocksSource2, maxStocksProcessing, maxStocksDistribution)
