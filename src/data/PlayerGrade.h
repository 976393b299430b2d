// PlayerGrade: one grade of the player: walking speed and backpack size.
#pragma once

#include "engine/resources/Json.h"

struct PlayerGrade {
  int grade = 0;           // 1-based grade number
  float speed = 0.0f;      // walking speed, read at the player's speedGrade
  int maxStocks = 0;       // backpack capacity, read at the player's capacityGrade
  int maxStackHeight = 0;  // items per pile column on the back, read at capacityGrade
};
ENGINE_JSON_FIELDS(PlayerGrade, grade, speed, maxStocks, maxStackHeight)
