// StageDecoration: the scenery set placed around a stage. The numbers are fixed.
#pragma once

#include <cstdint>

enum class StageDecoration : std::int32_t {
  None = 0,
  Desert = 1,
  Forest = 2,
  Ocean = 3,
  Snow = 4,
};
