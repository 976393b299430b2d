// GradeUpTarget: what a shop row grades up. Stored in master data, so the numbers are fixed.
#pragma once

#include <cstdint>

enum class GradeUpTarget : std::int32_t {
  None = 0,
  SelfGrade = 1,
  BuildMill = 2,
  MillMaxGrade = 3,
  BuildDonutsFactory = 4,
  DonutsFactoryMaxGrade = 5,
  PlayerSpeed = 6,
  BuildDirectSalesTable = 7,
  AddWorker = 8,
};
