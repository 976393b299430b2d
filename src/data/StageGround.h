// StageGround: the colour scheme of a stage's ground. The numbers are fixed.
#pragma once

#include <cstdint>

enum class StageGround : std::int32_t {
  None = 0,
  YellowGreen = 1,
  LightBlue = 2,
  OrangePink = 3,
  Mint = 4,
  Pink = 5,
};
