// Stage: one row of the stages file; the number of kept rows is the stage count.
#pragma once

#include "engine/resources/Json.h"

struct Stage {
  int stageNumber = 0;        // 1-based stage number; only the count of kept rows is used
  int donutsNumber01 = 0;     // part of the file format, not read
  int salesGoalDonuts01 = 0;  // part of the file format, not read
  int donutsPrice01 = 0;      // part of the file format, not read
  int requiredWheat01 = 0;    // part of the file format, not read
  int requiredFlour01 = 0;    // part of the file format, not read
  int donutsNumber02 = 0;     // part of the file format, not read
  int salesGoalDonuts02 = 0;  // part of the file format, not read
  int donutsPrice02 = 0;      // part of the file format, not read
  int requiredWheat02 = 0;    // part of the file format, not read
  int requiredFlour02 = 0;    // part of the file format, not read
  int donutsNumber03 = 0;     // part of the file format, not read
  int salesGoalDonuts03 = 0;  // part of the file format, not read
  int donutsPrice03 = 0;      // part of the file format, not read
  int requiredWheat03 = 0;    // part of the file format, not read
  int requiredFlour03 = 0;    // part of the file format, not read
  int donutsNumber04 = 0;     // part of the file format, not read
  int salesGoalDonuts04 = 0;  // part of the file format, not read
  int donutsPrice04 = 0;      // part of the file format, not read
  int requiredWheat04 = 0;    // part of the file format, not read
  int requiredFlour04 = 0;    // part of the file format, not read
};
ENGINE_JSON_FIELDS(Stage, stageNumber, donutsNumber01, salesGoalDonuts01, donutsPrice01,
                   requiredWheat01, requiredFlour01, donutsNumber02, salesGoalDonuts02,
                   donutsPrice02, requiredWheat02, requiredFlour02, donutsNumber03,
                   salesGoalDonuts03, donutsPrice03, requiredWheat03, requiredFlour03,
                   donutsNumber04, salesGoalDonuts04, donutsPrice04, requiredWheat04,
                   requiredFlour04)
