// Constants: the master file's global balance constants (one record).
#pragma once

#include "engine/resources/Json.h"

struct Constants {
  float moneyPerDistance = 0.0f;             // money per metre flown in the run phase
  float wheatGrowingPeriod = 0.0f;           // not read by the game
  float wheatGrowingAccelerateRatio = 0.0f;  // not read by the game
  float gardenFruitsGrowingPeriod = 0.0f;    // seconds for a garden fruit to grow
  float treeFruitsGrowingPeriod = 0.0f;      // seconds for a tree fruit to grow
  int stage1RequiredFlour = 0;               // not read by the game
  int wheatGardenMaxRows = 0;                // not read by the game
  float workerSpeed = 0.0f;                  // walking speed of a worker
  int workerMaxStocks = 0;                   // items a worker carries at most
};
ENGINE_JSON_FIELDS(Constants, moneyPerDistance, wheatGrowingPeriod, wheatGrowingAccelerateRatio,
                   gardenFruitsGrowingPeriod, treeFruitsGrowingPeriod, stage1RequiredFlour,
                   wheatGardenMaxRows, workerSpeed, workerMaxStocks)
