// StageBackground: the dressing of one stage, as the authored Japanese texts.
#pragma once

#include <string>

#include "engine/resources/Json.h"

struct StageBackground {
  int stageNumber = 0;     // 1-based stage number
  std::string ground;      // ground colour text, see MasterData
  std::string decoration;  // scenery text, see MasterData
};
ENGINE_JSON_FIELDS(StageBackground, stageNumber, ground, decoration)
