// GamePhase: the phase in which a stage runs; stored as an integer in saved progress.
#pragma once

#include <cstdint>

enum class GamePhase : std::int32_t {
  Unspecified = 0,  // none chosen; start-up treats it as Idle
  Run = 1,          // the jump and flight phase
  Idle = 2,         // the oil-carrying phase
};
