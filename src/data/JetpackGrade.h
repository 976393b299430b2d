// JetpackGrade: one grade of the jetpack: flight distance, the stage goal it sets and its price.
#pragma once

#include "engine/resources/Json.h"

struct JetpackGrade {
  int grade = 0;             // 1-based in the file; the 0-based index in MasterData::JetpackGrades
  int minStageNumber = 0;    // first stage in which the grade can be bought
  float flyingDistance = 0;  // flight distance at this grade, metres
  int requiredOil01 = 0;     // red oil the stage goal asks for at this grade
  int requiredOil02 = 0;     // yellow oil the stage goal asks for at this grade
  int requiredCharge = 0;    // money to buy this grade
};
ENGINE_JSON_FIELDS(JetpackGrade, grade, minStageNumber, flyingDistance, requiredOil01,
                   requiredOil02, requiredCharge)
